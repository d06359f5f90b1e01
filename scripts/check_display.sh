#!/usr/bin/env bash
# Whether a program of this project can open its window here, decided before anything is
# installed or built, with only what a fresh Debian has (bash and perl-base): whether the X
# display DISPLAY names answers, and whether the Wayland display WAYLAND_DISPLAY names answers
# with Qt's Wayland platform plugin installed to use it. Prints in one line what it found; exit
# status 0 when there is a display to use, 1 when there is none.
#
#   bash scripts/check_display.sh
set -uo pipefail

# Prints "answers" when the X server of the display named answers a connection's setup, with
# or without letting this client in (the programs bring the user's authority cookie, this check
# does not), else why not; status 0 when it answers.
x_answers() {
    perl -MSocket - "$1" <<'PERL'
use strict;
use warnings;

my ($name) = @ARGV;
# [protocol/][host]:number[.screen], as libxcb reads it; a host starting with / is a socket.
my ($protocol, $host, $number) = $name =~ m{^(?:(\w+)/)?(.*):(\d+)(?:\.\d+)?$}
    or do { print "is not an X display name"; exit 1 };
$protocol //= '';
my @addresses;
if ($host =~ m{^/}) {
    push @addresses, [AF_UNIX, pack_sockaddr_un($host)];
} elsif (($host eq '' || $host eq 'unix') && $protocol !~ /^(tcp|inet6?)$/) {
    my $path = "/tmp/.X11-unix/X$number";
    push @addresses, [AF_UNIX, pack_sockaddr_un("\0$path")], [AF_UNIX, pack_sockaddr_un($path)];
} else {
    my $ip = inet_aton($host) or do { print "names a host that cannot be found"; exit 1 };
    push @addresses, [AF_INET, pack_sockaddr_in(6000 + $number, $ip)];
}
$SIG{ALRM} = sub { print "does not answer within 5 seconds"; exit 1 };
alarm 5;
for my $address (@addresses) {
    socket(my $socket, $address->[0], SOCK_STREAM, 0) or next;
    connect($socket, $address->[1]) or next;
    # The connection setup: least significant byte first, protocol 11.0, no authorization.
    syswrite($socket, pack('a1 x v v v v x2', 'l', 11, 0, 0, 0));
    # Its reply starts with 0 (failed), 1 (success) or 2 (authenticate): an answer all the same.
    if ((sysread($socket, my $reply, 8) // 0) > 0) {
        print "answers";
        exit 0;
    }
}
print "does not answer";
exit 1;
PERL
}

# Status 0 when the Unix socket at the path given takes a connection.
socket_answers() {
    perl -MSocket -e 'socket(my $s, AF_UNIX, SOCK_STREAM, 0) or exit 1;
        connect($s, pack_sockaddr_un($ARGV[0])) or exit 1' "$1"
}

# Status 0 when Qt's Wayland platform plugin is installed: where Debian's Qt looks for plugins,
# or in a folder QT_PLUGIN_PATH names.
wayland_plugin_installed() {
    local folders=() folder plugin
    IFS=: read -ra folders <<<"${QT_PLUGIN_PATH:-}"
    for folder in "${folders[@]}" /usr/lib/*/qt6/plugins /usr/lib/qt6/plugins; do
        for plugin in "$folder"/platforms/libqwayland-*.so; do
            [ -e "$plugin" ] && return 0
        done
    done
    return 1
}

# Prints what the Wayland display WAYLAND_DISPLAY names does; status 0 when it can be used.
wayland_usable() {
    local socket=$WAYLAND_DISPLAY
    [[ $socket == /* ]] || socket=${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/$socket
    if ! socket_answers "$socket"; then
        echo "WAYLAND_DISPLAY=$WAYLAND_DISPLAY does not answer"
        return 1
    fi
    if ! wayland_plugin_installed; then
        echo "WAYLAND_DISPLAY=$WAYLAND_DISPLAY answers, but Qt's Wayland platform plugin" \
            "(Debian's qt6-wayland) is not installed"
        return 1
    fi
    echo "WAYLAND_DISPLAY=$WAYLAND_DISPLAY answers"
}

# Prints what the X display DISPLAY names does; status 0 when it answers.
x_usable() {
    local found status
    found=$(x_answers "$DISPLAY")
    status=$?
    echo "DISPLAY=$DISPLAY $found"
    return $status
}

platform=${QT_QPA_PLATFORM:-}
case ${platform%%:*} in
"") ;;
xcb)
    [ -n "${DISPLAY:-}" ] || { echo "DISPLAY is unset (QT_QPA_PLATFORM=$platform)"; exit 1; }
    x_usable
    exit
    ;;
wayland*)
    [ -n "${WAYLAND_DISPLAY:-}" ] || { echo "WAYLAND_DISPLAY is unset (QT_QPA_PLATFORM=$platform)"; exit 1; }
    wayland_usable
    exit
    ;;
*)
    # offscreen, vnc, a list of platforms to try, ...: Qt answers for those itself.
    echo "QT_QPA_PLATFORM=$platform, which Qt answers for itself"
    exit 0
    ;;
esac

# Qt takes an X display where one answers, else a Wayland one.
found_x="DISPLAY is unset"
if [ -n "${DISPLAY:-}" ] && found_x=$(x_usable); then
    echo "$found_x"
    exit 0
fi
found_wayland="WAYLAND_DISPLAY is unset"
if [ -n "${WAYLAND_DISPLAY:-}" ] && found_wayland=$(wayland_usable); then
    echo "$found_wayland"
    exit 0
fi
echo "$found_x, and $found_wayland"
exit 1
