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
# Before anything is installed or built: a display that does not answer would only show after it.
if ! display=$(bash scripts/check_display.sh); then
    echo "$program needs a graphical display, and there is none here: $display." >&2
    exit 1
fi
echo "Display: $display."

bash scripts/deps.sh run
# The tests are left out: they need more packages than building and running the program do.
cmake -S . -B build -DBUILD_TESTING=OFF >/dev/null
cmake --build build --parallel "$(nproc)" --target "$program"
exec "build/bin/$program"
