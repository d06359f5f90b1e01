# Sourced by the scripts that run a real program, the program's path their first argument. Sets
# program, name (its file name), work (a scratch folder, unless the caller made one) and fail
# (reports and exits); the functions here set xvfb, DISPLAY, window_manager, app, window, left,
# top, width and height. On exit the program, the window manager, the buses and Xvfb stop; a
# script that fails first prints the last lines of the logs it kept in work (the program's
# standard error, stderr, and every *.log), and then work is removed.
#
# Nothing here waits a fixed time for something to happen: wait_for polls for the state itself,
# so that a busy machine only makes a test slower, and a state that never comes fails the test
# naming what it waited for.

program=${1:-}
name=${program##*/}
work=${work:-$(mktemp -d)}
fail() {
    echo "FAIL ($name): $*" >&2
    failing=1
    exit 1
}

# The last lines of each log kept in work, most recent last (log_lines a log, 40 unless set).
show_logs() {
    local log
    for log in "$work/stderr" "$work"/*.log "$work"/bus/*.log; do
        [ -s "$log" ] || continue
        echo "--- the last lines of ${log#"$work"/}:"
        tail -n "${log_lines:-40}" "$log"
    done >&2
}

cleanup() {
    # On the way out, whatever happened: nothing here may end the script before the rest is done
    # (a process that already ended makes kill fail). A status other than 0 or 77 (skipped) is a
    # failure, which the logs may explain.
    local status=$?
    set +e
    [ "$status" = 0 ] || [ "$status" = 77 ] || failing=1
    [ -z "${failing:-}" ] || show_logs
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null
    [ -n "${window_manager:-}" ] && kill "$window_manager" 2>/dev/null
    stop_buses
    [ -n "${xsettingsd:-}" ] && kill "$xsettingsd" 2>/dev/null
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The time in milliseconds (bash writes the seconds' fraction after the locale's decimal sign).
now_ms() { echo $((${EPOCHREALTIME/[.,]/} / 1000)); }

# within SECONDS COMMAND...: runs COMMAND until it succeeds, a tenth of a second apart, and says
# whether it did within SECONDS. COMMAND runs in this shell, so it may set variables for the
# caller: it may leave in not_yet what it saw last, and in last_look what it compares its next
# look with (both start empty).
within() {
    local deadline=$(($(now_ms) + $1 * 1000))
    shift
    not_yet='' last_look=''
    until "$@"; do
        [ "$(now_ms)" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# wait_for DESCRIPTION SECONDS COMMAND...: within's wait, failing the test if COMMAND has not
# succeeded within SECONDS: "waited SECONDS s for DESCRIPTION", and what not_yet says.
wait_for() {
    local what=$1 seconds=$2
    shift 2
    within "$seconds" "$@" || fail "waited $seconds s for $what${not_yet:+; $not_yet}"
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
# same as at the last look. (A program still starting is running, or waiting for the disk.) A
# guess, which a program blocked in its start passes: a check that can see a positive sign (a
# window, the program on the accessibility bus) waits for that instead.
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

# Stops each process given and waits until it has ended.
stop_and_wait() { # PID...
    local pid
    for pid in "$@"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

# Stops the buses that start_accessibility_bus started.
stop_buses() {
    # shellcheck disable=SC2086
    stop_and_wait ${bus_launcher:-} ${session_bus:-}
    bus_launcher='' session_bus=''
}

# Stops the program, the window manager, the buses (the accessibility bus serves one display),
# xsettingsd and Xvfb, and waits until they have ended: the next start_xvfb and start_program
# begin anew.
stop_display() {
    # shellcheck disable=SC2086
    stop_and_wait ${app:-} ${window_manager:-}
    stop_buses
    # shellcheck disable=SC2086
    stop_and_wait ${xsettingsd:-} ${xvfb:-}
    app='' window_manager='' xsettingsd='' xvfb=''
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
# empty screen, one colour), and at the same place a picture seen at one of the last two looks.
# The focused field's caret blinks, so a window that is done may alternate between two pictures,
# and on a starved machine each look may catch the other phase; a window still being drawn does
# not come back to an earlier picture.
window_drawn() { # WINDOW
    local place picture look
    place=$(xdotool getwindowgeometry "$1" 2>/dev/null | tr -s '\n ' ' ') || return 1
    picture=$(import -window "$1" miff:- 2>/dev/null | identify -format '%# %k' - 2>/dev/null) ||
        return 1
    look="$place $picture"
    if [ "${picture#* }" != 1 ] && [ -n "${last_look:-}" ]; then
        case $'\n'$last_look$'\n' in *$'\n'"$look"$'\n'*) return 0 ;; esac
    fi
    # The last two looks, one a line.
    last_look="${last_look##*$'\n'}"$'\n'"$look"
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

# Starts a D-Bus session bus of the script's own and the accessibility bus on it, and has Qt put
# the programs started after it there (Qt's bridge starts on its own only once a screen reader
# is on): the scripts find controls by their accessible names. The accessibility bus's socket
# goes under XDG_RUNTIME_DIR, which is the script's own too. Nothing is started where the
# caller has an accessibility bus of its own already (bus_launcher set).
start_accessibility_bus() {
    [ -z "${bus_launcher:-}" ] || return 0
    mkdir -p "$work/bus"
    # Gone first, as in start_xvfb: the background shell empties the file only once it runs, and
    # until then a second session would read the address of the first one's bus, ended.
    rm -f "$work/bus/address"
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus/address" \
        2>"$work/bus/dbus.log" &
    session_bus=$!
    wait_for "the D-Bus session bus to start" 20 test -s "$work/bus/address"
    # dbus-daemon prints its address once it listens: the launcher may connect at once.
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus/address")
    export DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    XDG_RUNTIME_DIR=$work/bus /usr/libexec/at-spi-bus-launcher --launch-immediately \
        >"$work/bus/launcher.log" 2>&1 &
    bus_launcher=$!
    wait_for "the accessibility bus to start" 20 accessibility_bus_up
}
# Asked without starting it: the session bus would start an accessibility bus of its own for a
# call to it, with its socket in the user's shared folder.
accessibility_bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' &&
        return 0
    running "$bus_launcher" || not_yet="at-spi-bus-launcher ended"
    return 1
}

# Whether the program is on the accessibility bus with its window: it has got through its start.
on_accessibility_bus() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/desktop_look.py" "$name" window >/dev/null 2>&1
}

# Starts a program under a comma locale (in which sumtable's starting "0,1" reads as a number)
# on the session's accessibility bus, and waits until its window shows, drawn, and the program
# is on the bus.
start_program() {
    start_accessibility_bus
    LC_ALL=ru_RU.UTF-8 XDG_RUNTIME_DIR=$work "$1" 2>"$work/stderr" &
    app=$!
    wait_for "a window of $name to show" 30 window_shown
    wait_for "the window of $name to be drawn" 30 window_drawn "$window"
    wait_for "$name to show on the accessibility bus" 30 on_accessibility_bus
    window_place "$window"
}
