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
    place ROLE NAME "place X Y W H": the rectangle on the screen of the control of ROLE (AT-SPI's
                    role name, a space written as _: push_button, text, table) named NAME
    cell TABLE ROW COLUMN
                    "place X Y W H": that cell of the grid named TABLE on the screen, counted
                    from 0 without the headers
    focused         "focused ROLE NAME": the control with the keyboard focus (for a cell, its
                    grid), or nothing when none has it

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


def rectangle(node, coordinates=pyatspi.WINDOW_COORDS):
    box = node.queryComponent().getExtents(coordinates)
    return f"{box.x} {box.y} {box.width} {box.height}"


def role_name(node):
    return node.getRoleName().replace(" ", "_")


def focused(window):
    """The control with the focus. A grid's current cell stays marked focused when the focus
    leaves the grid, so a cell counts only where nothing else is marked, and then as its grid."""
    marked = [n for n in nodes(window) if n.getState().contains(pyatspi.STATE_FOCUSED)]
    controls = [n for n in marked if n.getRole() != pyatspi.ROLE_TABLE_CELL]
    if controls:
        return controls[0]
    return marked[0].parent if marked else None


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
    elif ask == "place":
        role, name = asks.pop(0), asks.pop(0)
        found = [n for n in nodes(window) if role_name(n) == role and n.name == name and showing(n)]
        if not found:
            fail(f"no {role} named {name} on show")
        print(f"place {rectangle(found[0], pyatspi.DESKTOP_COORDS)}")
    elif ask == "cell":
        grid = named(window, (pyatspi.ROLE_TABLE,), asks.pop(0))
        row, column = int(asks.pop(0)), int(asks.pop(0))
        print(f"place {rectangle(grid.queryTable().getAccessibleAt(row, column), pyatspi.DESKTOP_COORDS)}")
    elif ask == "focused":
        node = focused(window)
        if node is not None:
            print(f"focused {role_name(node)} {node.name}")
    else:
        fail(f"nothing to read as {ask}")
