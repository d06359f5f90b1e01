#!/usr/bin/env bash
# Whole-program figures. Under Xvfb, each program's start-up time (from process start to the
# first paint of its window, seen through the X server) and peak resident memory, against a bare
# Qt window with the same controls, the two started in turn; then the time of each button press
# inside the process on Qt's offscreen platform.
#
#   bash bench/programs.sh [RUNS [PRESSES]]
#
# RUNS starts of each program and of its bare window (at least 10, default 21); PRESSES timed
# presses per case (default 300). Builds into build-bench/ (Release). Prints medians and ratios.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-21} presses=${2:-300}
if [ "$runs" -lt 10 ]; then
    echo "usage: bash bench/programs.sh [RUNS [PRESSES]], with RUNS at least 10" >&2
    exit 2
fi

bash scripts/deps.sh
build=build-bench
cmake -S . -B $build -DCMAKE_BUILD_TYPE=Release -DNUMWIN_BENCH=ON >/dev/null
cmake --build $build --parallel "$(nproc)" --target quadcheck rowsort sumtable bare_window \
    window_watch quadcheck_press rowsort_press sumtable_press >/dev/null
bin=$build/bin

work=$(mktemp -d)
cleanup() {
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
# Figures print with a point; the windows start under a comma locale, in which sumtable's
# starting "0,1" is a number.
export LC_ALL=C.UTF-8

# One start of a command: appends "PAINTED_MS CPU_MS PEAK_KB" to the file named first.
start_once() {
    local out=$1 times peak
    shift
    times=$(LC_ALL=ru_RU.UTF-8 "$bin/window_watch" \
        /usr/bin/time -v -o "$work/rusage" "$@" 2>>"$work/stderr") || {
        echo "no window from $*; its messages:" >&2
        cat "$work/stderr" >&2
        exit 1
    }
    peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/rusage")
    echo "${times#* } $peak" >>"$out"
}

median() { # column file
    cut -d' ' -f"$1" "$2" | sort -g |
        awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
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
    start_once "$work/warm" "$bin/bare_window" "$program"
    for i in $(seq "$runs"); do
        if [ $((i % 2)) -eq 1 ]; then
            start_once "$own" "$bin/$program"
            start_once "$bare" "$bin/bare_window" "$program"
        else
            start_once "$bare" "$bin/bare_window" "$program"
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
    env -u DISPLAY "$bin/${program}_press" "$presses" 2>/dev/null
done
