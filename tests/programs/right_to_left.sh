#!/usr/bin/env bash
# Under a right-to-left language (Hebrew, Arabic) a program's window is drawn exactly as under
# any other: its layout and its own texts stay left to right; only Qt's own texts follow the
# language. The window is pressed and shot as press_and_look.sh does, once with Qt's texts in
# English and once in each right-to-left language, and the screenshots must match pixel for pixel.
#
#   right_to_left.sh PROGRAM
set -euo pipefail

here=$(dirname "$0")
source "$here/x_session.sh"

# LANGUAGE picks the language of Qt's texts ahead of LC_ALL, which start_program (x_session.sh)
# sets to a comma locale so that the press works the same in every run.
for language in C he ar; do
    mkdir "$work/$language"
    LANGUAGE=$language SHOTS=$work/$language bash "$here/press_and_look.sh" "$program" >/dev/null ||
        fail "the press under LANGUAGE=$language failed"
done
for language in he ar; do
    for shot in "$name-before.png" "$name.png"; do
        diff=$(differing_pixels "$work/C/$shot" "$work/$language/$shot")
        [ "$diff" = 0 ] || fail "$shot under LANGUAGE=$language differs in $diff pixels"
    done
done
echo "OK ($name): the window under Hebrew and Arabic is the same, pixel for pixel"
