# Sourced by the scripts that drive a real program under Xvfb. The caller has set work (a
# scratch folder) and fail (reports and exits); these set xvfb, DISPLAY, app, window, left, top.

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
