# Sourced by the scripts that listen to a program through Orca, the program's path their first
# argument, on a private D-Bus session (the script runs itself under dbus-run-session first).
# Adds to x_session.sh: start_orca_session (Xvfb, openbox, the accessibility bus, Orca, then the
# program, with the keyboard focus in its window) and the steps keys, paste, said and
# error_box_says. Orca's words are read from its debug log, in which each thing it says is a line
# "SPEECH OUTPUT: '...'"; said waits for the next such line holding a text.

source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

# The status that tells ctest the check was skipped: Orca runs only once for a user, and this
# user's own Orca is running.
readonly skipped=77
orca_log=$work/orca.log
heard_lines=0 # the lines of the log that said has looked past

stop_orca_session() {
    # On the way out, whatever happened: nothing here may end the script before the rest is done.
    set +e
    # Orca first, then script, which gave Orca its terminal and reaps it once it ends: Orca
    # starts only while no other Orca of the user is about, even one ended and not yet reaped.
    if [ -n "${orca:-}" ]; then
        pkill -P "$orca" 2>/dev/null
        for _ in $(seq 50); do running "$orca" || break; sleep 0.1; done
        kill -KILL "$orca" 2>/dev/null
        pkill -KILL -P "$orca" 2>/dev/null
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

# The user's Orcas, running or ended and not yet reaped: Orca counts both.
orcas() { pgrep -u "$(id -u)" -x orca; }
no_orca() { ! orcas >/dev/null; }

start_orca_session() {
    local pid
    for pid in $(orcas); do
        if running "$pid"; then
            echo "SKIPPED ($name): Orca runs for this user already, and it runs once for a user"
            exit $skipped
        fi
    done
    wait_for "an ended Orca to be reaped" 30 no_orca
    # The notices in the language of the program's Russian locale.
    unset LANGUAGE
    start_xvfb
    start_openbox
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    bus_launcher=$!
    # Orca writes its log to the file it is given, which script makes a terminal, so that each
    # line is written as it is said; --debug-file=FILE alone would keep lines back.
    mkdir "$work/orca-settings"
    LC_ALL=C.UTF-8 script -qfec "exec orca --debug-file=/dev/stdout -u $work/orca-settings" \
        "$orca_log" >/dev/null 2>&1 &
    orca=$!
    said "that it has started" "Screen reader on."
    start_program "$program"
    xdotool windowfocus --sync "$window"
    said "the window's title" "$(xdotool getwindowname "$window")"
}
