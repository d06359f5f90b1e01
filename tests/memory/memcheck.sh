#!/usr/bin/env bash
# Runs one program session under valgrind's memcheck on the offscreen platform and fails on any
# memory error or definitely lost block. Prints valgrind's summary figures.
#   memcheck.sh SESSION_BINARY
set -euo pipefail

session=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT

LC_ALL=C QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$(dirname "$log") \
    valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
    --errors-for-leak-kinds=definite --error-exitcode=99 --num-callers=40 \
    --log-file="$log" "$session" 2>/dev/null || status=$?
grep -E "ERROR SUMMARY|definitely lost|indirectly lost|possibly lost|still reachable|total heap usage" "$log" |
    sed 's/^==[0-9]*== *//'
if [ "${status:-0}" -ne 0 ]; then
    cat "$log"
    echo "FAIL: memcheck found errors or leaks in $(basename "$session") (exit ${status})" >&2
    exit 1
fi
