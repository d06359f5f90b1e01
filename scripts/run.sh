#!/usr/bin/env bash
# Builds one program and starts it: bash scripts/run.sh quadcheck|rowsort|sumtable
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-}
case $program in
quadcheck | rowsort | sumtable) ;;
*)
    echo "usage: bash scripts/run.sh quadcheck|rowsort|sumtable" >&2
    exit 2
    ;;
esac
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "$program needs a graphical display, and there is none here (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
    exit 1
fi

bash scripts/deps.sh
cmake -S . -B build >/dev/null
cmake --build build --parallel "$(nproc)" --target "$program"
exec "build/bin/$program"
