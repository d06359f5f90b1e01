#!/usr/bin/env bash
# Runs a program under its own Xvfb and a private D-Bus session with the accessibility bus, and
# asks screen_reader.py what a screen reader hears of it.
#
#   screen_reader.sh PROGRAM
set -euo pipefail

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${NUMWIN_PRIVATE_BUS:-}" ]; then
    exec env NUMWIN_PRIVATE_BUS=1 dbus-run-session -- bash "$0" "$@"
fi

source "$(dirname "$0")/x_session.sh"
start_xvfb
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
launcher=$!
trap 'kill $launcher 2>/dev/null; cleanup' EXIT
# Qt's bridge to the accessibility bus starts once a screen reader is on; none is, so it is told.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# A paste longer than a field takes, for sumtable's check of what a refused paste leaves told.
head -c 40000 /dev/zero | tr '\0' 7 | xclip -selection clipboard -i
start_program "$program"
/usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$name"
