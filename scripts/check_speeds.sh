#!/usr/bin/env bash
# The window tests and the whole-program tests (the ctest labels window and program) at other
# speeds than the ordinary suite's, in four legs; each runs every test up to twice (ctest's
# --repeat until-fail) and prints its name, its time and its result. Fails once the last leg has
# run if any leg failed.
#
#   check_speeds.sh [BUILD]     (build/ unless given)
#
#   one at a time               ctest --parallel 1
#   twice the cores at once     ctest --parallel 2 × the cores this runs on
#   a slow machine              one test at a time on one core, shared with two busy loops
#   a fast machine              the whole-program tests with the desktop's double-click interval
#                               made 3 s long: two clicks at one spot come within it, as they do
#                               on a fast machine, whatever the speed of this one
#
# The window tests are left out of the last leg: they run on Qt's offscreen platform, which takes
# no interval from a desktop, and their clicks carry QTest's own timestamps, half a second apart.
# NUMWIN_SPEEDS_REPEAT=N runs each test up to N times in every leg instead of twice.
# NUMWIN_SPEEDS_LEGS names the legs to run (all unless given): one-at-a-time, twice-the-cores,
# slow-machine, fast-machine.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
repeat=${NUMWIN_SPEEDS_REPEAT:-2}
legs=" ${NUMWIN_SPEEDS_LEGS:-one-at-a-time twice-the-cores slow-machine fast-machine} "
wanted() { [[ $legs == *" $1 "* ]]; } # LEG
long_ms=3000
cores=$(nproc)
scratch=$(mktemp -d)
busy_loops=()

stop_busy_loops() {
    local loop
    for loop in "${busy_loops[@]}"; do
        kill "$loop" 2>/dev/null || true
        wait "$loop" 2>/dev/null || true
    done
    busy_loops=()
}
cleanup() {
    set +e
    stop_busy_loops
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# leg NAME COMMAND-PREFIX... -- CTEST-ARGS...: runs the labelled tests with CTEST-ARGS, after the
# prefix (such as taskset), and says how long it took and how it ended.
results=() failures=()
times_said() {
    if [ "$repeat" = 1 ]; then echo "each test once"; else echo "each test up to $repeat times"; fi
}
leg() {
    local name=$1 prefix=() start status=0 seconds outcome
    shift
    while [ "$1" != -- ]; do
        prefix+=("$1")
        shift
    done
    shift
    echo "== speed check, leg «$name» on $cores cores: $(times_said)"
    start=$(date +%s)
    "${prefix[@]}" ctest --test-dir "$build" --output-on-failure --no-tests=error \
        --repeat until-fail:"$repeat" "$@" 2>&1 | tee "$scratch/leg.log" || status=$?
    seconds=$(($(date +%s) - start))
    outcome=passed
    if [ "$status" != 0 ]; then
        outcome="FAILED (ctest status $status)"
        # ctest's list of the failed tests and the whole-program checks' own "FAIL (...)"
        # lines, said again in the summary: a long log's end is what is read first.
        failures+=("in «$name»:" "$(grep -E '^(FAIL \(|[[:space:]]+[0-9]+ - )' "$scratch/leg.log" |
            grep -v ' (Skipped)$')")
    fi
    echo "== speed check, leg «$name»: $outcome in $seconds s on $cores cores"
    results+=("$name: $outcome in $seconds s, $(times_said)")
    [ "$status" = 0 ]
}

failed=0
window_and_program=(-L '^(window|program)$')

if wanted one-at-a-time; then
    leg "one at a time" -- "${window_and_program[@]}" --parallel 1 || failed=1
fi
if wanted twice-the-cores; then
    leg "twice the cores at once" -- "${window_and_program[@]}" --parallel $((2 * cores)) ||
        failed=1
fi

slow_machine() {
    # The first core this may run on (taskset -c 0,1 bash scripts/check_speeds.sh keeps to core
    # 0). Each busy loop ends by itself once this script has gone, however it went.
    local core status=0
    core=$(taskset -cp $$)
    core=${core##*: }
    core=${core%%[,-]*}
    for _ in 1 2; do
        taskset -c "$core" bash -c "while kill -0 $$ 2>/dev/null; do :; done" &
        busy_loops+=($!)
    done
    leg "a slow machine: one core shared with two busy loops" \
        taskset -c "$core" -- "${window_and_program[@]}" --parallel 1 || status=1
    stop_busy_loops
    return $status
}
if wanted slow-machine; then
    slow_machine || failed=1
fi

# What a Qt program reads as the double-click interval on a display started as the
# whole-program tests start theirs (tests/programs/x_session.sh, start_xvfb), with the
# environment as it is here: double_click_hints, which the tests' clicks ask too.
qt_double_click_interval() {
    local said
    said=$(
        set --
        source tests/programs/x_session.sh
        start_xvfb
        QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work "$build/bin/double_click_hints" \
            2>"$scratch/double_click_hints.log"
    ) || cat "$scratch/double_click_hints.log" >&2
    echo "${said%% *}"
}

fast_machine() {
    export NUMWIN_DOUBLE_CLICK_MS=$long_ms
    local read from="XSETTINGS (xsettingsd)"
    read=$(qt_double_click_interval)
    if [ "$read" != "$long_ms" ]; then
        # Debian 12's Qt (6.4) takes no double-click interval from XSETTINGS. Qt's own KDE theme
        # reads one from kdeglobals; SingleClick=false keeps item views opening on a double
        # click, as under the default theme.
        mkdir -p "$scratch/xdg"
        printf '[KDE]\nDoubleClickInterval=%s\nSingleClick=false\n' "$long_ms" \
            >"$scratch/xdg/kdeglobals"
        export QT_QPA_PLATFORMTHEME=kde KDE_SESSION_VERSION=5
        export XDG_CONFIG_DIRS=$scratch/xdg:${XDG_CONFIG_DIRS:-/etc/xdg}
        from="KDE's settings (kdeglobals, Qt's KDE theme), as Qt $(pkg-config --modversion Qt6Gui) reads none from XSETTINGS"
        read=$(qt_double_click_interval)
    fi
    if [ "$read" != "$long_ms" ]; then
        echo "== speed check: Qt reads the double-click interval as «$read» ms here, not" \
            "$long_ms, from XSETTINGS or from KDE's settings" >&2
        results+=("a fast machine: FAILED, the interval could not be made long")
        return 1
    fi
    echo "== speed check: Qt reads the double-click interval as $long_ms ms, from $from"
    leg "a fast machine: the double-click interval $long_ms ms" -- -L '^program$' \
        --parallel "$cores"
}
if wanted fast-machine; then
    fast_machine || failed=1
fi

echo "== speed check on $cores cores:"
printf '   %s\n' "${results[@]}"
if [ "${#failures[@]}" != 0 ]; then
    echo "== speed check, what failed:"
    printf '%s\n' "${failures[@]}"
fi
exit "$failed"
