#!/usr/bin/env bash
# How often Orca presents a window as it opens, and the error box as it opens: the program is
# started TIMES times under one Orca, as orca.sh sets it up, and each time Orca must say the
# window's title within 10 s of the window showing, with nothing pressed or activated by the
# script meanwhile (the window manager gives a new window the keyboard, as for a user who starts
# the program). Then the program is given the keyboard, a wrong value is typed, the button is
# pressed, and Orca must say the error box as an alert with its message within 10 s; Enter
# closes it and the program is ended. quadcheck has no error box, and only opens. The same is
# done to a window of stock Qt widgets (build/bin/stock_window), to tell what lies outside the
# programs.
#
#   orca_windows.sh PROGRAM TIMES [openbox|mutter]
#
# The window manager is openbox unless mutter is named (GNOME's, as the X11 window manager).
# Prints each miss and the rates; the Orca log of each miss (what Orca was told through AT-SPI,
# and what it did) is kept in the folder NUMWIN_ORCA_MISSES names, if set. Fails when anything
# opened went unpresented. Not part of the test command: it runs for a minute or more, and Orca
# 48 misses some openings of the stock window as of the programs' (see the README's screen-reader
# section); Orca 43 misses none.
set -euo pipefail

here=$(dirname "$0")
source "$here/orca_session.sh"
times=${2:?usage: orca_windows.sh PROGRAM TIMES [openbox|mutter]}
orca_window_manager=${3:-openbox}
misses_folder=${NUMWIN_ORCA_MISSES:-}
[ -z "$misses_folder" ] || mkdir -p "$misses_folder"

# Moves past everything Orca has said so far.
heard_all() { heard_lines=$(speech | wc -l); }

# Whether Orca says TEXT within SECONDS, without failing the script when it does not.
heard_within() { within "$1" heard "$2"; } # SECONDS TEXT

# Notes a miss, keeping the lines of Orca's log since LINE.
missed() { # WHAT LINE
    echo "MISS $1 (run $run): ${not_yet:-}"
    [ -z "$misses_folder" ] ||
        tail -n +"$2" "$orca_log" >"$misses_folder/$name-$orca_window_manager-$run-${1// /_}.log"
}

# The program's first window, from the moment it shows (start_program's other waits would let
# Orca speak first, and the wait here would begin late).
start_unwaited() {
    LC_ALL=ru_RU.UTF-8 XDG_RUNTIME_DIR=$work "$program" 2>"$work/stderr" &
    app=$!
    wait_for "a window of $name to show" 30 window_shown
}

case $name in
sumtable) wrong=(ctrl+a a b c) button="Выполнить!" message="'abc' is not a valid floating point value." ;;
rowsort) wrong=(ctrl+a x) button="Построить" message="'x' is not a valid integer value." ;;
quadcheck) wrong=() button='' ;;
# The same window and box from stock Qt widgets alone (tests/programs/stock_window.cpp).
stock_window) wrong=() button="Press" message="A stock message." ;;
*) fail "no window to open in $name" ;;
esac

start_orca
windows=0 boxes=0 tried_boxes=0
for ((run = 1; run <= times; run++)); do
    heard_all
    log_from=$(($(wc -l <"$orca_log") + 1))
    start_unwaited
    title=$(xdotool getwindowname "$window")
    if heard_within 10 "$title"; then
        windows=$((windows + 1))
    else
        missed "window" "$log_from"
    fi
    if [ -n "$button" ]; then
        wait_for "$name to show on the accessibility bus" 30 on_accessibility_bus
        give_keyboard
        [ ${#wrong[@]} = 0 ] || keys "${wrong[@]}"
        tab_to "$button"
        heard_all
        log_from=$(($(wc -l <"$orca_log") + 1))
        tried_boxes=$((tried_boxes + 1))
        keys space
        if heard_within 10 alert && heard_within 10 "$message"; then
            boxes=$((boxes + 1))
        else
            missed "error box" "$log_from"
        fi
        keys Return
    fi
    kill "$app"
    wait "$app" 2>/dev/null || true
    app=''
done
echo "$name under $orca_window_manager, Orca $(orca --version 2>/dev/null | grep -o "[0-9][0-9.]*" | head -n 1):" \
    "window presented $windows of $times${button:+, error box presented $boxes of $tried_boxes}"
[ "$windows" = "$times" ] && [ "$boxes" = "$tried_boxes" ] || exit 1
