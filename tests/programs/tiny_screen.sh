#!/usr/bin/env bash
# rowsort on a screen smaller than its window: 800 x 600 pixels at Qt's scale factor 2, 400 x 300
# logical pixels. The window cannot fit, so it opens at the screen's top left corner, and its
# controls past the screen's edge stay reachable from the keyboard: Tab walks to the Close
# button, off the screen, and Space presses it.
#
#   tiny_screen.sh ROWSORT
set -euo pipefail

source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/user_input.sh"
start_xvfb 800x600

QT_SCALE_FACTOR=2 start_program "$program"
[ "$left,$top" = "0,0" ] || fail "the window opened at $left,$top, not at the screen's top left"
give_keyboard
tab_to Close
keys space
wait_for "Tab and Space to reach the Close button, which ends the program" 20 ended "$app"
app=
echo "OK ($name): on a 400 x 300 screen the window opens at its top left and Close is reached by Tab"
