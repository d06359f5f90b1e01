"""What a screen reader hears of a running program, through AT-SPI as Orca does.

    screen_reader.py rowsort | sumtable

rowsort: a press of "Вычислить" through the button's press action announces the new text of
each cell it fills; with the error box open, a second press action on "Построить" opens no
second box. sumtable: the text box is named, and after a paste that the field refuses (the
clipboard holds 40,000 characters) what a screen reader was told of the field adds up to what
the field holds. Prints what it found, and ends with status 1 on the first thing that is not so.
"""
import subprocess

import pyatspi
from gi.repository import GLib

from atspi_program import application, fail, program


def find(node, role, name=None):
    if node.getRole() == role and (name is None or node.name == name):
        return node
    for child in node:
        found = find(child, role, name)
        if found:
            return found
    return None


def run_for(milliseconds, *steps):
    """Runs the event loop for a while, taking the steps one after another 300 ms apart."""
    for i, step in enumerate(steps):
        GLib.timeout_add(300 * (i + 1), lambda step=step: step() and False)
    GLib.timeout_add(milliseconds, lambda: pyatspi.Registry.stop())
    pyatspi.Registry.start()


def press(app, name):
    button = find(app, pyatspi.ROLE_PUSH_BUTTON, name)
    if button is None:
        fail(f"no button {name}")
    button.queryAction().doAction(0)


app = application()
if program == "rowsort":
    heard = []

    def on_name(event):
        cell = event.source
        if cell.getRole() == pyatspi.ROLE_TABLE_CELL and cell.parent.name == "Упорядоченная матрица N*M":
            heard.append(cell.name)

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    run_for(2500, lambda: press(app, "Вычислить"))
    pyatspi.Registry.deregisterEventListener(on_name, "object:property-change:accessible-name")
    if sorted(heard) != sorted(["8", "6", "3", "0", "2", "3", "0", "2", "1"]):
        fail(f"the filled cells were announced as {heard}")

    field = find(app, pyatspi.ROLE_TEXT, "N=")
    if field is None:
        fail("no field N=")
    field.queryEditableText().setTextContents("x")
    run_for(2500, lambda: press(app, "Построить"), lambda: press(app, "Построить"))
    boxes = [w for w in app if w is not None and w.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)]
    if len(boxes) != 1:
        fail(f"{len(boxes)} error boxes are open after two presses, expected one")
    print(f"OK ({program}): the filled cells are announced; no press reaches past the error box")
elif program == "sumtable":
    box = find(app, pyatspi.ROLE_TEXT, "Результаты")
    if box is None:
        fail("the text box is not named Результаты")

    # Ctrl+V in the field, clicked into as a user would; the screen reader keeps its own copy of
    # the field's text from the insertions and deletions it is told of.
    field = find(app, pyatspi.ROLE_TEXT, "Xn=")
    if field is None:
        fail("no field Xn=")
    held_before = field.queryText().getText(0, -1)
    told = [held_before]

    def on_text(event):
        if event.source.name != "Xn=":
            return
        text, at = told[0], event.detail1
        if event.type.endswith(":insert"):
            told[0] = text[:at] + str(event.any_data) + text[at:]
        elif event.type.endswith(":delete"):
            told[0] = text[:at] + text[at + event.detail2 :]

    extents = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1", "key", "End"], check=True)
    pyatspi.Registry.registerEventListener(on_text, "object:text-changed")
    run_for(2500, lambda: subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+v"]))
    pyatspi.Registry.deregisterEventListener(on_text, "object:text-changed")
    held = field.queryText().getText(0, -1)
    if held != held_before:
        fail(f"the field holds {held!r} after the refused paste, not {held_before!r}")
    if told[0] != held:
        fail(f"a screen reader was told of {len(told[0])} characters; the field holds {held!r}")
    print(f"OK ({program}): the text box is named; a refused paste is not left announced")
