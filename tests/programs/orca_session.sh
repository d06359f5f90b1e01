# Sourced by the scripts that listen to a program through Orca, the program's path their first
# argument. Adds to x_session.sh and user_input.sh: start_orca (Xvfb, openbox or mutter, a D-Bus
# session with the accessibility bus, Orca), start_orca_session (that, then the program, with the
# keyboard in its window) and the steps keys, paste, said, tab_to_said and error_box_says. Orca's words are read from its
# debug log, in which each thing it says is a line "SPEECH OUTPUT: '...'"; said waits for the next
# such line holding a text.
#
# Orca runs once for a user: at its start it looks for another process named orca of the same
# user (pgrep -u UID -x orca, in Orca 43 and 48 alike) and ends if it finds one. Each Orca here
# runs in a PID namespace of its own (and a user namespace, which lets any user make one), where
# it sees only itself: other checks' Orcas, and the user's own, neither stop it nor are stopped
# by it. Its home, settings and runtime folder are its own too.

source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

# The status that tells ctest the check was skipped: this machine makes no namespaces for this
# user (user.max_user_namespaces is 0, or a security module refuses them), so Orca would meet the
# user's other Orcas. With CI=true the check fails instead.
readonly skipped=77
# Orca's whole debug log; what it said goes to speech.log after a failure, for x_session.sh to show.
orca_log=$work/orca-debug.txt
heard_lines=0 # the lines of the log that said has looked past

# On exit, with the script's status, and the processes of its own that the script started.
stop_orca_session() { # [STATUS [PID...]]
    local status=${1:-$?}
    # On the way out, whatever happened: nothing here may end the script before the rest is done.
    set +e
    [ $# = 0 ] || shift
    [ $# = 0 ] || kill "$@" 2>/dev/null
    [ "$status" = 0 ] || [ "$status" = $skipped ] || speech >"$work/speech.log"
    # script, which gave Orca its terminal, ends once the namespace's first process, unshare's
    # child, has ended; killing that ends every process in the namespace.
    if [ -n "${orca:-}" ]; then
        pkill -P "$orca" 2>/dev/null
        kill "$orca" 2>/dev/null
        wait "$orca" 2>/dev/null
    fi
    # cleanup reads the script's status from $?.
    (exit "$status")
    cleanup
}
trap stop_orca_session EXIT

# What Orca has said: one line each, without the log's time and the voice's settings.
speech() {
    grep -a "SPEECH OUTPUT: " "$orca_log" 2>/dev/null | sed -e 's/^.*SPEECH OUTPUT: //' -e 's/{.*$//'
}

# Whether Orca has said text since the last thing said found; moves past it when it has.
heard() { # TEXT
    local line
    line=$(speech | tail -n +$((heard_lines + 1)) | grep -n -F -m 1 -- "$1" | cut -d: -f1)
    if [ -n "$line" ]; then
        heard_lines=$((heard_lines + line))
        return 0
    fi
    not_yet="Orca said since: $(speech | tail -n +$((heard_lines + 1)) | tail -n 8 | tr '\n' ' ')"
    return 1
}

said() { # WHAT TEXT
    wait_for "Orca to say «$2» ($1)" 30 heard "$2"
}

# Presses keys one after another, as slowly as a user, so that Orca follows each. (Not only
# once the main window has the keyboard, as user_input.sh's keys: an error box takes it.)
keys() {
    xdotool key --delay 120 "$@"
}

source "$(dirname "${BASH_SOURCE[0]}")/user_input.sh"

# Tabs to the control named NAME (user_input.sh's tab_to) and waits for Orca to say its name.
tab_to_said() { # WHAT NAME
    tab_to "$2"
    said "$1" "$2"
}

# Offers the file's bytes on the clipboard, as another program does, and pastes them with Ctrl+V.
paste() { # FILE
    offer clipboard "$1"
    keys ctrl+v
}

# Presses the focused button, whose press fails: Orca says the error box as an alert, its message
# once, then its OK button, which Enter presses.
error_box_says() { # MESSAGE
    local from=$heard_lines times
    keys space
    said "the error box" "alert"
    said "the error message" "$1"
    said "the error box's button" "OK"
    times=$(speech | tail -n +$((from + 1)) | grep -c -F -- "$1")
    [ "$times" = 1 ] || fail "Orca said the error message $times times"
    keys Return
}

# Runs a command in a PID namespace of its own, as the same user, with /proc showing that
# namespace's processes alone; the namespace ends when its first process does. A user namespace
# lets any user make one; a chroot gets none (the kernel refuses one to a chrooted process, as in
# CI's Debian 13 system), and there root makes the PID namespace without it.
alone=(unshare --user --map-current-user --pid --fork --mount-proc --kill-child)
if ! "${alone[@]}" true 2>/dev/null && [ "$(id -u)" -eq 0 ]; then
    alone=(unshare --pid --fork --mount-proc --kill-child)
fi
readonly alone

# Whether mutter, started as the X11 window manager, manages the screen.
mutter_managed() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    running "$window_manager" || not_yet="mutter ended: $(tail -c 300 "$work/mutter.log")"
    return 1
}

# Xvfb, the window manager (openbox, or mutter as GNOME's X11 window manager when
# orca_window_manager is mutter), the buses and Orca, which has said that it started.
start_orca() {
    local why
    why=$("${alone[@]}" true 2>&1) || {
        why="no PID namespace for this user (${alone[*]}: ${why//$'\n'/; })"
        why+=", and Orca would meet this user's other Orcas"
        # CI=true, as .ci/run sets it: a check left out fails the run instead of passing unseen.
        [ "${CI:-}" != true ] || fail "$why"
        echo "SKIPPED ($name): $why"
        exit $skipped
    }
    # The notices in the language of the program's Russian locale.
    unset LANGUAGE
    start_xvfb
    start_accessibility_bus
    if [ "${orca_window_manager:-openbox}" = mutter ]; then
        mutter --x11 --replace --sm-disable >"$work/mutter.log" 2>&1 &
        window_manager=$!
        wait_for "mutter to manage the screen" 20 mutter_managed
    else
        start_openbox
    fi
    mkdir -m 700 "$work/orca-home" "$work/orca-runtime"
    # Orca writes its log to the file it is given, which script makes a terminal, so that each
    # line is written as it is said; --debug-file=FILE alone would keep lines back. Its settings
    # (-u), home and runtime folder (where speech-dispatcher's socket goes) are its own.
    LC_ALL=C.UTF-8 HOME=$work/orca-home XDG_RUNTIME_DIR=$work/orca-runtime \
        XDG_CONFIG_HOME=$work/orca-home/.config XDG_DATA_HOME=$work/orca-home/.local/share \
        XDG_CACHE_HOME=$work/orca-home/.cache \
        script -qfec "exec ${alone[*]} orca --debug-file=/dev/stdout -u $work/orca-home/settings" \
        "$orca_log" >/dev/null 2>&1 &
    orca=$!
    said "that it has started" "Screen reader on."
}

start_orca_session() {
    start_orca
    start_program "$program"
    give_keyboard
    said "the window's title" "$(xdotool getwindowname "$window")"
}
