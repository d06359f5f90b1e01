#!/usr/bin/env bash
# Starts a program under its own Xvfb, presses its buttons, then its Close button, and checks
# that it ends by itself with status 0: in a sanitized build that means nothing was reported
# while the windows were torn down and no memory was left behind at exit.
#
#   close_cleanly.sh PROGRAM
#
# The Close button and the presses before it are the program's in tests/programs/buttons.sh.
set -euo pipefail

source "$(dirname "$0")/../programs/x_session.sh"
# A failure also shows what the program wrote on standard error: the sanitizer's report.
fail() {
    echo "FAIL ($name): $*" >&2
    cat "$work/stderr" >&2 2>/dev/null || true
    exit 1
}
source "$(dirname "$0")/../programs/buttons.sh"
[ -v "${name}_close" ] || fail "tests/programs/buttons.sh has no Close button for $name"
close=${name}_close presses=${name}_before_close[@]
close=${!close}
set -- "${!presses}"

start_xvfb
start_program "$program"

for position in "$@" "$close"; do
    IFS=',' read -r x y <<<"$position"
    xdotool mousemove $((left + x)) $((top + y)) click 1
    sleep 1
done

for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "still running after Close was pressed"
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "ended with status $status"
echo "OK ($name): closed with status 0"
