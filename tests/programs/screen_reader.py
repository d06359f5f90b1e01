"""What a screen reader hears of a running program, through AT-SPI as Orca does.

    screen_reader.py rowsort | sumtable

rowsort: a press of "Вычислить" through the button's press action announces the new text of
each cell it fills; with the error box open, a second press action on "Построить" opens no
second box. sumtable: the text box is named, and after a paste that the field refuses (the
clipboard holds 40,000 characters) what a screen reader was told of the field adds up to what
the field holds. Prints what it found, and ends with status 1 on the first thing that is not so.
"""
import subprocess
import time

import pyatspi
from gi.repository import GLib

from atspi_program import application, fail, program


def nodes(node):
    yield node
    for child in node:
        if child is not None:
            yield from nodes(child)


def find(node, role, name=None):
    if node.getRole() == role and (name is None or node.name == name):
        return node
    for child in node:
        found = find(child, role, name)
        if found:
            return found
    return None


def run_until(what, seconds, done):
    """Runs the event loop until done() holds, looking after each turn of the loop; fails naming
    what it waited for once the seconds have passed."""
    if done():
        return
    deadline = time.monotonic() + seconds

    def look():
        if done() or time.monotonic() > deadline:
            pyatspi.Registry.stop()
            return False
        return True

    GLib.timeout_add(50, look)
    pyatspi.Registry.start()
    if not done():
        fail(f"waited {seconds} s for {what}")


def handled(app):
    """Returns once the program has handled what it was sent before, and the events it sent
    meanwhile have reached this side's listeners: a call that the program answers only from its
    event loop, on the same connection as its events (its window's place, which no cache keeps),
    then every event queued here dispatched."""
    find(app, pyatspi.ROLE_FRAME).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def boxes(app):
    return [w for w in app if w is not None and w.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)]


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
    press(app, "Вычислить")
    expected = sorted(["8", "6", "3", "0", "2", "3", "0", "2", "1"])
    run_until("the 9 filled cells to be announced", 30, lambda: len(heard) >= len(expected))
    handled(app)
    pyatspi.Registry.deregisterEventListener(on_name, "object:property-change:accessible-name")
    if sorted(heard) != expected:
        fail(f"the filled cells were announced as {heard}")

    field = find(app, pyatspi.ROLE_TEXT, "N=")
    if field is None:
        fail("no field N=")
    field.queryEditableText().setTextContents("x")
    # Each box that shows, and each that goes.
    shown, gone = [], []

    def on_showing(event):
        if event.source.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
            (shown if event.detail1 else gone).append(event.source.name)

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    press(app, "Построить")
    run_until("the error box of a press with N=x", 30, lambda: shown and boxes(app))
    # The second press reaches the program while the box is open. Then the box's OK: the program
    # handles presses in the order they came (a press action clicks its button on a timer that
    # starts as the action arrives), so once the box has gone the second press has been handled.
    press(app, "Построить")
    box = boxes(app)[0]
    press(box, "OK")
    run_until("the error box to go after its OK was pressed", 30, lambda: gone)
    handled(app)
    pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")
    if len(shown) != 1:
        fail(f"{len(shown)} error boxes showed after two presses, the second with the first box open")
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
    subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+v"], check=True)

    def refusal_shown():
        return any(n.getRole() == pyatspi.ROLE_LABEL and n.name.startswith("Не вставлено:")
                   and n.getState().contains(pyatspi.STATE_SHOWING) for n in nodes(app))

    run_until("the notice of the refused paste", 30, refusal_shown)
    handled(app)
    pyatspi.Registry.deregisterEventListener(on_text, "object:text-changed")
    held = field.queryText().getText(0, -1)
    if held != held_before:
        fail(f"the field holds {held!r} after the refused paste, not {held_before!r}")
    if told[0] != held:
        fail(f"a screen reader was told of {len(told[0])} characters; the field holds {held!r}")
    print(f"OK ({program}): the text box is named; a refused paste is not left announced")
