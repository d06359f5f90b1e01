#!/usr/bin/env bash
# Remakes docs/screenshots/: each program under Xvfb, after its button was pressed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake -S . -B build >/dev/null
cmake --build build --parallel "$(nproc)" --target quadcheck rowsort sumtable
out=docs/screenshots
mkdir -p "$out"
for program in quadcheck rowsort sumtable; do
    SHOTS=$out bash tests/programs/press_and_look.sh build/bin/$program
done
rm -f "$out"/*-before.png "$out"/*-after.png
ls "$out"
