#!/usr/bin/env bash
# Starts a program under its own Xvfb, presses its buttons, then its Close button, and checks
# that it ends by itself with status 0: in a sanitized build that means nothing was reported
# while the windows were torn down and no memory was left behind at exit.
#
#   close_cleanly.sh PROGRAM CLOSE_X,CLOSE_Y [PRESS_X,PRESS_Y...]
#
# Positions are inside the window's client area; the presses come first, in order.
set -euo pipefail

program=$1 close=$2
shift 2
work=$(mktemp -d)
name=$(basename "$program")

cleanup() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL ($name): $*" >&2
    cat "$work/stderr" >&2 2>/dev/null || true
    exit 1
}

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

LC_ALL=ru_RU.UTF-8 XDG_RUNTIME_DIR=$work "$program" 2>"$work/stderr" &
app=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$app" 2>/dev/null | head -n 1) ||
    fail "no window appeared"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"

for position in "$@" "$close"; do
    IFS=',' read -r x y <<<"$position"
    xdotool mousemove $((X + x)) $((Y + y)) click 1
    sleep 1
done

for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "still running after Close was pressed"
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "ended with status $status"
echo "OK ($name): closed with status 0"
