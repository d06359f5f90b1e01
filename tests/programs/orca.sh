#!/usr/bin/env bash
# What Orca, the desktop's screen reader, says of a program used from the keyboard alone: each
# field's whole value as it gets the focus, each press's result, each refused paste's notice, and
# the error box's message once, then its OK button. Runs the program, Orca and a window manager
# (openbox) under their own Xvfb, on a D-Bus session of their own with the accessibility bus, and
# reads what Orca says from its debug log's "SPEECH OUTPUT" lines. Each control is reached by Tab,
# by its accessible name.
#
#   orca.sh PROGRAM
set -euo pipefail

here=$(dirname "$0")
source "$here/orca_session.sh"
start_orca_session

# What each press, refusal and failure must be heard as; the windows' own texts are Russian, and
# so are the notices under a Russian locale.
one_line="Не вставлено: поле вмещает одну строку."
too_long="Не вставлено: текст стал бы длиннее 32767 символов."
printf '1\n2' >"$work/two_lines"
head -c 40000 /dev/zero | tr '\0' 7 >"$work/too_long"

case $name in
sumtable)
    said "the field Xn= with its whole value" "'0,1.'"
    tab_to_said "the button" "Выполнить!"
    keys space && said "what the press added" \
        "Добавлено строк: 11. Последняя: X=1   S=2,88526222372522      Y=2,88526222372522."
    tab_to_said "the field Xn= again" "Xn="
    paste "$work/two_lines" && said "the refusal" "$one_line"
    keys ctrl+a a b c
    tab_to_said "the button" "Выполнить!"
    error_box_says "'abc' is not a valid floating point value."
    ;;
rowsort)
    said "the field N= with its whole value" "'3.'"
    tab_to_said "the button Построить" "Построить"
    keys space && said "what the press built" "Построена матрица N=3, M=3."
    tab_to_said "the first grid" "Заданная матрица N*M"
    paste "$work/too_long" && said "the refusal" "$too_long"
    tab_to_said "the button Вычислить" "Вычислить"
    keys space && said "what the press ordered" "Упорядоченная матрица заполнена, N=3, M=3."
    tab_to_said "the field N= again" "N="
    keys ctrl+a x
    tab_to_said "the button Построить" "Построить"
    error_box_says "'x' is not a valid integer value."
    ;;
quadcheck)
    said "the field X1" "X1"
    tab_to_said "the button" "Нарисовать"
    keys space && said "what the press drew" "Готово: квадрат."
    tab_to_said "the field Y4 with its whole value" "Y4"
    said "the field Y4's whole value" "'-10 selected.'"
    paste "$work/two_lines" && said "the refusal" "$one_line"
    ;;
*) fail "nothing to hear of $name" ;;
esac
running "$app" || fail "the program ended"
echo "OK ($name): Orca says each value whole, each result, each refusal and each error once"
