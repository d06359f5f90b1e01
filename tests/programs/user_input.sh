# Sourced after x_session.sh (or wayland_session.sh): what a user does to a running program, and
# how a script reads back what the program made of it. Each step waits for the state it needs;
# none depends on how fast the machine is.
#
# Keys (X11; a session of another kind defines its own keys before it calls the steps below):
#   keys KEY...                  presses keys by xdotool's names (Tab, space, ctrl+v), once the
#                                window has the keyboard
#   has_keyboard                 whether $window has the keyboard: the X server's focus and, under
#                                a window manager, its _NET_ACTIVE_WINDOW
#   give_keyboard                gives $window the keyboard and waits until it has it
# Mouse (X11):
#   click BUTTON X,Y,W,H         one press and release of BUTTON (1 left, 2 middle, 3 right) inside
#                                the rectangle on the screen, at a spot that no press of the last
#                                double-click interval is near, so that it can never make a double
#                                click; it waits the interval out where the rectangle has no such
#                                spot
#   click_control BUTTON ROLE NAME   click inside the control found by place_of
# Controls, by accessible name and role through AT-SPI (the session's accessibility bus):
#   place_of ROLE NAME           sets place to the control's rectangle on the screen, X,Y,W,H, and
#                                inside to it in the window's client area (ROLE as AT-SPI names
#                                it, a space as _: push_button, text, table)
#   cell_place TABLE ROW COLUMN  sets place to that cell's rectangle (from 0, headers left out)
#   focused_control              sets focused to "ROLE NAME" of the control with the focus (a cell:
#                                its table)
#   tab_to NAME                  presses Tab until the control with the focus is NAME, each Tab
#                                once the last one has moved the focus; fails after a round
# Selections, with xclip on X11 and wl-copy/wl-paste on Wayland (chosen by the session's
# display; a session that has another way replaces put_on_selection and selection_to):
#   put_on_selection SEL FILE    offers the file's bytes as SEL (primary or clipboard)
#   selection_to SEL FILE        writes what SEL holds into FILE
#   selection_holds SEL FILE     whether SEL holds exactly the file's bytes
#   offer SEL FILE               put_on_selection, then waits until SEL holds them
#   copy_with FILE KEYS...       leaves in FILE what the program copies when KEYS are pressed: a
#                                marker is offered on the clipboard first, so that the copy is
#                                told from what was there before, and once it has arrived the
#                                program has handled every key and click sent before

here_input=$(dirname "${BASH_SOURCE[0]}")
printf 'not pasted: what the program copies replaces this' >"$work/marker"

# --- Keys ----------------------------------------------------------------------------------

has_keyboard() {
    local focus active
    focus=$(xdotool getwindowfocus 2>/dev/null) || focus=none
    if [ "$focus" != "$window" ]; then
        not_yet="the keyboard is with window $focus"
        return 1
    fi
    [ -n "${window_manager:-}" ] || return 0
    active=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null)
    active=${active##* }
    [[ $active =~ ^0x[0-9a-fA-F]+$ ]] && [ "$((active))" = "$window" ] && return 0
    not_yet="the window manager's active window is $active"
    return 1
}

give_keyboard() {
    if [ -n "${window_manager:-}" ]; then
        xdotool windowactivate "$window"
    else
        xdotool windowfocus "$window"
    fi
    wait_for "the window of $name to have the keyboard" 10 has_keyboard
}

if ! declare -F keys >/dev/null; then
    keys() { # KEY...
        wait_for "the window of $name to have the keyboard before «$*»" 10 has_keyboard
        xdotool key "$@"
    }
fi

# --- The mouse -----------------------------------------------------------------------------

# Reads, once for each display, how close in time and place two presses make a double click: as
# a Qt program there takes it (NUMWIN_DOUBLE_CLICK_HINTS names double_click_hints, which asks Qt),
# and where none can be asked, from the desktop's XSETTINGS; never less than Qt's own 400 ms and
# 5 pixels, what Qt takes where the desktop says nothing.
double_click_settings() {
    [ "${double_click_display:-}" != "$DISPLAY" ] || return 0
    local key value said
    double_click_ms=400 double_click_px=5
    if [ -n "${NUMWIN_DOUBLE_CLICK_HINTS:-}" ]; then
        said=$(XDG_RUNTIME_DIR=$work ASAN_OPTIONS=detect_leaks=0 timeout 20 "$NUMWIN_DOUBLE_CLICK_HINTS" 2>>"$work/hints.log") ||
            fail "cannot ask Qt what makes a double click: $(tail -n 3 "$work/hints.log")"
        read -r key value <<<"$said"
        ((key > double_click_ms)) && double_click_ms=$key
        ((value > double_click_px)) && double_click_px=$value
    else
        while read -r key value || [ -n "$key" ]; do
            case $key in
            Net/DoubleClickTime) ((value > double_click_ms)) && double_click_ms=$value ;;
            Net/DoubleClickDistance) ((value > double_click_px)) && double_click_px=$value ;;
            esac
        done < <(timeout 10 dump_xsettings 2>/dev/null || true)
    fi
    double_click_display=$DISPLAY
    recent_presses=()
}

# The presses of the last double-click interval, "X Y MS" each: MS is a time after the X server
# had taken the press, so that a press sent more than the interval later is later by the X
# server's clock too.
recent_presses=()
forget_old_presses() {
    local press kept=() now
    now=$(now_ms)
    for press in "${recent_presses[@]}"; do
        ((now - ${press##* } <= double_click_ms + 50)) && kept+=("$press")
    done
    recent_presses=("${kept[@]}")
}
# Whether no press of the last interval is near X,Y: a spot a double click cannot reach from
# any of them (twice Qt's distance, for a scaled screen).
clear_of_presses() { # X Y
    local press px py reach=$((2 * double_click_px))
    forget_old_presses
    for press in "${recent_presses[@]}"; do
        read -r px py _ <<<"$press"
        if ((px - $1 <= reach && $1 - px <= reach && py - $2 <= reach && $2 - py <= reach)); then
            not_yet="a press at $px,$py is ${double_click_ms} ms old at most"
            return 1
        fi
    done
}

click() { # BUTTON X,Y,W,H
    local button=$1 x y w h step spot spots=()
    IFS=',' read -r x y w h <<<"$2"
    double_click_settings
    step=$((2 * double_click_px + 1))
    # The middle first, then spots a step and two steps away across and down, inside the
    # rectangle by a pixel.
    local cx=$((x + w / 2)) cy=$((y + h / 2)) dx dy
    for dx in 0 "$step" "-$step" $((2 * step)) $((-2 * step)); do
        for dy in 0 "$step" "-$step"; do
            ((cx + dx > x && cx + dx < x + w - 1 && cy + dy > y && cy + dy < y + h - 1)) &&
                spots+=("$((cx + dx)) $((cy + dy))")
        done
    done
    spot="$cx $cy"
    for candidate in "${spots[@]}"; do
        # shellcheck disable=SC2086
        if clear_of_presses $candidate; then
            spot=$candidate
            break
        fi
    done
    # shellcheck disable=SC2086
    wait_for "the double-click interval ($double_click_ms ms) to pass since the last press near $spot" \
        $((double_click_ms / 1000 + 10)) clear_of_presses $spot
    # The pointer's place asked for after the press, on the same connection, is answered only
    # once the X server has taken the press.
    # shellcheck disable=SC2086
    xdotool mousemove $spot click "$button" getmouselocation >/dev/null
    recent_presses+=("$spot $(now_ms)")
}

click_control() { # BUTTON ROLE NAME
    place_of "$2" "$3"
    click "$1" "$place"
}

# --- Controls through AT-SPI ---------------------------------------------------------------

look() { /usr/bin/python3 "$here_input/desktop_look.py" "$name" "$@"; }

found_place() { # ASK...
    local what rest x y w h
    place='' inside=''
    while read -r what rest; do
        read -r x y w h <<<"$rest"
        case $what in
        place) place=$x,$y,$w,$h ;;
        inside) inside=$x,$y,$w,$h ;;
        esac
    done < <(look "$@" 2>"$work/look.err")
    [ -n "$place" ] && return 0
    not_yet=$(head -c 200 "$work/look.err")
    return 1
}
place_of() { # ROLE NAME
    wait_for "a control «$2» ($1) on the accessibility bus" 10 found_place place "$1" "$2"
}
cell_place() { # TABLE ROW COLUMN
    wait_for "cell $2,$3 of «$1» on the accessibility bus" 10 found_place cell "$1" "$2" "$3"
}

focus_read() {
    local what rest
    focused=''
    while read -r what rest; do
        [ "$what" = focused ] && focused=$rest
    done < <(look focused 2>/dev/null)
    [ -n "$focused" ] || not_yet="no control has the focus"
    [ -n "$focused" ]
}
focused_control() { wait_for "a control of $name to have the focus" 10 focus_read; }
focus_moved_from() { # FOCUSED
    focus_read && [ "$focused" != "$1" ] && return 0
    not_yet="the focus is on ${focused:-nothing}"
    return 1
}

tab_to() { # NAME
    local first went
    # A window that takes the keyboard only with a first key (on sway, wtype's keyboard comes
    # with its key) shows no focus before: there the first Tab gives it.
    if ! focus_read; then
        keys Tab
        focused_control
    fi
    first=$focused went=$focused
    until [ "${focused#* }" = "$1" ]; do
        keys Tab
        wait_for "Tab to move the focus from «$focused» (on the way to «$1»)" 10 \
            focus_moved_from "$focused"
        went+=" → $focused"
        [ "$focused" != "$first" ] || fail "Tab came round without reaching «$1»: $went"
    done
}

# --- Selections ----------------------------------------------------------------------------

on_wayland() { [ -n "${WAYLAND_DISPLAY:-}" ] && [ -z "${DISPLAY:-}" ]; }

if ! declare -F put_on_selection >/dev/null; then
    put_on_selection() { # primary|clipboard FILE
        if on_wayland; then
            # wl-copy stays to serve the selection until the compositor goes, and then says so.
            if [ "$1" = primary ]; then wl-copy -p <"$2" 2>/dev/null; else wl-copy <"$2" 2>/dev/null; fi
        else
            xclip -selection "$1" -i "$2"
        fi
    }
fi
if ! declare -F selection_to >/dev/null; then
    selection_to() { # primary|clipboard FILE
        if on_wayland; then
            if [ "$1" = primary ]; then
                timeout 10 wl-paste -n -p >"$2" 2>/dev/null
            else
                timeout 10 wl-paste -n >"$2" 2>/dev/null
            fi
        else
            timeout 10 xclip -o -selection "$1" >"$2" 2>/dev/null
        fi
    }
fi

selection_holds() { selection_to "$1" "$work/selection" && cmp -s "$work/selection" "$2"; } # SEL FILE

offer() { # primary|clipboard FILE
    put_on_selection "$1" "$2"
    wait_for "the $1 selection to hold ${2##*/}" 10 selection_holds "$1" "$2"
}

# Whether the clipboard holds something other than the marker: what the program copied.
copied() { selection_to clipboard "$work/got" && ! cmp -s "$work/got" "$work/marker"; }

copy_with() { # FILE KEYS...
    local file=$1
    shift
    offer clipboard "$work/marker"
    keys "$@"
    wait_for "$name to copy (keys $*; nothing selected copies nothing)" 10 copied
    [ "$file" = "$work/got" ] || mv "$work/got" "$file"
}
