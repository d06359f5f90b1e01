# Sourced by the scripts that drive a real program under Xvfb, once they have made work (a
# scratch folder). The caller defines fail (reports and exits); the functions here set xvfb,
# DISPLAY, app, window, left and top. On exit the program and Xvfb stop and work is removed.

cleanup() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Starts a private Xvfb and points DISPLAY at it.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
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
