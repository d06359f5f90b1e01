# Sourced by the scripts that run a real program, the program's path their first argument. Sets
# program, name (its file name), work (a scratch folder, unless the caller made one) and fail
# (reports and exits); the functions here set xvfb, DISPLAY, app, window, left and top. On exit
# the program and Xvfb stop and work is removed.

program=$1
name=$(basename "$program")
work=${work:-$(mktemp -d)}
fail() {
    echo "FAIL ($name): $*" >&2
    exit 1
}

cleanup() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Starts a private Xvfb with a screen of WIDTHxHEIGHT pixels (1280x800 unless given) and points
# DISPLAY at it.
start_xvfb() { # [WIDTHxHEIGHT]
    Xvfb -displayfd 3 -screen 0 "${1:-1280x800}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$work/display")"
}

# Starts a program under a comma locale (in which sumtable's starting "0,1" reads as a number)
# and waits for its window to show.
start_program() {
    LC_ALL=ru_RU.UTF-8 XDG_RUNTIME_DIR=$work "$1" 2>"$work/stderr" &
    app=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$app" 2>/dev/null | head -n 1) ||
        fail "no window appeared"
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$window")"
    left=$X top=$Y
}
