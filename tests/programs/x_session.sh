# Sourced by the scripts that run a real program, the program's path their first argument. Sets
# program, name (its file name), work (a scratch folder, unless the caller made one) and fail
# (reports and exits); the functions here set xvfb, DISPLAY, window_manager, app, window, left,
# top, width and height. On exit the program, the window manager and Xvfb stop and work is
# removed.
#
# Nothing here waits a fixed time for something to happen: wait_for polls for the state itself,
# so that a busy machine only makes a test slower, and a state that never comes fails the test
# naming what it waited for.

program=${1:-}
name=${program##*/}
work=${work:-$(mktemp -d)}
fail() {
    echo "FAIL ($name): $*" >&2
    exit 1
}

cleanup() {
    # On the way out, whatever happened: nothing here may end the script before the rest is done
    # (a process that already ended makes kill fail).
    set +e
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null
    [ -n "${window_manager:-}" ] && kill "$window_manager" 2>/dev/null
    [ -n "${xsettingsd:-}" ] && kill "$xsettingsd" 2>/dev/null
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The time in milliseconds (bash writes the seconds' fraction after the locale's decimal sign).
now_ms() { echo $((${EPOCHREALTIME/[.,]/} / 1000)); }

# wait_for DESCRIPTION SECONDS COMMAND...: runs COMMAND until it succeeds, a tenth of a second
# apart, and fails the test if it has not within SECONDS: "waited SECONDS s for DESCRIPTION".
# COMMAND runs in this shell, so it may set variables for the caller: it may leave in not_yet
# what it saw last, which the failure then adds, and in last_look what it compares its next look
# with (both start empty).
wait_for() {
    local what=$1 seconds=$2
    shift 2
    local deadline=$(($(now_ms) + seconds * 1000))
    not_yet='' last_look=''
    until "$@"; do
        [ "$(now_ms)" -lt "$deadline" ] || fail "waited $seconds s for $what${not_yet:+; $not_yet}"
        sleep 0.1
    done
}

# Process PID's state (R running, S asleep, D waiting for the disk, Z ended, ...) and the user
# and system CPU time it has used, or nothing once it is gone.
process_look() { # PID
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    # The fields after the command's name, which may hold spaces: the state, and 11 and 12
    # places after it the two CPU times.
    read -ra stat <<<"${stat##*) }"
    echo "${stat[0]} ${stat[11]} ${stat[12]}"
}

# Whether process PID is still running (a child that ended stays a zombie until waited for).
running() { # PID
    local look
    look=$(process_look "$1")
    [ -n "$look" ] && [ "${look%% *}" != Z ]
}
ended() { ! running "$1"; } # PID

# Whether process PID has ended, or waits for input: asleep, with the CPU time it has used the
# same as at the last look. (A program still starting is running, or waiting for the disk.)
ended_or_waiting() { # PID
    local look
    look=$(process_look "$1")
    [ -n "$look" ] && [ "${look%% *}" != Z ] || return 0
    [ "${look%% *}" = S ] && [ "$look" = "${last_look:-}" ] && return 0
    last_look=$look
    return 1
}

# How many pixels differ between two pictures of the same size. ImageMagick 6 prints the count
# alone, ImageMagick 7 (Debian after 13) the count and its share, "12500.8 (0.0664648)".
differing_pixels() { # FILE FILE
    local said
    said=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    said=${said%% *}
    [[ $said =~ ^[0-9]+(\.[0-9]+)?$ ]] || fail "cannot compare $1 with $2: $said"
    # Rounded up, so that any difference counts.
    awk -v n="$said" 'BEGIN { print (n == int(n)) ? n : int(n) + 1 }'
}

# Starts a private Xvfb with a screen of WIDTHxHEIGHT pixels (1280x800 unless given) and points
# DISPLAY at it. An X server resets whenever its last client leaves, and a client that connects
# meanwhile cannot open the display: with a wait's short-lived xprop or xdotool as the only
# client, a window manager or program starting then would fail now and again. Hence -noreset.
start_xvfb() { # [WIDTHxHEIGHT]
    # Gone first: a second Xvfb's number must not be mistaken for the first's, still in the file
    # until the new one's shell has emptied it.
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "${1:-1280x800}x24" -nolisten tcp -noreset 3>"$work/display" \
        >/dev/null 2>&1 &
    xvfb=$!
    wait_for "Xvfb to start" 20 test -s "$work/display"
    export DISPLAY=":$(cat "$work/display")"
    [ -z "${NUMWIN_DOUBLE_CLICK_MS:-}" ] || start_xsettingsd
}

# NUMWIN_DOUBLE_CLICK_MS=N: xsettingsd tells the programs on the display, through XSETTINGS, that
# the desktop's double-click interval is N ms (scripts/check_speeds.sh; Debian 13's Qt reads it
# there, Debian 12's is told otherwise). Serving before any program starts, it ends with its
# display.
xsettings_owned() {
    grep -qs "Took ownership of selection" "$work/xsettingsd.log" && return 0
    running "$xsettingsd" || not_yet="xsettingsd ended: $(head -c 300 "$work/xsettingsd.log")"
    return 1
}
start_xsettingsd() {
    echo "Net/DoubleClickTime $NUMWIN_DOUBLE_CLICK_MS" >"$work/xsettingsd.conf"
    rm -f "$work/xsettingsd.log"
    xsettingsd -c "$work/xsettingsd.conf" >"$work/xsettingsd.log" 2>&1 &
    xsettingsd=$!
    wait_for "xsettingsd to own the display's settings" 10 xsettings_owned
}

# Sets left and top to the place of the window's client area on the screen, width and height to
# its size, read from xwininfo's lines (xdotool adds a window manager's frame to the place).
window_place() { # WINDOW
    local key value
    left='' top='' width='' height=''
    while IFS=':' read -r key value; do
        case $key in
        *"Absolute upper-left X") left=${value// /} ;;
        *"Absolute upper-left Y") top=${value// /} ;;
        *Width) width=${value// /} ;;
        *Height) height=${value// /} ;;
        esac
    done < <(xwininfo -id "$1")
    [[ $left =~ ^-?[0-9]+$ && $top =~ ^-?[0-9]+$ ]] || fail "cannot read where window $1 is"
}

# The first visible window of the program: sets window.
window_shown() {
    window=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | head -n 1)
    [ -n "$window" ]
}

# Whether the window is drawn and done: more than one colour (a window not yet drawn shows the
# empty screen, one colour), and the same picture at the same place as at the last look.
window_drawn() { # WINDOW
    local place picture
    place=$(xdotool getwindowgeometry "$1" 2>/dev/null | tr -s '\n ' ' ') || return 1
    picture=$(import -window "$1" miff:- 2>/dev/null | identify -format '%# %k' - 2>/dev/null) ||
        return 1
    [ "${picture#* }" != 1 ] && [ "$place $picture" = "${last_look:-}" ] && return 0
    last_look="$place $picture"
    return 1
}

managed() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    running "$window_manager" || not_yet="openbox ended: $(head -c 300 "$work/openbox.log")"
    return 1
}

# Starts openbox, a window manager that frames the windows, and waits until it manages the screen.
start_openbox() {
    openbox >"$work/openbox.log" 2>&1 &
    window_manager=$!
    wait_for "openbox to manage the screen" 20 managed
}

# Starts a program under a comma locale (in which sumtable's starting "0,1" reads as a number)
# and waits until its window shows, drawn.
start_program() {
    LC_ALL=ru_RU.UTF-8 XDG_RUNTIME_DIR=$work "$1" 2>"$work/stderr" &
    app=$!
    wait_for "a window of $name to show" 30 window_shown
    wait_for "the window of $name to be drawn" 30 window_drawn "$window"
    window_place "$window"
}
