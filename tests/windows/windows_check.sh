#!/usr/bin/env bash
# The Windows programs' windows under Wine, driven as a user would with xdotool and read back
# through Wine's bridge to the X clipboard and from screenshots: each window's title, place and
# client size, each press's result, the error boxes' title and text, the decimal separator from
# the locale, and the close button's Alt+C.
#
#   windows_check.sh BIN_DIR       (DISPLAY: an X server with a window manager; WINEPREFIX: a
#                                   booted Wine prefix; SHOTS=DIR keeps the screenshots there)
#
# Nothing waits a fixed time: each step waits for the state it needs (x_session.sh's wait_for).
set -euo pipefail
bin=$(realpath "$1")
here=$(dirname "$0")
source "$here/../programs/x_session.sh" "$bin/none"
name=windows_check
shots=${SHOTS:-$work}

# Wine draws a classic frame around the client area: 4 pixels on each side and a 19-pixel caption
# above. The layouts give the outer size; the client area is what remains.
frame_x=4 frame_top=23 frame_bottom=4

# Starts PROGRAM.exe under LANG=LANGUAGE and waits until its window, titled CAPTION, is drawn.
start_windows() { # PROGRAM LANGUAGE CAPTION
    LANG=$2 LC_ALL=$2 wine "$bin/$1.exe" >"$work/$1.log" 2>&1 &
    app=$!
    caption=$3
    wait_for "the window of $1 to show" 60 window_shown
    wait_for "the window of $1 to be drawn" 30 window_drawn "$window"
    window_place "$window"
}

# The window's title, the place of its client area and the client area's size, from the
# layout's outer place and size.
check_place() { # LEFT TOP WIDTH HEIGHT
    local title
    title=$(xdotool getwindowname "$window")
    [ "$title" = "$caption" ] || fail "the title is '$title', not '$caption'"
    local want="$(($1 + frame_x)),$(($2 + frame_top)) $(($3 - 2 * frame_x))x$(($4 - frame_top - frame_bottom))"
    [ "$left,$top ${width}x$height" = "$want" ] ||
        fail "$caption: the client area is at $left,$top ${width}x$height, not $want"
}

click() { xdotool mousemove $((left + $1)) $((top + $2)) click 1; } # X Y in the client area

# The clipboard's text, as Wine hands it to X (line breaks as LF).
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
clipboard_is() { # TEXT
    not_yet="the clipboard holds '$(clipboard | head -c 300)'"
    [ "$(clipboard)" = "$1" ]
}

# Empties the clipboard, sends the keys that copy, and waits for the clipboard to hold TEXT.
copied_is() { # WHAT TEXT KEY...
    local what=$1 text=$2
    shift 2
    printf 'nothing yet' | xclip -selection clipboard
    xdotool key "$@"
    wait_for "$what to be copied" 30 clipboard_is "$text"
}

# The error box: a window of its own titled TITLE; Ctrl+C copies its title and text in the form
# Windows' message boxes use. Enter closes it.
check_error_box() { # TITLE MESSAGE
    local box
    wait_for "the error box '$1'" 30 box_shown "$1"
    local line=---------------------------
    copied_is "the error box" "$line"$'\n'"$1"$'\n'"$line"$'\n'"$2"$'\n'"$line"$'\nOK\n'"$line" ctrl+c
    import -window "$box_window" "$shots/$name-box-$1.png"
    xdotool key Return
    wait_for "the error box to close" 30 box_gone "$1"
}
box_shown() { box_window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1); [ -n "$box_window" ]; }
box_gone() { ! box_shown "$1"; }

# Replaces the text of the field at X Y with TEXT.
type_into() { # X Y TEXT
    click "$1" "$2"
    xdotool key End shift+Home BackSpace
    xdotool type "$3"
}

stop_program() {
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    wineserver -w
    app=''
}

# --- sumtable under a comma locale: the eleven lines.
start_windows sumtable ru_RU.UTF-8 "Лабораторная работа  № 3  вариант 9"
check_place 673 230 418 357
import -window "$window" "$shots/sumtable-start.png"
# The keyboard: the focus starts in Edit1; Tab goes on through Edit2 and the text box to
# Button1, where Enter presses it, and then Space.
xdotool key Tab Tab Tab Return space
# The lines, copied from the text box: x from 0,1 to 1 in steps of 0,09, S(x) and Y(x) alike in
# all 15 digits shown; the second press appends the same eleven lines.
click 160 160
first="X=0,1   S=1,10646282893577      Y=1,10646282893577"
last="X=1   S=2,88526222372522      Y=2,88526222372522"
lines_copied() {
    printf 'nothing yet' | xclip -selection clipboard
    xdotool key ctrl+Home ctrl+shift+End ctrl+c
    local text
    text=$(clipboard)
    not_yet="the text box holds '$(head -c 300 <<<"$text")'"
    [ "$(wc -l <<<"$text")" = 22 ] && [ "$(head -n 1 <<<"$text")" = "$first" ] &&
        [ "$(tail -n 1 <<<"$text")" = "$last" ]
}
wait_for "twice the eleven lines" 60 lines_copied
[ "$(clipboard | head -n 11)" = "$(clipboard | tail -n 11)" ] ||
    fail "the second press appended other lines than the first"
xs=()
while read -r line; do
    [[ $line =~ ^X=([0-9,]+)\ \ \ S=([0-9,]+)\ {6}Y=([0-9,]+)$ ]] || fail "a line reads '$line'"
    xs+=("${BASH_REMATCH[1]}")
    [ "${BASH_REMATCH[2]}" = "${BASH_REMATCH[3]}" ] || fail "S and Y differ in '$line'"
done <<<"$(clipboard | head -n 11)"
[ "${xs[*]}" = "0,1 0,19 0,28 0,37 0,46 0,55 0,64 0,73 0,82 0,91 1" ] || fail "x ran ${xs[*]}"
# A paste that would make a field's text longer than its 32,767 characters is refused whole,
# where Windows would cut it to fit, and a note beside the field says so.
head -c 40000 /dev/zero | tr '\0' 7 | xclip -selection clipboard
click 100 56 # Edit2
before_paste=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | sort)
xdotool key ctrl+v
note_shown() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | sort | grep -qvxF "$before_paste"; }
wait_for "the note that the paste was refused" 30 note_shown
import -window root "$shots/sumtable-refused.png"
click 100 56
xdotool key End shift+Home
copied_is "Edit2 after the refused paste" 1 ctrl+c
import -window "$window" "$shots/sumtable.png"
stop_program
echo "OK (sumtable, ru_RU): title, place, client size; Tab, Enter and Space; the eleven lines" \
    "with a comma, twice; a too long paste refused"

# --- sumtable under a point locale: "0,1" is refused, "0.1" works.
start_windows sumtable en_US.UTF-8 "Лабораторная работа  № 3  вариант 9"
check_place 673 230 418 357
click 164 283
check_error_box sumtable "'0,1' is not a valid floating point value."
type_into 100 23 0.1
click 164 283
click 160 160
point_line_copied() {
    printf 'nothing yet' | xclip -selection clipboard
    xdotool key ctrl+Home ctrl+shift+End ctrl+c
    not_yet="the text box holds '$(clipboard | head -c 300)'"
    [ "$(clipboard | head -n 1)" = "X=0.1   S=1.10646282893577      Y=1.10646282893577" ]
}
wait_for "the lines with a point" 60 point_line_copied
stop_program
echo "OK (sumtable, en_US): the error box's title and text; the lines with a point"

# --- rowsort: the two grids after the start, an ordering and a build.
start_windows rowsort ru_RU.UTF-8 "Лабораторная работа № 4 вариант 9"
check_place 342 187 565 387
# The first ordinary cell of each grid: the grids at 155,34 and 163,176 with a 2-pixel edge,
# cells of 64 by 24 with a line after each, the fixed column and row first.
grid1="254 73" grid2="262 215"
grid_holds() { # WHAT X Y TEXT
    local what=$1 x=$2 y=$3 text=$4
    click "$x" "$y"
    copied_is "$what" "$text" ctrl+a ctrl+c
}
grid_holds "the given matrix" $grid1 $'0\t2\t3\n0\t2\t1\n8\t6\t3'
grid_holds "the empty ordered matrix" $grid2 $'\t\t\n\t\t\n\t\t'
click 91 197 # Button2, "Вычислить"
grid_holds "the ordered matrix" $grid2 $'8\t6\t3\n0\t2\t3\n0\t2\t1'
import -window "$window" "$shots/rowsort.png"
click 479 48 # Button1, "Построить"
grid_holds "the second matrix" $grid1 $'4\t0\t2\n0\t8\t9\n4\t0\t3'
grid_holds "the emptied ordered matrix" $grid2 $'\t\t\n\t\t\n\t\t'
# A cell typed into takes part in the next ordering.
click $grid1
xdotool type 7,5
xdotool key Return
click 91 197
grid_holds "the ordering of a typed value" $grid2 $'0\t8\t9\n7,5\t0\t2\n4\t0\t3'
type_into 80 23 x
click 479 48
check_error_box rowsort "'x' is not a valid integer value."
# Alt+C presses the close button, which ends the program.
click 80 23
xdotool key alt+c
wait_for "rowsort to end after Alt+C" 30 ended "$app"
app=''
wineserver -w
echo "OK (rowsort): title, place, client size; both grids after a build, an ordering and a" \
    "typed cell; the error box; Alt+C closes"

# --- quadcheck: the picture, pixel by pixel.
start_windows quadcheck ru_RU.UTF-8 Form1
check_place 261 156 675 412
click 69 132 # Button1, "Нарисовать"
# The bitmap (Image1 at 136,8, 521 by 361): white, the square from (100, 0) to (300, 200) red
# inside and outlined in black.
convert -size 521x361 xc:white -fill black -draw "rectangle 100,0 300,200" \
    -fill red -draw "rectangle 101,1 299,199" "$work/square.png"
picture_is_square() {
    import -window "$window" -crop 521x361+136+8 +repage "$work/picture.png" 2>/dev/null ||
        return 1
    local differ
    differ=$(differing_pixels "$work/picture.png" "$work/square.png")
    not_yet="$differ pixels differ"
    [ "$differ" = 0 ]
}
wait_for "the red square" 30 picture_is_square
import -window "$window" "$shots/quadcheck.png"
stop_program
echo "OK (quadcheck): title, place, client size; the picture pixel by pixel"

# --- A denser screen: at 144 dpi (Windows' 150 %) the layout's 96-dpi pixels are scaled by 1.5,
# the window's outer size with them; Wine's frame there is 5 pixels on each side and a 28-pixel
# caption.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
wineserver -w
start_windows rowsort ru_RU.UTF-8 "Лабораторная работа № 4 вариант 9"
frame_x=5 frame_top=33 frame_bottom=5
# MulDiv's rounding of 565 and 387 times 1.5.
check_place 342 187 848 581
# The grid, clicked at its scaled place, takes the focus and copies its cells.
click $((254 * 3 / 2)) $((73 * 3 / 2))
copied_is "the given matrix at 144 dpi" $'0\t2\t3\n0\t2\t1\n8\t6\t3' ctrl+a ctrl+c
import -window "$window" "$shots/rowsort-144dpi.png"
stop_program
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
wineserver -w
echo "OK (rowsort at 144 dpi): the layout scaled by 1.5"
