# Sourced by the scripts that listen to a program through Orca, the program's path their first
# argument, on a private D-Bus session (the script runs itself under dbus-run-session first).
# Adds to x_session.sh: start_orca_session (Xvfb, openbox, the accessibility bus, Orca, then the
# program, with the keyboard focus in its window) and the steps keys, paste, said, tab_to and
# error_box_says. Orca's words are read from its debug log, in which each thing it says is a line
# "SPEECH OUTPUT: '...'"; said waits for the next such line holding a text.
#
# Orca runs once for a user: at its start it looks for another process named orca of the same
# user (pgrep -u UID -x orca, in Orca 43 and 48 alike) and ends if it finds one. Each Orca here
# runs in a PID namespace of its own (and a user namespace, which lets any user make one), where
# it sees only itself: other checks' Orcas, and the user's own, neither stop it nor are stopped
# by it. Its home, settings and runtime folder are its own too.

source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/log_tails.sh"

# The status that tells ctest the check was skipped: this machine makes no namespaces for this
# user (user.max_user_namespaces is 0, or a security module refuses them), so Orca would meet the
# user's other Orcas.
readonly skipped=77
orca_log=$work/orca.log
heard_lines=0 # the lines of the log that said has looked past

# On exit, with the script's status, and the processes of its own that the script started.
stop_orca_session() { # [STATUS [PID...]]
    local status=${1:-$?}
    # On the way out, whatever happened: nothing here may end the script before the rest is done.
    set +e
    [ $# = 0 ] || shift
    [ $# = 0 ] || kill "$@" 2>/dev/null
    if [ "$status" != 0 ] && [ "$status" != $skipped ]; then
        log_tails "what Orca said" speech
        log_tails "Orca's debug log" cat "$orca_log"
        log_tails "the program's standard error" cat "$work/stderr"
        log_tails "openbox's log" cat "$work/openbox.log"
    fi
    # script, which gave Orca its terminal, ends once the namespace's first process, unshare's
    # child, has ended; killing that ends every process in the namespace.
    if [ -n "${orca:-}" ]; then
        pkill -P "$orca" 2>/dev/null
        kill "$orca" 2>/dev/null
        wait "$orca" 2>/dev/null
    fi
    [ -n "${bus_launcher:-}" ] && kill "$bus_launcher" 2>/dev/null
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

# Where Orca has put its focus, its last move's object as its log writes it: "[push button |
# Построить]" in Orca 43, "[push button: 'Построить']" later; and how many moves it has logged.
focus_moves() { grep -a -i -E -c "Changing locus ?of ?focus from" "$orca_log" 2>/dev/null || true; }
orca_focus() {
    local line
    line=$(grep -a -i -E "Changing locus ?of ?focus from" "$orca_log" 2>/dev/null | tail -n 1)
    line=${line##* to }
    echo "${line%. Notify*}"
}
focus_moved() { # MOVES
    [ "$(focus_moves)" -gt "$1" ] && return 0
    not_yet="Orca's focus stayed on $(orca_focus)"
    return 1
}

# Presses KEY (Tab unless given) until Orca's focus is on the control named NAME, at most 20
# times, each once Orca has followed the focus to the next control; then waits for Orca to say
# the name.
tab_to() { # WHAT NAME [KEY]
    local key=${3:-Tab} moves focus presses
    for presses in $(seq 20); do
        moves=$(focus_moves)
        keys "$key"
        wait_for "Orca to follow the focus after $key ($1)" 30 focus_moved "$moves"
        focus=$(orca_focus)
        if [[ $focus == *"| $2]" || $focus == *"'$2'"* || $focus == *"\"$2\""* ]]; then
            said "$1" "$2"
            return 0
        fi
    done
    fail "$presses presses of $key did not bring Orca's focus to $2 ($1): it is on $focus"
}

# Presses keys one after another, as slowly as a user, so that Orca follows each.
keys() {
    xdotool key --delay 120 "$@"
}

# Offers the file's bytes on the clipboard, as another program does, and pastes them with Ctrl+V.
clipboard_holds() { cmp -s <(timeout 10 xclip -o -selection clipboard 2>/dev/null) "$1"; } # FILE
paste() { # FILE
    xclip -selection clipboard -i "$1"
    wait_for "the clipboard to hold $1" 10 clipboard_holds "$1"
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
# namespace's processes alone; the namespace ends when its first process does.
readonly alone=(unshare --user --map-current-user --pid --fork --mount-proc --kill-child)

start_orca_session() {
    "${alone[@]}" true 2>/dev/null || {
        echo "SKIPPED ($name): no PID namespace for this user (${alone[*]} fails), and Orca" \
            "would meet this user's other Orcas"
        exit $skipped
    }
    # The notices in the language of the program's Russian locale.
    unset LANGUAGE
    start_xvfb
    start_openbox
    # The accessibility bus's socket goes into XDG_RUNTIME_DIR: one of its own.
    mkdir -m 700 "$work/bus-runtime" "$work/orca-home" "$work/orca-runtime"
    XDG_RUNTIME_DIR=$work/bus-runtime \
        /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    bus_launcher=$!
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
    start_program "$program"
    xdotool windowfocus --sync "$window"
    said "the window's title" "$(xdotool getwindowname "$window")"
}
