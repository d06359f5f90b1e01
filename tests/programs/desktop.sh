#!/usr/bin/env bash
# Uses a program from the keyboard alone in one kind of desktop session, as its user does there,
# and checks what the user sees:
#
# - refused pastes (Ctrl+V of two lines into a field, of 40,000 characters into a grid cell): a
#   notice next to the control, inside the window, over none of the control, on show at once
#   and still a second later; the control's text stays as it was;
# - a press: Tab to the program's main button, Space, and its result on the screen (the checks of
#   buttons.sh, in the window's client area);
# - under openbox, where the window opens: its frame where the layout puts it on a screen it
#   fits, moved the least that makes it fit on a smaller one;
# - on sway and mutter, the end when the compositor goes: one line on standard error and a
#   status other than 0.
#
#   desktop.sh PROGRAM SESSION
#
# SESSION is x11 (Xvfb alone), openbox (Xvfb under openbox), sway, mutter (GNOME's compositor;
# read through AT-SPI, as it gives no screenshots when headless), weston or kwin (which take no
# input from outside: there, only that the program starts natively and draws its window).
set -euo pipefail

session=${2:-}
here=$(dirname "$0")
case $session in
mutter | kwin)
    if [ -z "${NUMWIN_PRIVATE_BUS:-}" ]; then
        exec env NUMWIN_PRIVATE_BUS=1 dbus-run-session -- bash "$0" "$@"
    fi
    ;;
esac
case $session in
x11 | openbox) source "$here/x_session.sh" ;;
sway | mutter | weston | kwin) source "$here/wayland_session.sh" ;;
*)
    echo "usage: desktop.sh PROGRAM x11|openbox|sway|mutter|weston|kwin" >&2
    exit 2
    ;;
esac
source "$here/screen_look.sh"
source "$here/user_input.sh"
source "$here/buttons.sh"
# The notices in the language of the program's Russian locale.
unset LANGUAGE

# The refusals, one a line: the control's role and accessible name, which Tab leads to, the keys
# that ready it once it has the focus (a field gets a text of its own), what is pasted there,
# and the keys that copy what it holds. Then Tab leads to the program's main button (buttons.sh).
case $name in
quadcheck) refusals=("text;X1;7;two_lines;ctrl+a ctrl+c") ;;
rowsort)
    refusals=("text;N=;-;two_lines;ctrl+a ctrl+c"
        "table;Заданная матрица N*M;-;too_long;ctrl+c")
    ;;
sumtable) refusals=("text;Xn=;-;two_lines;ctrl+a ctrl+c") ;;
*) fail "no refusals listed for $name" ;;
esac
# Where each window's frame opens when the screen has room, and a screen too small for it.
declare -A layout_place=([quadcheck]=261,156 [rowsort]=342,187 [sumtable]=673,230)
declare -A small_screen=([quadcheck]=800x600 [rowsort]=800x600 [sumtable]=1024x600)

printf '1\n2' >"$work/two_lines"
head -c 40000 /dev/zero | tr '\0' 7 >"$work/too_long"
declare -A notice_text=(
    [two_lines]="Не вставлено: поле вмещает одну строку."
    [too_long]="Не вставлено: текст стал бы длиннее 32767 символов."
)

# --- Each session's keys, clipboard and screen ----------------------------------------------

# keys KEY...: presses keys one after another (xdotool's names: Tab, space, ctrl+v); on X11
# user_input.sh's. offered FILE: puts the file's bytes on the clipboard, as another program
# does, and waits until it holds them.
case $session in
sway)
    # A virtual keyboard kept for the whole session (start_sway_keyboard), so that the program
    # keeps the keyboard and its focused control between runs of wtype; each run's own keyboard
    # gets its keymap to the program before its first key, as the seat has one already. Key
    # repeat is off in the session (start_sway): a starved program that took a key's release
    # late would otherwise repeat the key itself. After each run every key pressed must have
    # reached the program, which names a lost key where it happens.
    keys() {
        local key arguments=() before
        for key in "$@"; do
            if [[ $key == *+* ]]; then
                arguments+=(-M "${key%+*}" -k "${key##*+}" -m "${key%+*}")
            else
                arguments+=(-k "$key")
            fi
        done
        before=$(key_presses)
        wtype "${arguments[@]}"
        wait_for "the program to take the $# key presses of «$*»" 10 presses_since "$before" $#
    }
    # The key presses the program has been sent on its keyboards, as its Wayland log shows them
    # (a chord's modifiers come as a state, not as presses).
    key_presses() { protocol_log | grep -a -c -E 'wl_keyboard[@#][0-9]+\.key\([0-9]+, [0-9]+, [0-9]+, 1\)' || true; }
    presses_since() { # BEFORE COUNT
        local now
        now=$(key_presses)
        [ $((now - $1)) -ge "$2" ] && return 0
        not_yet="it has taken $((now - $1))"
        return 1
    }
    shoot() { grim -g "$left,$top ${width}x$height" -t ppm "$1"; }
    ;;
mutter)
    # Both through mutter_keys.py, as a remote desktop client: a Wayland client of mutter's own
    # (wl-copy) would take the keyboard focus from the program to set the clipboard.
    to_key_presser() { # LINE
        echo "$1" >&"$key_presser_in"
        lines_sent=$((lines_sent + 1))
        wait_for "mutter to take «${1:0:60}»" 10 key_presser_done
    }
    key_presser_done() { [ "$(grep -c done "$work/key_presser.done")" -ge "$lines_sent" ]; }
    keys() {
        wait_for "mutter to give the program the keyboard" 10 keyboard_entered
        to_key_presser "$*"
    }
    offered() { to_key_presser "clipboard $1"; } # FILE
    ;;
esac
[ "$session" = mutter ] || offered() { offer clipboard "$1"; } # FILE

# Waits until a second has passed since the time given (in milliseconds): a fixed time, as what
# is checked is that a notice lasts.
a_second_after() { # MS
    local left_ms=$((1000 - ($(now_ms) - $1)))
    [ $left_ms -le 0 ] || sleep "$((left_ms / 1000)).$(printf %03d $((left_ms % 1000)))"
}

# Whether the refusal shows: a notice beside the control, which looks as before the paste.
refusal_on_screen() { # CONTROL
    notice_on_screen "$work/pasted.ppm" "$1" &&
        control_as_before "$work/pasted.ppm" "$work/notice.ppm" "$1"
}
# Whether the same notice shows, at the same place, as when first seen.
same_notice_on_screen() { # CONTROL NOTICE
    refusal_on_screen "$1" || return 1
    changed_box "$work/notice_first.ppm" "$work/notice.ppm" "$2"
    [ "$notice" = "$2" ] && [ -z "$box" ] && return 0
    not_yet="the notice is at ${notice:-no place}${box:+, changed at $box}"
    return 1
}

refused_on_screen() { # CONTROL FILE COPY_KEYS WHAT
    local control=$1 file=$2 shown_ms pasted_at first
    local -a copy_keys
    read -ra copy_keys <<<"$3"
    copy_with "$work/held_before" "${copy_keys[@]}"
    offered "$work/$file"
    wait_for "the window to settle before the paste" 10 screen_settled "$work/pasted.ppm" "$control"
    pasted_at=$(now_ms)
    keys ctrl+v
    wait_for "a notice of $4 beside the control at $control, the control as before" 10 \
        refusal_on_screen "$control"
    shown_ms=$((seen - pasted_at)) first=$notice
    notice_placed "$notice" "$control" "$4"
    cp "$work/notice.ppm" "$work/notice_first.ppm"
    # A notice that went cannot come back: one seen a second on is one that stayed.
    a_second_after "$seen"
    wait_for "the notice of $4 at $first still on show a second later" 5 \
        same_notice_on_screen "$control" "$first"
    copy_with "$work/held_after" "${copy_keys[@]}"
    cmp -s "$work/held_before" "$work/held_after" ||
        fail "$4 changed the control's text to '$(head -c 80 "$work/held_after")'"
    echo "the notice of $4 showed at $first, seen ${shown_ms} ms after Ctrl+V, and a second later"
}

# --- A refused paste, read through AT-SPI ------------------------------------------------------

# Reads the control, and the notice of TEXT if one shows: sets control, held and notice.
read_through_atspi() { # NAME TEXT
    local what x y w h rest
    control='' held='' notice=''
    while read -r what rest; do
        case $what in
        control) read -r x y w h <<<"$rest" && control=$x,$y,$w,$h ;;
        text) held=$rest ;;
        notice) read -r x y w h <<<"$rest" && notice=$x,$y,$w,$h ;;
        window) read -r width height <<<"$rest" ;;
        esac
    done < <(look window control "$1" notice "$2")
}
notice_told() { # NAME TEXT
    read_through_atspi "$1" "$2"
    seen=$(now_ms)
    [ -n "$notice" ] || not_yet="no label «$2» on show"
    [ -n "$notice" ]
}

# Whether the control holds the same as at the last look: the keys sent before are done.
control_settled() { # NAME TEXT
    read_through_atspi "$1" "$2"
    [ "look:$held" = "$last_look" ] && [ -n "$control" ] && return 0
    last_look=look:$held
    return 1
}

refused_through_atspi() { # NAME FILE WHAT
    local text=${notice_text[$2]} before first pasted_at
    wait_for "$1 to hold the same at two looks" 10 control_settled "$1" "$text"
    before=$held
    [ -z "$notice" ] || fail "a notice «$text» shows before the paste"
    offered "$work/$2"
    pasted_at=$(now_ms)
    keys ctrl+v
    wait_for "a notice «$text» of $3" 10 notice_told "$1" "$text"
    notice_placed "$notice" "$control" "$3"
    first=$notice
    [ "$held" = "$before" ] || fail "$3 changed the control's text to '${held:0:80}'"
    a_second_after "$seen"
    read_through_atspi "$1" "$text"
    [ "$notice" = "$first" ] || fail "the notice of $3 at $first is not on show a second later ($notice)"
    [ "$held" = "$before" ] || fail "$3 changed the control's text to '${held:0:80}'"
    echo "the notice of $3 showed at $first, read $(($(now_ms) - pasted_at - 1000)) ms after Ctrl+V, and a second later"
}

# --- The press -----------------------------------------------------------------------------

press_on_screen() {
    local press=${name}_checks[@]
    resolve_checks "${!press}"
    wait_for "the window to settle before the press" 10 screen_settled "$work/before_press.ppm"
    keys space
    wait_for "the press to show" 30 press_shown "$work/before_press.ppm" "$work/after_press.ppm" \
        "${checks[@]}"
}

# What a press leaves to read: the text box's lines, the ordered grid's cells, the shape's name.
pressed_result() {
    local result
    result=$(look result | tr '\n' '|')
    case $name in
    sumtable) [ "$(grep -o 'X=' <<<"$result" | wc -l)" = 11 ] ;;
    rowsort) [ "$(tr -cd 0-9 <<<"${result#result }" | fold -w1 | sort | tr -d '\n')" = 001223368 ] ;;
    quadcheck) [[ $result == *квадрат* ]] ;;
    esac || {
        not_yet="it reads ${result:0:120}"
        return 1
    }
}
press_through_atspi() {
    ! pressed_result || fail "the press's result is there before the press"
    keys space
    wait_for "the press's result" 30 pressed_result
}

# --- Where the window opens, under openbox --------------------------------------------------

# Whether the window's frame is at X,Y: its client area's place less the frame's edges that
# openbox reports. Sets frame to its place and size.
frame_at() { # X,Y
    local extents l r t b
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null)
    [[ $extents =~ =\ ([0-9]+),\ ([0-9]+),\ ([0-9]+),\ ([0-9]+) ]] || {
        not_yet="openbox reports no frame"
        return 1
    }
    l=${BASH_REMATCH[1]} r=${BASH_REMATCH[2]} t=${BASH_REMATCH[3]} b=${BASH_REMATCH[4]}
    window_place "$window"
    frame="$((left - l)),$((top - t)),$((width + l + r)),$((height + t + b))"
    [ "${frame%,*,*}" = "$1" ] || not_yet="the frame is at $frame"
    [ "${frame%,*,*}" = "$1" ]
}

# On a screen of SIZE, the frame's place: where the layout puts it, moved the least that makes
# the frame of the size measured fit.
fitted_place() { # SIZE
    local screen_w=${1%x*} screen_h=${1#*x} x=${layout_place[$name]%,*} y=${layout_place[$name]#*,}
    local w h
    IFS=',' read -r _ _ w h <<<"$frame"
    x=$((x + w > screen_w ? screen_w - w : x)) y=$((y + h > screen_h ? screen_h - h : y))
    echo "$((x > 0 ? x : 0)),$((y > 0 ? y : 0))"
}

placed_on() { # SIZE
    local expected
    if [ "$1" = 1280x800 ]; then
        expected=${layout_place[$name]}
    else
        expected=$(fitted_place "$1")
    fi
    wait_for "openbox to frame the window at $expected on a $1 screen" 10 frame_at "$expected"
    echo "on a $1 screen the frame opens at $frame (X,Y,W,H)"
}

# --- The session ---------------------------------------------------------------------------


# A virtual keyboard on sway's seat for the whole session, there before the program starts: a
# headless sway's seat has none of its own. wtype keeps its keyboard while it waits for text to
# type on a pipe; this script holds the pipe's other end, so the keyboard goes with the script.
start_sway_keyboard() {
    mkfifo "$work/keyboard"
    wtype - <"$work/keyboard" >"$work/wtype.log" 2>&1 &
    sway_keyboard=$!
    exec {keyboard_pipe}>"$work/keyboard"
    wait_for "sway to have wtype's virtual keyboard" 10 sway_has_keyboard
}
sway_has_keyboard() {
    swaymsg -t get_inputs | jq -e 'any(.[]; .type == "keyboard")' >/dev/null && return 0
    running "$sway_keyboard" || not_yet="wtype ended: $(tail -c 300 "$work/wtype.log")"
    return 1
}

# The place of the program's window on sway: its client area's top left corner and size, once
# it is a native (xdg_shell) window with the program's name as its application id.
sway_window() {
    local found
    found=$(swaymsg -t get_tree | jq -r --argjson pid "$app" \
        '.. | objects | select(.pid? == $pid) |
         "\(.shell) \(.app_id) \(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y) \(.window_rect.width) \(.window_rect.height)"')
    read -r shell app_id left top width height <<<"$found"
    [ "${shell:-}" = xdg_shell ] && [ "$app_id" = "$name" ] || {
        not_yet="sway shows it as '$found'"
        return 1
    }
    # The same at two looks: sway has laid the window out (its title bar above it included).
    [ "sway:$found" = "$last_look" ] && return 0
    last_look=sway:$found
    return 1
}

case $session in
x11)
    start_xvfb
    start_program "$program"
    give_keyboard
    ;;
openbox)
    start_xvfb
    start_openbox
    start_program "$program"
    placed_on 1280x800
    wait_for "openbox to give the window the keyboard focus" 10 has_keyboard
    ;;
sway)
    start_sway
    # Controls are found by their accessible names.
    start_accessibility_bus
    start_sway_keyboard
    trap 'status=$?; stop_buses; stop_wayland_session "$status" $sway_keyboard' EXIT
    start_wayland_program
    wait_for "sway to show the program as a native window named $name" 10 sway_window
    wait_for "sway to give the program the keyboard" 10 keyboard_entered
    ;;
mutter)
    start_mutter
    # The accessibility bus's socket goes under XDG_RUNTIME_DIR, or ~/.cache when none is set,
    # the same path for every session of the user: one of its own keeps two of them apart.
    XDG_RUNTIME_DIR=$(mktemp -d -p "$work") \
        /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    bus_launcher=$!
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_wayland_program
    mkfifo "$work/key_presser"
    /usr/bin/python3 "$here/mutter_keys.py" <"$work/key_presser" >"$work/key_presser.done" &
    key_presser=$!
    trap 'stop_wayland_session $? $bus_launcher $key_presser' EXIT
    exec {key_presser_in}>"$work/key_presser"
    lines_sent=0
    # A remote desktop session's keyboard is made with its first key, and only then does mutter
    # give the program a keyboard: that key is lost. A Shift, which types nothing, makes it; the
    # keys proper wait for the program to have the keyboard.
    to_key_presser shift
    ;;
weston | kwin)
    "start_$session"
    start_wayland_program
    running "$app" || fail "the program ended"
    echo "OK ($name): on $session a native Wayland window named $name, drawn"
    exit 0
    ;;
esac

for refusal in "${refusals[@]}"; do
    IFS=';' read -r role control_name ready file copy_keys <<<"$refusal"
    tab_to "$control_name"
    [ "$ready" = - ] || keys $ready
    place_of "$role" "$control_name"
    control=$inside
    what="the paste of ${file//_/ } into $control_name"
    if [ "$session" = mutter ]; then
        refused_through_atspi "$control_name" "$file" "$what"
    else
        refused_on_screen "$control" "$file" "$copy_keys" "$what"
    fi
done

main_button=${name}_press
tab_to "${!main_button}"
if [ "$session" = mutter ]; then
    press_through_atspi
else
    press_on_screen
fi
echo "the press from the keyboard showed its result"

case $session in
openbox)
    # Again on a screen too small for the window where its layout puts it.
    stop_display
    start_xvfb "${small_screen[$name]}"
    start_openbox
    start_program "$program"
    placed_on "${small_screen[$name]}"
    ;;
sway | mutter)
    # The compositor goes: the program says so in one line and ends with a status other than 0.
    # (What Qt said before about the compositor's events does not count.)
    said_before=$(own_stderr | wc -l)
    kill "$compositor"
    wait_for "the program to end after the compositor" 20 ended "$app"
    status=0
    wait "$app" || status=$?
    app=''
    # Each run of wtype makes a keyboard and takes it away, which Qt finds odd and says so. Qt's
    # Wayland platform may find the connection broken on two threads at once and say so twice.
    said=$(own_stderr | tail -n +$((said_before + 1)) |
        grep -v '^qt.qpa.wayland: Ignoring unexpected wl_keyboard.leave event' | uniq || true)
    [ "$status" != 0 ] || fail "the program ended with status 0 after the compositor"
    [ "$(wc -l <<<"$said")" = 1 ] && [ -n "$said" ] ||
        fail "the program said on standard error: $(cat -A <<<"$said")"
    echo "with the compositor gone it said «$said» and ended with status $status"
    ;;
esac
echo "OK ($name): on $session from the keyboard, the press and the refusals show as they must"
