#!/usr/bin/env bash
# The Windows installer under Wine: installs silently, lists the programs in the Start menu and
# in the installed apps, starts sumtable from its Start-menu shortcut, and uninstalls silently,
# leaving nothing behind.
#
#   installer_check.sh SETUP.exe     (DISPLAY: an X server with a window manager; WINEPREFIX: a
#                                     booted Wine prefix)
set -euo pipefail
setup=$(realpath "$1")
source "$(dirname "$0")/../programs/x_session.sh" "$setup"
name=installer_check

folder="$WINEPREFIX/drive_c/Program Files/numwin"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/numwin"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\numwin'
listed() { wine reg query "$key" /v DisplayName >/dev/null 2>&1; }

wine "$setup" /S || fail "the installer ended with status $?"
for file in quadcheck.exe rowsort.exe sumtable.exe README.txt uninstall.exe; do
    [ -f "$folder/$file" ] || fail "the installer left out $file"
done
for link in quadcheck rowsort sumtable "Uninstall numwin"; do
    [ -f "$menu/$link.lnk" ] || fail "the Start menu has no $link"
done
listed || fail "the installed apps do not list numwin"

# sumtable from its shortcut, as the Start menu starts it; Alt+F4 closes it.
wine start /unix "$menu/sumtable.lnk"
shown() {
    window=$(xdotool search --onlyvisible --classname '^sumtable\.exe$' 2>/dev/null | head -n 1)
    [ -n "$window" ]
}
wait_for "sumtable started from the Start menu" 60 shown
wait_for "sumtable's window to be drawn" 30 window_drawn "$window"
title=$(xdotool getwindowname "$window")
[ "$title" = "Лабораторная работа  № 3  вариант 9" ] || fail "the window is titled '$title'"
xdotool windowactivate --sync "$window" key alt+F4
gone() { ! shown; }
wait_for "sumtable to close on Alt+F4" 30 gone
wineserver -w

# The uninstaller copies itself out of the folder and goes on from there.
wine "$folder/uninstall.exe" /S
removed() {
    not_yet="left: $(ls "$folder" "$menu" 2>/dev/null | tr '\n' ' ')"
    [ ! -e "$folder" ] && [ ! -e "$menu" ] && ! listed
}
wait_for "the uninstaller to remove numwin" 60 removed
echo "OK (installer): installed, listed, started from the Start menu, uninstalled"
