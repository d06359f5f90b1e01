# The buttons the whole-program scripts press, and what each press must show: the one place for
# the whole-program tests, the sanitized close run, the package check and the screenshot maker.
# Sourced by bash.
#
# A position is X,Y in pixels at 96 dpi inside the window's client area, the middle of a button.
# A check is pixel:X,Y=R,G,B (that pixel's colour after the press) or changed:X,Y,W,H (the press
# changed what that rectangle shows).

# quadcheck: Button1 "Нарисовать" at (16, 120), 107 x 25. Image1 at (136, 8): red inside the
# square, black at its corner, white beyond it.
quadcheck_press=69,132
quadcheck_checks=(pixel:336,108=255,0,0 pixel:236,8=0,0,0 pixel:536,308=255,255,255
                  changed:136,8,521,361)

# rowsort: Button2 "Вычислить" at (46, 178), 91 x 39: the ordered grid at (163, 176) fills in,
# its cells stay green. Button1 "Построить" at (438, 32), 83 x 33, builds a matrix; BitBtn1
# "Close" at (252, 300), 93 x 37, closes the window, after a build and an ordering so that both
# grids hold cells when they go.
rowsort_press=91,197
rowsort_checks=(pixel:290,240=128,255,128 changed:163,176,267,105)
rowsort_close=298,318
rowsort_before_close=(479,48 "$rowsort_press")

# sumtable: Button1 "Выполнить!" at (95, 261), 138 x 44: the text box at (13, 78) fills with
# lines and stays blue.
sumtable_press=164,283
sumtable_checks=(pixel:250,240=128,128,255 changed:13,78,306,170)
