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
    place ROLE NAME "place X Y W H" and "inside X Y W H": the rectangle of the control of ROLE
                    (AT-SPI's role name, a space written as _: push_button, text, table) named
                    NAME, on the screen and in the window
    cell TABLE ROW COLUMN
                    the same of that cell of the grid named TABLE, counted from 0 without the
                    headers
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


def screen_box(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def on_screen(node):
    return "%d %d %d %d" % screen_box(node)


def rectangle(node):
    """The node's rectangle in the window's client area. Qt's own window coordinates move only
    a rectangle's top left corner, so the window's place is taken from the screen's."""
    x, y, width, height = screen_box(node)
    left, top, _, _ = screen_box(window)
    return f"{x - left} {y - top} {width} {height}"


# Roles by the names of pyatspi's constants (ROLE_PUSH_BUTTON: push_button), which stay the same
# where the accessibility bus's own role names change (at-spi2-core on Debian 13 calls a push
# button "button").
ROLE_NAMES = {}
for _constant in sorted((n for n in dir(pyatspi) if n.startswith("ROLE_")), reverse=True):
    if isinstance(getattr(pyatspi, _constant), int):
        ROLE_NAMES.setdefault(getattr(pyatspi, _constant), _constant[len("ROLE_"):].lower())


def role_name(node):
    return ROLE_NAMES.get(node.getRole(), node.getRoleName().replace(" ", "_"))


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
        _, _, width, height = screen_box(window)
        print(f"window {width} {height}")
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
        print(f"place {on_screen(found[0])}")
        print(f"inside {rectangle(found[0])}")
    elif ask == "cell":
        grid = named(window, (pyatspi.ROLE_TABLE,), asks.pop(0))
        row, column = int(asks.pop(0)), int(asks.pop(0))
        cell = grid.queryTable().getAccessibleAt(row, column)
        print(f"place {on_screen(cell)}")
        print(f"inside {rectangle(cell)}")
    elif ask == "focused":
        node = focused(window)
        if node is not None:
            print(f"focused {role_name(node)} {node.name}")
    else:
        fail(f"nothing to read as {ask}")
