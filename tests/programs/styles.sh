#!/usr/bin/env bash
# The styles check on a real X display, where Qt's gtk3 platform theme loads (it needs GTK's own
# display): the window test of every text on a fixed colour, under a dark GTK theme. The styles
# themselves (Fusion dark, Adwaita, Adwaita-Dark, Breeze) are measured offscreen in the same
# test; here the pictures of each case are kept in NUMWIN_STYLE_SHOTS when it names a folder.
#
#   styles.sh STYLES_TESTS
set -euo pipefail

source "$(dirname "$0")/x_session.sh"

# Qt's plugin folder, from whichever of Qt's tools is on the machine (qtpaths6 is on PATH on
# Debian 12, in Qt's own bin folder only on Debian 13).
plugins=$({ qtpaths6 --query QT_INSTALL_PLUGINS || /usr/lib/qt6/bin/qtpaths --query QT_INSTALL_PLUGINS ||
    qmake6 -query QT_INSTALL_PLUGINS; } 2>/dev/null | head -n 1)
[ -n "$plugins" ] || fail "cannot tell where Qt's plugins are (qtpaths6, qtpaths, qmake6)"
[ -e "$plugins/platformthemes/libqgtk3.so" ] || {
    echo "SKIPPED: Qt's gtk3 platform theme (Debian's qt6-gtk-platformtheme) is not installed"
    exit 77
}
start_xvfb
shots=${NUMWIN_STYLE_SHOTS:-$work}
# Adwaita's dark variant, which GTK 3 carries itself. In the sanitized build leaks go unchecked
# here: GTK keeps a few allocations made through GLib (built without frame pointers, so that
# LeakSanitizer's stack ends there) until the process ends; the same window test runs
# leak-checked offscreen for every other case.
export ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0
QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark NUMWIN_STYLE_SHOTS=$shots \
    XDG_RUNTIME_DIR=$work timeout 60 "$program" --gtest_filter='*gtk3platformtheme' >"$work/out" 2>&1 ||
    fail "$(cat "$work/out")"
grep -q '^\[  PASSED  \] 1 test' "$work/out" && ! grep -q '^\[  SKIPPED' "$work/out" ||
    fail "the gtk3 case did not run and pass: $(cat "$work/out")"
echo "OK: every text on a fixed colour readable under the gtk3 platform theme with a dark GTK theme"
