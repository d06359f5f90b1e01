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

# starts CASE SIGN [VAR=VALUE...] -- ARGUMENTS...: the program gets through its start, still
# running, as SIGN shows: "window", its window shows on the live X display; "drawn", Qt's widget
# painting log says that a window was flushed (drawn and put out, on a platform with no screen
# to look at). That log line is Qt's debug output, seen in Qt 6.4 and 6.8, not an interface: a
# Qt that renames it makes this check fail, waiting for the line, never pass by mistake.
starts() {
    local case=$1 sign=$2
    shift 2
    local settings=()
    while [ "$1" != "--" ]; do settings+=("$1"); shift; done
    shift
    [ "$sign" != drawn ] || settings+=("QT_LOGGING_RULES=qt.widgets.painting=true")
    # Emptied here first: the background shell empties it only once it runs, and until then the
    # last case's painting line would pass for this one's.
    : >"$work/err"
    env "${settings[@]}" "$program" "$@" >/dev/null 2>"$work/err" &
    local app=$!
    wait_for "$case: the program to show that it started (sign: $sign)" 30 started "$sign" "$app"
    kill $app
    wait $app 2>/dev/null || true
}
started() { # SIGN PID
    running "$2" || fail "$case: ended at once: $(grep -v '^qt.widgets.painting' "$work/err")"
    case $1 in
    window) [ -n "$(DISPLAY=:$live xdotool search --onlyvisible --pid "$2" 2>/dev/null)" ] ;;
    drawn) grep -q '^qt.widgets.painting: Flushing ' "$work/err" ;;
    esac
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
    starts "a dead Wayland display beside a live X display" window WAYLAND_DISPLAY=wayland-9 \
        DISPLAY=:$live --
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
starts "QT_QPA_PLATFORM=offscreen" drawn QT_QPA_PLATFORM=offscreen --
starts "Qt's X11 options" drawn -- -platform offscreen -title T -name n -nograb -dograb
starts "-platform offscreen" drawn -- -platform offscreen
echo "OK ($name): --help, --version, a mistake, no display, unusable displays and platforms, the offscreen platform"
