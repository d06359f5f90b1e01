#!/usr/bin/env bash
# Builds everything and runs every test: the C++ files' layout, the sanitized build with its short
# fuzz runs, the cores on five other processors beside amd64, the Debian package built and
# checked in a clean Debian 13 system, then the ordinary build's whole suite, whose summary ends
# the output.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
bash scripts/check_format.sh
cmake -S . -B build -DNUMWIN_WERROR=ON -DBUILD_TESTING=ON
cmake --build build --parallel "$(nproc)"
bash scripts/check_sanitized.sh
# The cores on arm64, armhf, i386, s390x and ppc64el beside amd64, so only on an amd64 host.
# NUMWIN_SKIP_CROSS=1 and NUMWIN_SKIP_PACKAGE=1 leave out those two checks (as the Debian 13 leg
# of .ci/run does).
if [ "${NUMWIN_SKIP_CROSS:-0}" != 1 ] && [ "$(dpkg --print-architecture)" = amd64 ]; then
    bash scripts/check_cross.sh build
fi
if [ "${NUMWIN_SKIP_PACKAGE:-0}" != 1 ]; then
    bash scripts/check_package.sh
fi
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
