"""Asks a running program for its whole accessible tree, again and again, as a screen reader's
review mode does: every object's name, role, states and extents, a text's characters and
attributes, a table's cells. The program may change while it is asked; what vanishes meanwhile
is passed over. Prints a line per walk, with how many objects it met.

    screen_reader_walk.py PROGRAM
"""
import sys
import time

import pyatspi

program = sys.argv[1]


def interface(node, query):
    """The interface that query asks node for, or None where node has none."""
    try:
        return query(node)
    except NotImplementedError:
        return None


def look(node, depth=0):
    met = 1
    node.name, node.getRole(), node.getState()
    component = interface(node, pyatspi.Accessible.queryComponent)
    if component is not None:
        component.getExtents(pyatspi.WINDOW_COORDS)
    text = interface(node, pyatspi.Accessible.queryText)
    if text is not None:
        text.getText(0, -1)
        text.getAttributeRun(text.caretOffset)
    table = interface(node, pyatspi.Accessible.queryTable)
    if table is not None:
        for row in range(min(table.nRows, 12)):
            for column in range(min(table.nColumns, 12)):
                cell = table.getAccessibleAt(row, column)
                if cell is not None:
                    cell.name
    if depth < 8:
        for child in node:
            if child is not None:
                met += look(child, depth + 1)
    return met


walks = 0
while True:
    try:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == program:
                walks += 1
                print(f"walk {walks}: {look(app)} objects", flush=True)
    except Exception as error:  # what a walk met can vanish under it
        print(f"walk passed over: {type(error).__name__}", flush=True)
    time.sleep(0.2)
