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
# A new build/ leaves the tests out: they need more packages than building and running the
# program do. One that scripts/test.sh configured keeps its settings, tests and all.
if [ ! -f build/CMakeCache.txt ]; then
    cmake -S . -B build -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build build --parallel "$(nproc)" --target "$program"
# With no display it can use, the program says so in one line and ends with status 1.
exec "build/bin/$program"
