#!/usr/bin/env bash
# Builds everything and runs every test: the C++ files' layout, the sanitized build with its short
# fuzz runs, the cores on five other processors beside amd64, the Debian package installed and
# pressed, then the ordinary build's whole suite, whose summary ends the output.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
bash scripts/check_format.sh
cmake -S . -B build -DNUMWIN_WERROR=ON
cmake --build build --parallel "$(nproc)"
bash scripts/check_sanitized.sh
# The cores on arm64, armhf, i386, s390x and ppc64el beside amd64, so only on an amd64 host.
if [ "$(dpkg --print-architecture)" = amd64 ] && [ "${NUMWIN_SKIP_CROSS:-0}" != 1 ]; then
    bash scripts/check_cross.sh build
fi
bash scripts/check_package.sh build
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
