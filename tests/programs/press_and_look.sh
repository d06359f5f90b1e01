#!/usr/bin/env bash
# Starts a program under its own Xvfb, checks that its window carries an icon, presses its button
# with the mouse as a user would, and checks the screen and that the program is still running.
# The button and the checks are the program's in buttons.sh.
#
#   press_and_look.sh PROGRAM
#
# SHOTS=DIR keeps the screenshots of the window: before the press as DIR/PROGRAM-before.png,
# after it as DIR/PROGRAM.png.
set -euo pipefail

source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/screen_look.sh"
source "$(dirname "$0")/user_input.sh"
source "$(dirname "$0")/buttons.sh"
[ -v "${name}_press" ] || fail "buttons.sh has no button for $name"
press=${name}_press given_checks=${name}_checks[@]
press=${!press}

start_xvfb
start_program "$program"
# Read whole: a reader that stops at the first match would leave xprop writing into a closed pipe.
[[ $(xprop -id "$window" _NET_WM_ICON) == *"Icon ("* ]] || fail "the window has no icon"
resolve_checks "${!given_checks}"
place_of push_button "$press"

wait_for "the window to settle before the press" 10 screen_settled "$work/before.ppm"
[ -z "${SHOTS:-}" ] || convert "$work/before.ppm" "$SHOTS/$name-before.png"
click 1 "$place"

wait_for "the press of «$press» to show" 30 press_shown "$work/before.ppm" "$work/after.ppm" \
    "${checks[@]}"
[ -z "${SHOTS:-}" ] || convert "$work/after.ppm" "$SHOTS/$name.png"
echo "OK ($name): pressed «$press»; ${#checks[@]} checks hold"
