#!/usr/bin/env bash
# Pastes into a program's window under its own Xvfb as a user does, with the middle button (the X
# selection) and with the context menu's Paste (the clipboard), both put there by another X
# client (xclip); then reads back what arrived by selecting it all and copying it. A paste ending
# in one line break arrives without it; one of two lines into a field or cell is refused whole,
# and a notice window shows; one that would make the text (a text box: a line) longer
# than 32,767 characters is refused whole, and a notice window shows.
#
#   paste.sh PROGRAM
#
# quadcheck is pasted into a field, rowsort into a grid cell's editor, sumtable into its text box.
set -euo pipefail

source "$(dirname "$0")/x_session.sh"
# Qt's own texts in English, so that P chooses the context menu's "&Paste".
export LANGUAGE=en

# Where to paste, in the window's client area: the middle of quadcheck's Edit1, of rowsort's
# StringGrid1 cell (1, 1) (the grid at 155,34, a cell 64 x 24 with a line of 1 after it), of
# sumtable's Memo1.
case $name in
quadcheck) at=(48 26) ;;
rowsort) at=$((155 + 65 + 32))" "$((34 + 25 + 12)) && read -ra at <<<"$at" ;;
sumtable) at=(166 163) ;;
*) fail "no place to paste in" ;;
esac

start_xvfb
start_program "$program"
x=$((left + at[0])) y=$((top + at[1]))

# Opens the place for typing: a click, and for a cell a double click that opens its editor.
open_place() {
    if [ "$name" = rowsort ]; then
        xdotool mousemove "$x" "$y" click --repeat 2 --delay 80 1
    else
        xdotool mousemove "$x" "$y" click 1
    fi
    sleep 0.3
}
# The whole text of the place, through the clipboard.
read_place() {
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    xclip -o -selection clipboard 2>/dev/null
}
# Empties the place, leaving the caret in it.
clear_place() {
    open_place
    xdotool key ctrl+a Delete
    sleep 0.2
}
# Offers the file's bytes as the X selection (primary) or the clipboard, as another program does.
offer() { # primary|clipboard FILE
    xclip -selection "$1" -i "$2"
    sleep 0.2
}
paste_with() { # middle|menu
    case $1 in
    middle) xdotool mousemove "$x" "$y" click 2 ;;
    menu)
        xdotool mousemove "$x" "$y" click 3
        sleep 0.5
        xdotool key p
        ;;
    esac
    sleep 0.5
}
selection_of() { case $1 in middle) echo primary ;; menu) echo clipboard ;; esac }
# The number of the program's windows on show: one more than the main window while a notice is.
windows_shown() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l; }

# Bytes offered, and the bytes that must arrive. A field or cell takes a paste without its one
# final line break; the text box, holding lines, keeps it.
printf '0,5\n' >"$work/one_line_break"
printf '0,5\r\n' >"$work/crlf"
printf '%*s' 32767 '' | tr ' ' 5 >"$work/limit"
printf '6' >"$work/one_more"
printf '7' >"$work/seven"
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

# Whether the place holds what file says.
holds() { # FILE
    read_place >"$work/got"
    cmp -s "$work/got" "$1"
}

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
        xdotool type 7
        sleep 0.6
        shown=$(windows_shown)
        offer "$sel" "$work/two_lines"
        paste_with $way
        [ "$(windows_shown)" -gt "$shown" ] || fail "$way paste of two lines was refused unsaid"
        holds "$work/seven" || fail "$way paste of two lines changed the text to '$(cat -A "$work/got")'"
    fi

    clear_place
    offer "$sel" "$work/at_limit"
    paste_with $way
    holds "$work/limit" ||
        fail "$way paste of a line at the limit arrived as $(wc -c <"$work/got") bytes"
    # One character more: the text stays as it was, and a notice shows. A key press takes down a
    # notice still on show, within 300 ms.
    xdotool key End
    sleep 0.6
    shown=$(windows_shown)
    offer "$sel" "$work/one_more"
    paste_with $way
    [ "$(windows_shown)" -gt "$shown" ] || fail "$way paste past the limit was refused unsaid"
    holds "$work/limit" || fail "$way paste past the limit changed the text"
    kill -0 "$app" 2>/dev/null || fail "the program ended"
    [ "$name" = rowsort ] && xdotool key Escape
done
echo "OK ($name): middle-click and context-menu pastes follow the line-break and length rules"
