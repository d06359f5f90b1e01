#!/usr/bin/env bash
# A long run of random keys on a program, with Orca listening and answering every key, and a
# second screen-reader client asking the program for its whole accessible tree all the while, as
# orca.sh sets them up. The program must never end on its own, nor report a fault (build it with
# the sanitizers: bash scripts/check_sanitized.sh builds build-asan/). A program that ends with
# status 0 was closed by a key (rowsort's Close button, Alt+F4) and starts again.
#
#   orca_soak.sh PROGRAM MINUTES [SEED]
#
# Prints the keys pressed, the clipboard texts offered, the restarts, and whether the program
# stayed up; fails on the first fault. Not part of the test command: it runs for minutes.
set -euo pipefail

here=$(dirname "$0")
source "$here/orca_session.sh"
minutes=${2:?usage: orca_soak.sh PROGRAM MINUTES [SEED]}
RANDOM=${3:-20261216}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}:abort_on_error=1
start_orca_session
/usr/bin/python3 "$here/screen_reader_walk.py" "$name" >"$work/walk.log" 2>&1 &
walker=$!
trap 'stop_orca_session $? $walker' EXIT

# What a user presses, and Orca's "where am I" (keypad Enter); the texts offered to paste.
keys=(Tab shift+Tab Tab shift+Tab Left Right Up Down Home End Page_Up Page_Down 0 1 2 5 7 9
      minus comma period a e x BackSpace Delete F2 F2 Return Escape space space ctrl+a ctrl+c
      ctrl+v ctrl+v ctrl+x ctrl+z shift+F10 Menu KP_Enter KP_Enter)
printf '7' >"$work/text0"
printf '1\n2' >"$work/text1"
printf '1\t2\n3\t4\n' >"$work/text2"
head -c 40000 /dev/zero | tr '\0' 5 >"$work/text3"
printf '\xd0\x96 \xe2\x80\xa8 -0,5e3\r' >"$work/text4"

ends=$((SECONDS + minutes * 60))
pressed=0 offered=0 restarts=0
while [ $SECONDS -lt $ends ]; do
    if ! running "$app"; then
        status=0
        wait "$app" || status=$?
        [ "$status" = 0 ] || fail "the program ended with status $status after $pressed keys: $(tail -n 20 "$work/stderr")"
        grep -q "ERROR: \(Address\|UndefinedBehavior\)Sanitizer\|runtime error:" "$work/stderr" &&
            fail "the sanitizers reported: $(grep -m 1 -A 20 "Sanitizer\|runtime error" "$work/stderr")"
        restarts=$((restarts + 1))
        start_program "$program"
        xdotool windowfocus --sync "$window" || true
    fi
    if [ $((RANDOM % 25)) = 0 ]; then
        xclip -selection clipboard -i "$work/text$((RANDOM % 5))"
        offered=$((offered + 1))
    fi
    key=${keys[$((RANDOM % ${#keys[@]}))]}
    xdotool key "$key" 2>/dev/null || true
    pressed=$((pressed + 1))
    # The next key once this one is handled: the program asleep with its CPU time unchanged
    # between two looks (or ended, when the key closed it).
    wait_for "the program to handle $key" 30 ended_or_waiting "$app"
done
running "$app" || fail "the program ended after $pressed keys"
grep -q "Sanitizer\|runtime error:" "$work/stderr" && fail "the sanitizers reported: $(head -n 20 "$work/stderr")"
running "$walker" || fail "the tree walker stopped: $(tail -n 5 "$work/walk.log")"
echo "OK ($name): $minutes minutes, $pressed keys, $offered clipboard texts, $restarts restarts" \
    "after a close, $(wc -l <"$work/walk.log") tree walks; the program stayed up, no fault reported"
