#!/usr/bin/env bash
# Remakes docs/screenshots/: each program under Xvfb, after its button was pressed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake -S . -B build >/dev/null
cmake --build build --parallel "$(nproc)" --target quadcheck rowsort sumtable
out=docs/screenshots
mkdir -p "$out"
press=tests/programs/press_and_look.sh
SHOTS=$out bash $press build/bin/quadcheck 69 132
SHOTS=$out bash $press build/bin/rowsort 91 197
SHOTS=$out bash $press build/bin/sumtable 164 283
rm -f "$out"/*-before.png "$out"/*-after.png
ls "$out"
