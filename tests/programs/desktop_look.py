"""Reads a running program's window through AT-SPI, where no screenshot can be had (a headless
GNOME session): one line per thing asked, rectangles as X Y W H in the window's coordinates.

    desktop_look.py PROGRAM ASK...

    window          "window W H": the window's size
    control NAME    "control X Y W H" and "text TEXT": the field or grid named NAME and what it
                    holds (a grid: its cells, row by row, each after a space)
    notice TEXT     "notice X Y W H" for each label on show whose text is TEXT
    result          "result TEXT": what the program's press leaves to read: sumtable's text box
                    ("Результаты"), rowsort's ordered grid's cells, quadcheck's shape name
                    ("квадрат" after the press)

Ends with status 1 when the program is not on the accessibility bus or a control is not found.
"""
import sys

import pyatspi

from atspi_program import application, fail, program


def nodes(node):
    yield node
    for child in node:
        if child is not None:
            yield from nodes(child)


def rectangle(node):
    box = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    return f"{box.x} {box.y} {box.width} {box.height}"


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def named(app, roles, name):
    for node in nodes(app):
        if node.getRole() in roles and node.name == name:
            return node
    fail(f"no control named {name}")


def text_of(node):
    if node.getRole() == pyatspi.ROLE_TABLE:
        table = node.queryTable()
        return "".join(" " + table.getAccessibleAt(row, column).name
                       for row in range(table.nRows) for column in range(table.nColumns))
    text = node.queryText()
    return text.getText(0, text.characterCount)


app = application()
window = next((w for w in app if w is not None and w.getRole() == pyatspi.ROLE_FRAME), None)
if window is None:
    fail("no window")
asks = sys.argv[2:]
while asks:
    ask = asks.pop(0)
    if ask == "window":
        box = window.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        print(f"window {box.width} {box.height}")
    elif ask == "control":
        control = named(window, (pyatspi.ROLE_TEXT, pyatspi.ROLE_TABLE), asks.pop(0))
        print(f"control {rectangle(control)}")
        print(f"text {text_of(control)}")
    elif ask == "notice":
        text = asks.pop(0)
        for node in nodes(window):
            if node.getRole() == pyatspi.ROLE_LABEL and node.name == text and showing(node):
                print(f"notice {rectangle(node)}")
    elif ask == "result":
        if program == "sumtable":
            print(f"result {text_of(named(window, (pyatspi.ROLE_TEXT,), 'Результаты'))}")
        elif program == "rowsort":
            grid = named(window, (pyatspi.ROLE_TABLE,), "Упорядоченная матрица N*M")
            print(f"result{text_of(grid)}")
        else:
            labels = [n.name for n in nodes(window) if n.getRole() == pyatspi.ROLE_LABEL]
            print(f"result {' '.join(labels)}")
    else:
        fail(f"nothing to read as {ask}")
