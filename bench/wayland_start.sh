#!/usr/bin/env bash
# Start-up on a Wayland compositor, in instructions: each program against the same window shown
# bare (the program's window under a plain Qt application, without the program's start; see
# bench/window_bench.h), both under valgrind's callgrind, on headless sway or mutter. A start
# counts from the process's first instruction until its window is shown and it waits, idle, for
# input; it is then ended (callgrind writes its counts at the end). Instruction counts do not
# depend on how busy the machine is.
#
#   bash bench/wayland_start.sh sway|mutter [RUNS]
#
# RUNS starts of each (default 3). Builds into build-bench/ (Release). Prints the medians and
# their ratio, program / bare.
set -euo pipefail
cd "$(dirname "$0")/.."
session=${1:?usage: bash bench/wayland_start.sh sway|mutter [RUNS]}
runs=${2:-3}
case $session in
sway | mutter) ;;
*)
    echo "usage: bash bench/wayland_start.sh sway|mutter [RUNS]" >&2
    exit 2
    ;;
esac
if [ "$session" = mutter ] && [ -z "${NUMWIN_PRIVATE_BUS:-}" ]; then
    exec env NUMWIN_PRIVATE_BUS=1 dbus-run-session -- bash "$0" "$@"
fi

bash scripts/deps.sh
build=build-bench bin=build-bench/bin
cmake -S . -B $build -DCMAKE_BUILD_TYPE=Release -DNUMWIN_BENCH=ON >/dev/null
cmake --build $build --parallel "$(nproc)" --target quadcheck rowsort sumtable quadcheck_bench \
    rowsort_bench sumtable_bench >/dev/null

source tests/programs/wayland_session.sh
"start_$session"
# Under a comma locale, in which sumtable's starting "0,1" is a number.
export LC_ALL=ru_RU.UTF-8 XDG_RUNTIME_DIR=$work

# One start of a command under callgrind: appends its instruction count to the file named first.
start_once() { # FILE COMMAND...
    local out=$1
    shift
    valgrind --tool=callgrind --callgrind-out-file="$work/counts" "$@" >/dev/null 2>&1 &
    app=$!
    wait_for "$* to show its window and wait for input" 300 ended_or_waiting "$app"
    running "$app" || fail "$* ended before its window was shown"
    kill "$app"
    wait "$app" 2>/dev/null || true
    app=
    sed -n 's/^summary: //p' "$work/counts" >>"$out"
}

median() { # FILE
    sort -g "$1" | LC_ALL=C awk '{ v[NR] = $1 } END { print (v[int((NR + 1) / 2)] + v[int(NR / 2) + 1]) / 2 }'
}

echo "Start-up on $session in instructions (callgrind), medians of $runs starts each:"
printf '%-10s %14s %14s %6s\n' program program bare ratio
for program in quadcheck rowsort sumtable; do
    own=$work/$program.own bare=$work/$program.bare
    for i in $(seq "$runs"); do
        start_once "$own" "$bin/$program"
        start_once "$bare" "$bin/${program}_bench" bare
    done
    LC_ALL=C awk -v p="$program" -v own="$(median "$own")" -v bare="$(median "$bare")" \
        'BEGIN { printf "%-10s %12.2f M %12.2f M %6.3f\n", p, own / 1e6, bare / 1e6, own / bare }'
done
