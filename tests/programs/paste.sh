#!/usr/bin/env bash
# Pastes into a program's window under its own Xvfb as a user does, with the middle button (the X
# selection) and with the context menu's Paste (the clipboard), both put there by another X
# client (xclip); then reads back what arrived by selecting it all and copying it. A paste ending
# in one line break arrives without it; one of two lines into a field or cell is refused whole,
# and a notice shows beside the control, inside the window; one that would make the text (a text
# box: a line) longer than 32,767 characters is refused whole, and a notice shows there too. A
# refusal leaves the control's text, and its picture, as they were.
#
#   paste.sh PROGRAM
#
# quadcheck is pasted into a field, rowsort into a grid cell's editor, sumtable into its text box.
set -euo pipefail

source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/screen_look.sh"
# Qt's own texts in English, so that P chooses the context menu's "&Paste".
export LANGUAGE=en

# Where to paste, in the window's client area: the middle of quadcheck's Edit1, of rowsort's
# StringGrid1 cell (1, 1) (the grid at 155,34, a cell 64 x 24 with a line of 1 after it), of
# sumtable's Memo1; and the control's rectangle (X,Y,W,H), which a notice must leave uncovered.
case $name in
quadcheck) at=(48 26) control=32,16,33,21 ;;
rowsort) at=$((155 + 65 + 32))" "$((34 + 25 + 12)) && read -ra at <<<"$at" && control=155,34,267,105 ;;
sumtable) at=(166 163) control=13,78,306,170 ;;
*) fail "no place to paste in" ;;
esac

# The program's windows on show, one id a line: its main window and a context menu.
shown_windows() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | sort; }
# Whether a window shows that did not before the context menu was asked for: sets menu.
menu_shown() {
    menu=$(shown_windows | grep -vxF "$before_menu" | head -n 1)
    [ -n "$menu" ]
}
menu_closed() { ! shown_windows | grep -qx "$menu"; }

# Whether the primary selection or the clipboard holds exactly the bytes of FILE.
selection_holds() { # primary|clipboard FILE
    timeout 10 xclip -o -selection "$1" >"$work/selection" 2>/dev/null && cmp -s "$work/selection" "$2"
}
# Offers the file's bytes as the X selection (primary) or the clipboard, as another program does.
offer() { # primary|clipboard FILE
    xclip -selection "$1" -i "$2"
    wait_for "xclip to offer ${2##*/} as the $1 selection" 10 selection_holds "$1" "$2"
}
# Whether the clipboard holds something other than the marker: what the program copied.
copied() {
    timeout 10 xclip -o -selection clipboard >"$work/got" 2>/dev/null && ! cmp -s "$work/got" "$work/marker"
}
# Leaves the whole text of the place in $work/got, through the clipboard: a marker is offered
# there first, so that the text the program copies is told from what was there before, and
# once it is there the program has done every key and click sent before.
read_place() {
    offer clipboard "$work/marker"
    xdotool key ctrl+a ctrl+c
    wait_for "$name to copy the text of the place (an empty place copies nothing)" 10 copied
}
# Whether the place holds what the file says.
holds() { # FILE
    read_place
    cmp -s "$work/got" "$1"
}
# Opens the place for typing (a click, and for a cell a double click that opens its editor) and
# empties it, leaving the caret in it. A digit typed there is read back alone before it is taken
# away again: the place is open and empty, and the program has taken the selection (primary) for
# the text Ctrl+A selected before anything else is offered there.
clear_place() {
    if [ "$name" = rowsort ]; then
        xdotool mousemove "$x" "$y" click --repeat 2 --delay 80 1
    else
        xdotool mousemove "$x" "$y" click 1
    fi
    xdotool key ctrl+a Delete
    xdotool type 8
    holds "$work/eight" || fail "the place was not emptied: it holds '$(cat -A "$work/got")'"
    xdotool key BackSpace
}
# Pastes as paste_with does, and checks that the paste is refused with a notice beside the
# control, inside the window, and that the control looks as it did. (A key pressed since the
# last refusal has taken its notice down: the picture before the paste shows none.)
refused_with_notice() { # WHAT
    rm -f "$work/notice_last.ppm"
    wait_for "the window to settle before the $1" 10 screen_settled "$work/before.ppm" "$control"
    paste_with $way
    wait_for "a notice beside the control that the $1 was refused, the control as it was" 10 \
        notice_settled
    notice_placed "$notice" "$control" "the $1"
}
# Whether a notice shows beside the control, the control as it was and the window the same as at
# the last look outside the control, where the caret blinks (a context menu that closed has been
# drawn over).
notice_settled() {
    notice_on_screen "$work/before.ppm" "$control" || return 1
    control_as_before "$work/before.ppm" "$work/notice.ppm" "$control" || return 1
    [ -f "$work/notice_last.ppm" ] &&
        same_look "$work/notice_last.ppm" "$work/notice.ppm" "$control" && return 0
    cp "$work/notice.ppm" "$work/notice_last.ppm"
    not_yet="the window was still changing"
    return 1
}
paste_with() { # middle|menu
    case $1 in
    middle) xdotool mousemove "$x" "$y" click 2 ;;
    menu)
        before_menu=$(shown_windows)
        xdotool mousemove "$x" "$y" click 3
        wait_for "the context menu to show" 10 menu_shown
        xdotool key p
        wait_for "the context menu to close" 10 menu_closed
        ;;
    esac
}
selection_of() { case $1 in middle) echo primary ;; menu) echo clipboard ;; esac }

# Bytes offered, and the bytes that must arrive. A field or cell takes a paste without its one
# final line break; the text box, holding lines, keeps it.
printf '0,5\n' >"$work/one_line_break"
printf '0,5\r\n' >"$work/crlf"
printf '%*s' 32767 '' | tr ' ' 5 >"$work/limit"
printf '6' >"$work/one_more"
printf '7' >"$work/seven"
printf '8' >"$work/eight"
printf 'not pasted: what the program copies replaces this' >"$work/marker"
if [ "$name" = rowsort ]; then printf '1\v2' >"$work/two_lines"; else printf '1\n2' >"$work/two_lines"; fi
if [ "$name" = sumtable ]; then
    cp "$work/one_line_break" "$work/one_line_break.arrives"
    cp "$work/one_line_break" "$work/crlf.arrives"
    # A line at the limit; the caret at its end.
    cp "$work/limit" "$work/at_limit"
else
    printf '0,5' | tee "$work/one_line_break.arrives" >"$work/crlf.arrives"
    # The line break does not count against the limit.
    { cat "$work/limit" && printf '\n'; } >"$work/at_limit"
fi

start_xvfb
start_program "$program"
x=$((left + at[0])) y=$((top + at[1]))

for way in middle menu; do
    sel=$(selection_of $way)
    for file in one_line_break crlf; do
        clear_place
        offer "$sel" "$work/$file"
        paste_with $way
        holds "$work/$file.arrives" ||
            fail "$way paste of $file arrived as '$(cat -A "$work/got")', expected '$(cat -A "$work/$file.arrives")'"
    done

    # Two lines: a field or cell holds one, so the paste is refused whole and told. In a cell a
    # line feed makes a block of cells, which the grid takes; a line tabulation, a break within
    # one value, does not.
    if [ "$name" != sumtable ]; then
        clear_place
        xdotool type 7
        offer "$sel" "$work/two_lines"
        refused_with_notice "$way paste of two lines"
        holds "$work/seven" || fail "$way paste of two lines changed the text to '$(cat -A "$work/got")'"
    fi

    clear_place
    offer "$sel" "$work/at_limit"
    paste_with $way
    holds "$work/limit" ||
        fail "$way paste of a line at the limit arrived as $(wc -c <"$work/got") bytes"
    # One character more: the text stays as it was, and a notice shows.
    xdotool key End
    offer "$sel" "$work/one_more"
    refused_with_notice "$way paste past the limit"
    holds "$work/limit" || fail "$way paste past the limit changed the text"
    kill -0 "$app" 2>/dev/null || fail "the program ended"
    [ "$name" = rowsort ] && xdotool key Escape
done
echo "OK ($name): middle-click and context-menu pastes follow the line-break and length rules"
