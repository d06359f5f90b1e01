#!/usr/bin/env bash
# A program's command line and start without a display, as a user meets them in a terminal:
# --help, --version and a mistake answer without a display; with no display the program says so
# in one line and ends with status 1 (no abort, no core dump, nothing from Qt); Qt's offscreen
# platform still starts it.
#
#   command_line.sh PROGRAM VERSION
#
# VERSION is what --version must show after the program's name (the project's version).
set -euo pipefail

source "$(dirname "$0")/x_session.sh"
version=$2

# Every run starts with no display of any kind; a case adds what it needs.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$work
ulimit -c 0

# An X display number nothing listens on, neither as a socket file nor as an abstract socket.
for dead in $(seq 900 999); do
    [ -e /tmp/.X11-unix/X$dead ] || grep -q "@/tmp/.X11-unix/X$dead\$" /proc/net/unix || break
done

# ends CASE STATUS OUT ERR [VAR=VALUE...] -- ARGUMENTS...: the program ends at once with STATUS,
# writing exactly OUT and ERR (OUT may end in * to match a beginning).
ends() {
    local case=$1 status=$2 out=$3 err=$4 got=0
    shift 4
    local settings=()
    while [ "$1" != "--" ]; do settings+=("$1"); shift; done
    shift
    env "${settings[@]}" timeout 20 "$program" "$@" >"$work/out" 2>"$work/err" || got=$?
    [ "$got" = "$status" ] || fail "$case: status $got, expected $status; it wrote: $(cat "$work/err")"
    [[ $(cat "$work/out") == $out ]] || fail "$case: wrote «$(cat "$work/out")», expected «$out»"
    [ "$(cat "$work/err")" = "$err" ] || fail "$case: wrote «$(cat "$work/err")» on standard error, expected «$err»"
}

# starts CASE [VAR=VALUE...] -- ARGUMENTS...: the program gets through its start and waits for
# input, still running.
starts() {
    local case=$1
    shift
    local settings=()
    while [ "$1" != "--" ]; do settings+=("$1"); shift; done
    shift
    env "${settings[@]}" "$program" "$@" >/dev/null 2>"$work/err" &
    local app=$!
    wait_for "$case: the program to wait for input or end" 30 ended_or_waiting $app
    running $app || fail "$case: ended at once: $(cat "$work/err")"
    kill $app
    wait $app 2>/dev/null || true
}

mistake="$name: Unknown option 'bogus'.
Try '$name --help' for more information."
ends "--version" 0 "$name $version" "" -- --version
ends "--help" 0 "Usage: $name \[options\]*" "" -- --help
ends "an unknown option" 2 "" "$mistake" -- --bogus
ends "no display" 1 "" \
    "$name needs a graphical display and found none: DISPLAY is unset and WAYLAND_DISPLAY is unset." --
ends "a display that answers nothing" 1 "" \
    "$name needs a graphical display and found none: DISPLAY=:$dead cannot be opened and WAYLAND_DISPLAY is unset." \
    DISPLAY=:$dead --
# Displays that are named but cannot be used, where Qt itself would abort: a Wayland display no
# compositor answers, alone or beside a dead X display, and a screen a live X server lacks.
ends "a dead Wayland display" 1 "" \
    "$name needs a graphical display and found none: DISPLAY is unset and WAYLAND_DISPLAY=wayland-9 cannot be opened." \
    WAYLAND_DISPLAY=wayland-9 --
ends "a dead Wayland display and a dead X display" 1 "" \
    "$name needs a graphical display and found none: DISPLAY=:$dead cannot be opened and WAYLAND_DISPLAY=wayland-9 cannot be opened." \
    WAYLAND_DISPLAY=wayland-9 DISPLAY=:$dead --
ends "a Wayland display named by a path to nothing" 1 "" \
    "$name needs a graphical display and found none: DISPLAY is unset and WAYLAND_DISPLAY=/nonexistent cannot be opened." \
    WAYLAND_DISPLAY=/nonexistent --
if command -v Xvfb >/dev/null; then
    start_xvfb 320x240
    live=${DISPLAY#:}
    unset DISPLAY
    ends "a screen the X server lacks" 1 "" \
        "$name needs a graphical display and found none: DISPLAY=:$live.5 cannot be opened and WAYLAND_DISPLAY is unset." \
        DISPLAY=:$live.5 --
    # Qt passes over a Wayland display that does not answer to the X display, and so does the check.
    starts "a dead Wayland display beside a live X display" WAYLAND_DISPLAY=wayland-9 DISPLAY=:$live --
fi
# A platform asked for by name that cannot start, where Qt itself would abort: Wayland with no
# compositor, through the environment or the command line, and a name Qt has no plugin for.
nowayland="WAYLAND_DISPLAY is unset and Wayland's default display cannot be opened"
ends "QT_QPA_PLATFORM=wayland with no compositor" 1 "" \
    "$name needs a graphical display and found none: $nowayland (QT_QPA_PLATFORM=wayland)." \
    QT_QPA_PLATFORM=wayland --
for platform in wayland wayland-egl; do
    ends "-platform $platform with no compositor" 1 "" \
        "$name needs a graphical display and found none: $nowayland (-platform $platform)." \
        -- -platform $platform
done
got=0
"$program" -platform bogus >"$work/out" 2>"$work/err" || got=$?
[ "$got" = 1 ] && [ "$(wc -l <"$work/err")" = 1 ] &&
    grep -q "^$name cannot start: Qt has no platform plugin \"bogus\" (-platform bogus); it has .*xcb" "$work/err" ||
    fail "-platform bogus: status $got, wrote: $(cat "$work/err")"
starts "QT_QPA_PLATFORM=offscreen" QT_QPA_PLATFORM=offscreen --
starts "Qt's X11 options" -- -platform offscreen -title T -name n -nograb -dograb
starts "-platform offscreen" -- -platform offscreen
echo "OK ($name): --help, --version, a mistake, no display, unusable displays and platforms, the offscreen platform"
