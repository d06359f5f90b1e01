#!/usr/bin/env bash
# scripts/check_display.sh, which scripts/run.sh asks before it installs or builds anything: for
# each setting of the display variables, its exit status and the line that names what it found.
#
#   check_display.sh SCRIPT
set -uo pipefail

script=$1
work=$(mktemp -d)
fail() { echo "FAIL (check_display): $*" >&2; exit 1; }

source "$(dirname "$0")/x_session.sh"
start_xvfb
live=$DISPLAY
# A display number no server has here: no socket file, no abstract socket (which a chroot shares
# with the machine around it) and no TCP port. Far above the numbers Xvfb gives the tests that
# run beside this one, which take the lowest free ones.
in_use() {
    [ -e "/tmp/.X11-unix/X$1" ] || grep -q "/tmp/.X11-unix/X$1\$" /proc/net/unix ||
        grep -qi ":$(printf '%04X' $((6000 + $1))) " /proc/net/tcp /proc/net/tcp6 2>/dev/null
}
dead=$((1000 + $$ % 1000))
while in_use "$dead"; do dead=$((dead + 1)); done
dead=":$dead"

# Something that takes connections where a Wayland compositor would, and a folder holding what
# looks like Qt's Wayland platform plugin.
mkdir -p "$work/runtime" "$work/plugins/platforms"
touch "$work/plugins/platforms/libqwayland-generic.so"
perl -MIO::Socket::UNIX -e 'my $s = IO::Socket::UNIX->new(Local => $ARGV[0], Listen => 1)
    or die "$!"; sleep 600' "$work/runtime/wayland-test" &
app=$! # x_session.sh stops it on exit, as it does a program
for _ in $(seq 50); do [ -S "$work/runtime/wayland-test" ] && break; sleep 0.1; done
plugin_installed=false
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-*.so >/dev/null 2>&1 && plugin_installed=true

# name | variables set (the rest unset) | exit status | the line printed
cases=(
    "nothing set||1|DISPLAY is unset, and WAYLAND_DISPLAY is unset"
    "an X server that answers|DISPLAY=$live|0|DISPLAY=$live answers"
    "the same, named with unix/ and a screen|DISPLAY=unix$live.0|0|DISPLAY=unix$live.0 answers"
    "a display number nothing listens on|DISPLAY=$dead|1|DISPLAY=$dead does not answer, and WAYLAND_DISPLAY is unset"
    "a TCP display nothing listens on|DISPLAY=localhost$dead|1|DISPLAY=localhost$dead does not answer, and WAYLAND_DISPLAY is unset"
    "not a display name|DISPLAY=nonsense|1|DISPLAY=nonsense is not an X display name, and WAYLAND_DISPLAY is unset"
    "a Wayland display that does not answer|WAYLAND_DISPLAY=wayland-gone XDG_RUNTIME_DIR=$work/runtime|1|DISPLAY is unset, and WAYLAND_DISPLAY=wayland-gone does not answer"
    "a Wayland display with the plugin|WAYLAND_DISPLAY=wayland-test XDG_RUNTIME_DIR=$work/runtime QT_PLUGIN_PATH=$work/plugins|0|WAYLAND_DISPLAY=wayland-test answers"
    "Wayland named as the platform, with no WAYLAND_DISPLAY|DISPLAY=$live QT_QPA_PLATFORM=wayland|1|WAYLAND_DISPLAY is unset (QT_QPA_PLATFORM=wayland)"
    "X named as the platform, with no DISPLAY|QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=wayland-test XDG_RUNTIME_DIR=$work/runtime|1|DISPLAY is unset (QT_QPA_PLATFORM=xcb)"
    "a platform Qt answers for itself|QT_QPA_PLATFORM=offscreen|0|QT_QPA_PLATFORM=offscreen, which Qt answers for itself"
)
if ! $plugin_installed; then
    cases+=("a Wayland display with no Wayland plugin|WAYLAND_DISPLAY=wayland-test XDG_RUNTIME_DIR=$work/runtime|1|DISPLAY is unset, and WAYLAND_DISPLAY=wayland-test answers, but Qt's Wayland platform plugin (Debian's qt6-wayland) is not installed")
fi

for row in "${cases[@]}"; do
    IFS='|' read -r name variables status expected <<<"$row"
    read -ra settings <<<"$variables"
    got=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QT_PLUGIN_PATH \
        "${settings[@]}" bash "$script")
    got_status=$?
    [ "$got_status" = "$status" ] || fail "$name: exit status $got_status, expected $status ($got)"
    [ "$got" = "$expected" ] || fail "$name: said \"$got\", expected \"$expected\""
done
echo "OK (check_display): each setting named as found"
