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
bash scripts/deps.sh run
# The tests are left out: they need more packages than building and running the program do.
cmake -S . -B build -DBUILD_TESTING=OFF >/dev/null
cmake --build build --parallel "$(nproc)" --target "$program"
# With no display it can use, the program says so in one line and ends with status 1.
exec "build/bin/$program"
