#!/usr/bin/env bash
# Whole-program figures. Under Xvfb, each program's start-up (from process start to the first
# paint of its window, seen through the X server), its CPU time and peak resident memory, against
# the same window shown bare (the program's window under a plain Qt application, without the
# program's start; see bench/window_bench.h), the two started in turn; then
# the time of each button press inside the process on Qt's offscreen platform.
#
#   bash bench/programs.sh [RUNS [PRESSES]]
#
# RUNS starts of each (default 21), PRESSES timed presses per case (default 300). Builds into
# build-bench/ (Release). Prints medians and ratios.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21} presses=${2:-300}

bash scripts/deps.sh
build=build-bench bin=build-bench/bin
cmake -S . -B $build -DCMAKE_BUILD_TYPE=Release -DNUMWIN_BENCH=ON >/dev/null
cmake --build $build --parallel "$(nproc)" --target quadcheck rowsort sumtable window_watch \
    quadcheck_bench rowsort_bench sumtable_bench >/dev/null

work=$(mktemp -d)
fail() {
    echo "$*" >&2
    exit 1
}
. tests/programs/x_session.sh
start_xvfb
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime LC_ALL=C.UTF-8 # figures print with a point

# One start of a command under a comma locale, in which sumtable's starting "0,1" is a number:
# appends "PAINTED_MS CPU_MS PEAK_KB" to the file named first.
start_once() {
    local out=$1 times
    shift
    times=$(LC_ALL=ru_RU.UTF-8 "$bin/window_watch" /usr/bin/time -f %M -o "$work/peak" "$@" \
        2>"$work/stderr") || fail "no window from $*: $(cat "$work/stderr")"
    echo "${times#* } $(cat "$work/peak")" >>"$out"
}

median() { # column file
    cut -d' ' -f"$1" "$2" | sort -g |
        awk '{ v[NR] = $1 } END { print (v[int((NR + 1) / 2)] + v[int(NR / 2) + 1]) / 2 }'
}

echo "Start-up: wall time from process start to the window's first paint; CPU time of the whole"
echo "run (start, show, close), which a busy machine does not inflate; peak resident memory."
echo "Medians of $runs starts each, program and bare window in turn:"
printf '%-10s %10s %10s %6s   %10s %10s %6s   %11s %11s %6s\n' program start-up bare ratio \
    CPU bare ratio "peak RSS" bare ratio
for program in quadcheck rowsort sumtable; do
    own=$work/$program.own bare=$work/$program.bare
    # A first start of each fills the file and font caches; it is not counted.
    start_once "$work/warm" "$bin/$program"
    start_once "$work/warm" "$bin/${program}_bench" bare
    for i in $(seq "$runs"); do
        if [ $((i % 2)) -eq 1 ]; then
            start_once "$own" "$bin/$program"
            start_once "$bare" "$bin/${program}_bench" bare
        else
            start_once "$bare" "$bin/${program}_bench" bare
            start_once "$own" "$bin/$program"
        fi
    done
    awk -v p="$program" -v ms="$(median 1 "$own")" -v bms="$(median 1 "$bare")" \
        -v cpu="$(median 2 "$own")" -v bcpu="$(median 2 "$bare")" \
        -v kb="$(median 3 "$own")" -v bkb="$(median 3 "$bare")" 'BEGIN {
        printf "%-10s %7.1f ms %7.1f ms %6.2f   %7.1f ms %7.1f ms %6.2f   %7.1f MiB %7.1f MiB %6.2f\n",
            p, ms, bms, ms / bms, cpu, bcpu, cpu / bcpu, kb / 1024, bkb / 1024, kb / bkb }'
done

echo
echo "Button presses inside the process (offscreen platform): the click with its handler and the"
echo "events it leaves, painting included; wall time, then the process's own CPU time:"
for program in quadcheck rowsort sumtable; do
    env -u DISPLAY "$bin/${program}_bench" "$presses" 2>/dev/null
done
