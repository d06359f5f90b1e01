# The buttons the whole-program scripts press, and what each press must show: the one place for
# the whole-program tests, the sanitized close run, the package check and the screenshot maker.
# Sourced by bash.
#
# A button is its accessible name (a push button's text), found through AT-SPI. A check is
# pixel:X,Y=R,G,B (that pixel's colour after the press, X,Y in pixels at 96 dpi inside the
# window's client area), changed:X,Y,W,H (the press changed what that rectangle of the picture
# shows) or changed:ROLE:NAME (the press changed what the control of that role and accessible
# name shows, wherever it is).

# quadcheck: "Нарисовать" draws into Image1 at (136, 8): red inside the square, black at its
# corner, white beyond it.
quadcheck_press=Нарисовать
quadcheck_checks=(pixel:336,108=255,0,0 pixel:236,8=0,0,0 pixel:536,308=255,255,255
                  changed:136,8,521,361)

# rowsort: "Вычислить" fills the ordered grid, whose cells stay green. "Построить" builds a
# matrix; "Close" closes the window, after a build and an ordering so that both grids hold cells
# when they go. Each press before Close is BUTTON:GRID, the grid whose cells the press changes.
rowsort_press=Вычислить
rowsort_checks=(pixel:290,240=128,255,128 "changed:table:Упорядоченная матрица N*M")
rowsort_close=Close
rowsort_before_close=("Построить:Заданная матрица N*M" "$rowsort_press:Упорядоченная матрица N*M")

# sumtable: "Выполнить!" fills the text box with lines, which stays blue.
sumtable_press=Выполнить!
sumtable_checks=(pixel:250,240=128,128,255 changed:text:Результаты)
