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

colour() { # file x y
    convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r+0.5)],%[fx:int(255*p{'"$2"','"$3"'}.g+0.5)],%[fx:int(255*p{'"$2"','"$3"'}.b+0.5)]' info:
}

# Whether the check holds on the screen after the press; if not, not_yet says what is there.
holds() { # check
    local x y w h r g b got crop diff
    case $1 in
    pixel:*)
        IFS=',=' read -r x y r g b <<<"${1#pixel:}"
        got=$(colour "$shots/$name-after.png" $((left + x)) $((top + y)))
        [ "$got" = "$r,$g,$b" ] || not_yet="pixel $x,$y is $got, expected $r,$g,$b"
        ;;
    changed:*)
        IFS=',' read -r x y w h <<<"${1#changed:}"
        crop="${w}x${h}+$((left + x))+$((top + y))"
        convert "$shots/$name-before.png" -crop "$crop" "$work/before.png"
        convert "$shots/$name-after.png" -crop "$crop" "$work/after.png"
        [ "$(differing_pixels "$work/before.png" "$work/after.png")" != 0 ] ||
            not_yet="the press changed nothing in $crop"
        ;;
    *) fail "unknown check $1" ;;
    esac
    [ -z "$not_yet" ]
}

# Whether the press has shown: the program still running, the screen the same as at the last
# look (the window is done drawing), and every check holding on it.
press_shown() { # check...
    local look check
    kill -0 "$app" 2>/dev/null || fail "the program ended after the press"
    import -window root "$shots/$name-after.png"
    look=$(identify -format '%#' "$shots/$name-after.png")
    if [ "$look" != "$last_look" ]; then
        last_look=$look not_yet="the screen was still changing"
        return 1
    fi
    not_yet=
    for check in "$@"; do holds "$check" || return 1; done
}

start_xvfb
start_program "$program"
# Read whole: a reader that stops at the first match would leave xprop writing into a closed pipe.
[[ $(xprop -id "$window" _NET_WM_ICON) == *"Icon ("* ]] || fail "the window has no icon"

import -window root "$shots/$name-before.png"
xdotool mousemove $((left + button_x)) $((top + button_y)) click 1

wait_for "the press to show" 30 press_shown "$@"
[ -n "${SHOTS:-}" ] && import -window "$window" "$shots/$name.png"
echo "OK ($name): pressed at $button_x,$button_y; $# checks hold"
