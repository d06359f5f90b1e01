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
source "$(dirname "$0")/user_input.sh"
# Qt's own texts in English, so that P chooses the context menu's "&Paste".
export LANGUAGE=en

# Where to paste, found by its accessible name: quadcheck's field X1, rowsort's first cell of
# the given matrix (its editor opens over it), sumtable's text box.
case $name in
quadcheck) where=(place_of text X1) ;;
rowsort) where=(cell_place "Заданная матрица N*M" 0 0) ;;
sumtable) where=(place_of text Результаты) ;;
*) fail "no place to paste in" ;;
esac
# The control whose rectangle (X,Y,W,H in the client area) a notice must leave uncovered: the
# field, the grid, the text box.
case $name in
rowsort) of_control=(place_of table "Заданная матрица N*M") ;;
*) of_control=("${where[@]}") ;;
esac

# The program's windows on show, one id a line: its main window and a context menu.
shown_windows() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | sort; }
# Whether a window shows that did not before the context menu was asked for: sets menu.
menu_shown() {
    menu=$(shown_windows | grep -vxF "$before_menu" | head -n 1)
    [ -n "$menu" ]
}
menu_closed() { ! shown_windows | grep -qx "$menu"; }

# Leaves the whole text of the place in $work/got, copied through the clipboard; once it is
# there, the program has handled every key and click sent before.
read_place() { copy_with "$work/got" ctrl+a ctrl+c; }
# Whether the place holds what the file says.
holds() { # FILE
    read_place
    cmp -s "$work/got" "$1"
}
# Opens the place for typing (a click, and for a cell F2, which opens its editor) and empties
# it, leaving the caret in it. A digit typed there is read back alone before it is taken away
# again: the place is open and empty, and the program has taken the selection (primary) for the
# text Ctrl+A selected before anything else is offered there.
clear_place() {
    click 1 "$place"
    [ "$name" != rowsort ] || keys F2
    keys ctrl+a Delete 8
    holds "$work/eight" || fail "the place was not emptied: it holds '$(cat -A "$work/got")'"
    keys BackSpace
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
    middle) click 2 "$place" ;;
    menu)
        before_menu=$(shown_windows)
        click 3 "$place"
        wait_for "the context menu to show" 10 menu_shown
        keys p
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
if [ "$name" = rowsort ]; then printf '1\r2' >"$work/two_lines"; else printf '1\n2' >"$work/two_lines"; fi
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
"${of_control[@]}"
control=$inside
"${where[@]}"
give_keyboard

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
    # line feed makes a block of cells, which the grid takes; a carriage return alone does not.
    if [ "$name" != sumtable ]; then
        clear_place
        keys 7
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
    keys End
    offer "$sel" "$work/one_more"
    refused_with_notice "$way paste past the limit"
    holds "$work/limit" || fail "$way paste past the limit changed the text"
    running "$app" || fail "the program ended"
    [ "$name" != rowsort ] || keys Escape
done
echo "OK ($name): middle-click and context-menu pastes follow the line-break and length rules"
