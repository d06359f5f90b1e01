#!/usr/bin/env bash
# Runs a Windows program under Wine in the given Wine prefix, as the Windows build's
# CMAKE_CROSSCOMPILING_EMULATOR: ctest and gtest_discover_tests call it with the program and its
# arguments. Wine's own messages are off; the program's output and exit status are its own.
#
#   wine_run.sh WINEPREFIX PROGRAM.exe [ARGUMENT...]
set -euo pipefail
export WINEPREFIX=$1
shift
export WINEDEBUG=-all
exec wine "$@"
