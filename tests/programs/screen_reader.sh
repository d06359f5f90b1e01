#!/usr/bin/env bash
# Runs a program under its own Xvfb and a private D-Bus session with the accessibility bus, and
# asks screen_reader.py what a screen reader hears of it.
#
#   screen_reader.sh PROGRAM
set -euo pipefail

source "$(dirname "$0")/x_session.sh"
start_xvfb
# A paste longer than a field takes, for sumtable's check of what a refused paste leaves told.
head -c 40000 /dev/zero | tr '\0' 7 | xclip -selection clipboard -i
start_program "$program"
/usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$name"
