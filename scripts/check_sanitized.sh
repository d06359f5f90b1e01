#!/usr/bin/env bash
# Builds everything with clang, AddressSanitizer, UndefinedBehaviorSanitizer and the fuzz targets
# into build-asan/, and runs every test there (cmake/Sanitizers.cmake gives ctest the sanitizer
# options and the suppression files).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
CC=clang CXX=clang++ cmake -S . -B build-asan -DNUMWIN_SANITIZE=ON -DNUMWIN_FUZZ=ON -DNUMWIN_WERROR=ON
cmake --build build-asan --parallel "$(nproc)"
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"
