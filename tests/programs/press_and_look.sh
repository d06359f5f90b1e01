#!/usr/bin/env bash
# Starts a program under its own Xvfb, checks that its window carries an icon, presses its button
# with the mouse as a user would, and checks the screen and that the program is still running.
# The button and the checks are the program's in buttons.sh.
#
#   press_and_look.sh PROGRAM
#
# SHOTS=DIR keeps the screenshots: the screen before and after the press, and the window after
# it as DIR/PROGRAM.png.
set -euo pipefail

source "$(dirname "$0")/x_session.sh"
shots=${SHOTS:-$work}
source "$(dirname "$0")/buttons.sh"
[ -v "${name}_press" ] || fail "buttons.sh has no button for $name"
press=${name}_press checks=${name}_checks[@]
IFS=',' read -r button_x button_y <<<"${!press}"
set -- "${!checks}"

start_xvfb
start_program "$program"
# Read whole: a reader that stops at the first match would leave xprop writing into a closed pipe.
[[ $(xprop -id "$window" _NET_WM_ICON) == *"Icon ("* ]] || fail "the window has no icon"

import -window root "$shots/$name-before.png"
xdotool mousemove $((left + button_x)) $((top + button_y)) click 1
sleep 1
import -window root "$shots/$name-after.png"

kill -0 "$app" 2>/dev/null || fail "the program ended after the press"
[ -n "${SHOTS:-}" ] && import -window "$window" "$shots/$name.png"

colour() { # file x y
    convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r+0.5)],%[fx:int(255*p{'"$2"','"$3"'}.g+0.5)],%[fx:int(255*p{'"$2"','"$3"'}.b+0.5)]' info:
}

for check in "$@"; do
    case $check in
    pixel:*)
        IFS=',=' read -r x y r g b <<<"${check#pixel:}"
        got=$(colour "$shots/$name-after.png" $((left + x)) $((top + y)))
        [ "$got" = "$r,$g,$b" ] || fail "pixel $x,$y is $got, expected $r,$g,$b"
        ;;
    changed:*)
        IFS=',' read -r x y w h <<<"${check#changed:}"
        crop="${w}x${h}+$((left + x))+$((top + y))"
        convert "$shots/$name-before.png" -crop "$crop" "$work/before.png"
        convert "$shots/$name-after.png" -crop "$crop" "$work/after.png"
        diff=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)
        [[ $diff =~ ^[0-9]+$ ]] || fail "cannot compare the screenshots: $diff"
        [ "$diff" != "0" ] || fail "the press changed nothing in $crop"
        ;;
    *) fail "unknown check $check" ;;
    esac
done
echo "OK ($name): pressed at $button_x,$button_y; $# checks hold"
