#!/usr/bin/env bash
# Builds everything and runs every test: the C++ files' layout, the sanitized build with its short
# fuzz runs, the cores on arm64 under qemu beside amd64, the Debian package built and checked in a
# clean Debian 13 system (NUMWIN_SKIP_PACKAGE=1 leaves it out), then the ordinary build's whole
# suite, whose summary ends the output.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
bash scripts/check_format.sh
cmake -S . -B build -DNUMWIN_WERROR=ON
cmake --build build --parallel "$(nproc)"
bash scripts/check_sanitized.sh
bash scripts/check_arm64.sh build
[ "${NUMWIN_SKIP_PACKAGE:-}" = 1 ] || bash scripts/check_package.sh
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
