# Sourced by the scripts that run a real program on a headless Wayland compositor, beside
# x_session.sh (which it sources): start_sway, start_mutter, start_weston and start_kwin each start
# one on a screen of their own and point WAYLAND_DISPLAY at it (an absolute path, so that the
# program, the compositor and the tools each keep their own XDG_RUNTIME_DIR); start_wayland_program
# starts the program on it. On exit the program and the compositor stop; after a failure, the
# tails of the program's standard error and Wayland events and of the compositor's log show.
#
# The program's Wayland requests go to $work/wayland.log (WAYLAND_DEBUG), its other standard
# error to $work/stderr: what it said itself, without the protocol lines.

source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

# On exit, with the script's status, and the processes of its own that the script started.
stop_wayland_session() { # [STATUS [PID...]]
    local status=${1:-$?}
    # On the way out, whatever happened: nothing here may end the script before the rest is done.
    set +e
    [ $# = 0 ] || shift
    [ $# = 0 ] || kill "$@" 2>/dev/null
    # After a failure, for x_session.sh to show beside the compositor's log: what the program
    # said itself, and its last Wayland events.
    if [ "$status" != 0 ]; then
        own_stderr >"$work/stderr"
        protocol_log | tail -n 40 | cut -c 1-200 >"$work/wayland_events.log"
    fi
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null
    [ -n "${compositor:-}" ] && kill "$compositor" 2>/dev/null
    wait 2>/dev/null
    [ -n "${compositor_runtime:-}" ] && rm -rf "$compositor_runtime"
    # cleanup reads the script's status from $?.
    (exit "$status")
    cleanup
}
trap stop_wayland_session EXIT

# A Wayland session has no X display to fall back on.
unset DISPLAY
export XDG_SESSION_TYPE=wayland

socket_made() { [ -S "$WAYLAND_DISPLAY" ]; }

# The compositor's own runtime folder, which an unprivileged compositor (sway, when this runs as
# root) owns itself.
make_compositor_runtime() { # [OWNER]
    compositor_runtime=$(mktemp -d)
    [ -z "${1:-}" ] || chown "$1" "$compositor_runtime"
}

# Starts sway on a headless output of WIDTHxHEIGHT (1280x800 unless given), without Xwayland.
# sway refuses to run as root, so as root it runs as nobody; its socket stays usable by root.
# Sets SWAYSOCK for swaymsg.
start_sway() { # [WIDTHxHEIGHT]
    local as=()
    if [ "$(id -u)" = 0 ]; then
        make_compositor_runtime nobody
        as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    else
        make_compositor_runtime
    fi
    # Key repeat off: keys come from tools, and a starved client that takes a release late would
    # repeat the key on its own.
    printf 'output HEADLESS-1 resolution %s\nxwayland disable\ninput type:keyboard repeat_rate 0\n' \
        "${1:-1280x800}" >"$compositor_runtime/config"
    "${as[@]}" env -i PATH="$PATH" HOME="$compositor_runtime" XDG_RUNTIME_DIR="$compositor_runtime" \
        WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway -c "$compositor_runtime/config" >"$work/compositor.log" 2>&1 &
    compositor=$!
    export WAYLAND_DISPLAY=$compositor_runtime/wayland-1
    wait_for "sway to make its socket" 20 sway_ready
}
sway_ready() {
    local socket
    for socket in "$compositor_runtime"/wayland-? "$compositor_runtime"/sway-ipc.*; do
        [ -S "$socket" ] || return 1
        case $socket in
        */wayland-?) export WAYLAND_DISPLAY=$socket ;;
        *) export SWAYSOCK=$socket ;;
        esac
    done
}

# Runs a compositor, COMMAND, in a home and runtime folder of its own, and waits for it to make
# its socket there, named SOCKET.
run_compositor() { # NAME SOCKET COMMAND...
    local what=$1 socket=$2
    shift 2
    make_compositor_runtime
    HOME=$compositor_runtime XDG_RUNTIME_DIR=$compositor_runtime "$@" >"$work/compositor.log" 2>&1 &
    compositor=$!
    export WAYLAND_DISPLAY=$compositor_runtime/$socket
    wait_for "$what to make its socket" 30 socket_made
}

# Starts mutter, GNOME's compositor, headless with one virtual monitor of WIDTHxHEIGHT (1280x800
# unless given), Wayland alone. It needs the D-Bus session the script runs on.
start_mutter() { # [WIDTHxHEIGHT]
    run_compositor mutter wayland-0 mutter --headless --wayland --no-x11 \
        --virtual-monitor "${1:-1280x800}"
}

# Starts weston with its headless back end on a screen of WIDTHxHEIGHT (1280x800 unless given).
start_weston() { # [WIDTHxHEIGHT]
    local size=${1:-1280x800} backend=headless
    # weston 10 names the back end by its file, later ones by its name.
    weston --help 2>&1 | grep -q 'headless-backend.so' && backend=headless-backend.so
    run_compositor weston wayland-1 weston --backend=$backend --socket=wayland-1 \
        --width="${size%x*}" --height="${size#*x}" --idle-time=0
}

# Starts KWin, KDE's compositor, on a virtual screen of WIDTHxHEIGHT (1024x768 unless given), on
# the D-Bus session the script runs on. Debian's kwin_wayland carries a file capability (to raise
# its scheduling priority) that a container may refuse to honour; a copy without it runs alike.
start_kwin() { # [WIDTHxHEIGHT]
    local size=${1:-1024x768}
    cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
    run_compositor KWin wayland-1 "$work/kwin_wayland" --virtual --no-lockscreen \
        --socket wayland-1 --width "${size%x*}" --height "${size#*x}"
}

# The program's requests on the Wayland display, and the compositor's events, as WAYLAND_DEBUG
# writes them: lines "[TIME] ..." on standard error.
protocol_log() { grep -a '^\[ *[0-9.]*\] ' "$work/stderr.all" 2>/dev/null; }
# Whether the program has asked for its window with its name as the application's id, and has
# put a picture into a surface and committed it. An object is "name@id" in libwayland's log up
# to Debian 12, "name#id" from Debian 13 on.
window_committed() {
    local log
    log=$(protocol_log)
    grep -q "xdg_toplevel[@#][0-9]*\.set_app_id(\"$name\")" <<<"$log" || {
        not_yet="no xdg_toplevel.set_app_id(\"$name\") in the program's requests"
        return 1
    }
    grep -A 20 'wl_surface[@#][0-9]*\.attach(wl_buffer[@#]' <<<"$log" |
        grep -q 'wl_surface[@#][0-9]*\.commit()' || {
        not_yet="no wl_surface.attach of a buffer followed by a commit"
        return 1
    }
}

# Starts the program on the Wayland display under a comma locale and waits until it has drawn
# its window: a native Wayland window, with its name as its application id.
start_wayland_program() {
    LC_ALL=ru_RU.UTF-8 XDG_RUNTIME_DIR=$work WAYLAND_DEBUG=1 "$program" 2>"$work/stderr.all" &
    app=$!
    wait_for "the program to draw a native Wayland window" 30 window_committed
}

# Whether the program has the keyboard: the last of the compositor's wl_keyboard.enter and leave
# events to it is an enter. A compositor whose seat has no keyboard yet (headless, no devices)
# gives the program none until a virtual keyboard comes, and a key sent before the program has
# bound the keyboard is lost.
keyboard_entered() {
    local last
    last=$(protocol_log | grep -a -E 'wl_keyboard[@#][0-9]+\.(enter|leave)\(' | tail -n 1)
    [[ $last == *.enter\(* ]] && return 0
    not_yet="the program's last keyboard event: ${last:-none}"
    return 1
}

# What the program itself wrote on standard error: all but the protocol lines.
own_stderr() { grep -av '^\[ *[0-9.]*\] ' "$work/stderr.all" || true; }
