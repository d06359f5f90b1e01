#!/usr/bin/env bash
# Builds everything and runs every test: the C++ files' layout, the sanitized build with its short
# fuzz runs, the cores on five other processors beside amd64, the Debian package built and
# checked in a clean Debian 13 system, the Windows build under Wine, then the ordinary build's
# whole suite and the speed check (scripts/check_speeds.sh), whose legs' summary ends the output
# (followed by the processors the cross check left out, if any).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
bash scripts/check_format.sh
cmake -S . -B build -DNUMWIN_WERROR=ON -DBUILD_TESTING=ON
cmake --build build --parallel "$(nproc)"
# NUMWIN_SKIP_SANITIZED=1 leaves out the sanitized build and its suite (as the Debian 13 leg of
# .ci/run does, to keep CI within its hour; this machine's leg runs it).
if [ "${NUMWIN_SKIP_SANITIZED:-0}" != 1 ]; then
    bash scripts/check_sanitized.sh
fi
# The cores on arm64, armhf, i386, s390x and ppc64el beside amd64, so only on an amd64 machine;
# a processor whose packages the mirror cannot serve is left out, and named again at the end.
# NUMWIN_SKIP_CROSS=1 and NUMWIN_SKIP_PACKAGE=1 leave out those two checks (as the Debian 13 leg
# of .ci/run does). With CI=true nothing is left out but by those two.
rm -f build/cross_left_out
if [ "${NUMWIN_SKIP_CROSS:-0}" != 1 ]; then
    machine=$(dpkg --print-architecture)
    if [ "$machine" = amd64 ]; then
        bash scripts/check_cross.sh build
    else
        echo "the cross-processor check compares with amd64: left out on $machine" |
            tee build/cross_left_out >&2
        [ "${CI:-}" != true ] || exit 1
    fi
fi
if [ "${NUMWIN_SKIP_PACKAGE:-0}" != 1 ]; then
    bash scripts/check_package.sh
fi
# The programs built for Windows and checked under Wine, compared with this build's result_bits
# (NUMWIN_SKIP_WINDOWS=1 leaves it out, as the Debian 13 leg of .ci/run does).
if [ "${NUMWIN_SKIP_WINDOWS:-0}" != 1 ]; then
    bash scripts/check_windows.sh build
fi
# The window and whole-program tests (labels window and program) run in the speed check's legs,
# one of them as here at full width; the ordinary run takes the rest.
ctest --test-dir build --output-on-failure --parallel "$(nproc)" -LE '^(window|program)$'
# The window and whole-program tests one at a time, at twice the cores, on one starved core
# and with a long double-click interval, each leg's time and result said.
bash scripts/check_speeds.sh build
if [ -s build/cross_left_out ]; then
    cat build/cross_left_out >&2
fi
