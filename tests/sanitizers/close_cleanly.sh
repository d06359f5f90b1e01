#!/usr/bin/env bash
# Starts a program under its own Xvfb, presses its buttons, then its Close button, and checks
# that it ends by itself with status 0: in a sanitized build that means nothing was reported
# while the windows were torn down and no memory was left behind at exit.
#
#   close_cleanly.sh PROGRAM
#
# The Close button and the presses before it are the program's in tests/programs/buttons.sh.
set -euo pipefail

programs=$(dirname "$0")/../programs
source "$programs/x_session.sh"
source "$programs/user_input.sh"
source "$programs/buttons.sh"
# A failure shows what the program wrote on standard error whole: the sanitizer's report.
log_lines=1000
[ -v "${name}_close" ] || fail "tests/programs/buttons.sh has no Close button for $name"
close=${name}_close presses=${name}_before_close[@]
close=${!close}

# What the grid named holds, its cells one after another.
grid_text() { # GRID
    local what rest
    held=''
    while read -r what rest; do
        [ "$what" = text ] && held=$rest
    done < <(look control "$1" 2>/dev/null)
}
grid_changed() { # GRID BEFORE
    running "$app" || fail "the program ended"
    grid_text "$1"
    [ "$held" != "$2" ] || not_yet="it still holds «$2»"
    [ "$held" != "$2" ]
}

start_xvfb
start_program "$program"

for press in "${!presses}"; do
    button=${press%%:*} grid=${press#*:}
    grid_text "$grid"
    click_control 1 push_button "$button"
    wait_for "the press of «$button» to change what «$grid» holds" 30 grid_changed "$grid" "$held"
done
click_control 1 push_button "$close"
wait_for "the program to end after «$close» was pressed" 30 ended "$app"
status=0
wait "$app" || status=$?
app=""
[ "$status" -eq 0 ] || fail "ended with status $status"
echo "OK ($name): closed with status 0"
