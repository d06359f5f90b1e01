"""Presses keys and offers the clipboard in a headless mutter through its RemoteDesktop D-Bus
interface, as a remote desktop client does.

    mutter_keys.py      reads lines from standard input and answers each with the line "done" on
                        standard output once it is done; ends at the end of its input. A line is
                        one or more keys or chords ("Tab", "ctrl+v", "shift+Tab"; the names are
                        xkbcommon's names of keysyms), each pressed and released in turn, 120 ms
                        apart; or "clipboard FILE", which offers the file's bytes as text on the
                        clipboard until the next offer.
"""
import ctypes
import os
import sys
import time

import dbus
import dbus.mainloop.glib
from gi.repository import GLib

xkb = ctypes.CDLL("libxkbcommon.so.0")
xkb.xkb_keysym_from_name.restype = ctypes.c_uint32
xkb.xkb_keysym_from_name.argtypes = [ctypes.c_char_p, ctypes.c_int]
MODIFIERS = {"ctrl": "Control_L", "shift": "Shift_L", "alt": "Alt_L", "super": "Super_L"}
TEXT_TYPES = ["text/plain;charset=utf-8", "text/plain", "UTF8_STRING", "STRING", "TEXT"]


def keysym(name):
    value = xkb.xkb_keysym_from_name(MODIFIERS.get(name, name).encode(), 0)
    if value == 0:
        sys.exit(f"mutter_keys.py: no key named {name}")
    return dbus.UInt32(value)


dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
desktop = dbus.Interface(bus.get_object("org.gnome.Mutter.RemoteDesktop",
                                        "/org/gnome/Mutter/RemoteDesktop"),
                         "org.gnome.Mutter.RemoteDesktop")
session = dbus.Interface(bus.get_object("org.gnome.Mutter.RemoteDesktop", desktop.CreateSession()),
                         "org.gnome.Mutter.RemoteDesktop.Session")
session.Start()
session.EnableClipboard(dbus.Dictionary({}, signature="sv"))
offered = b""


def transfer(mime_type, serial):
    """A program pastes: mutter asks for the text offered, to be written into a pipe."""
    pipe = session.SelectionWrite(serial)
    with os.fdopen(pipe.take(), "wb") as out:
        out.write(offered)
    session.SelectionWriteDone(serial, True)


session.connect_to_signal("SelectionTransfer", transfer)


def take(line):
    global offered
    words = line.split()
    if words[:1] == ["clipboard"]:
        with open(words[1], "rb") as text:
            offered = text.read()
        session.SetSelection(dbus.Dictionary(
            {"mime-types": dbus.Array(TEXT_TYPES, signature="s")}, signature="sv"))
        return
    for chord in words:
        syms = [keysym(name) for name in chord.split("+")]
        for sym in syms:
            session.NotifyKeyboardKeysym(sym, True)
        for sym in reversed(syms):
            session.NotifyKeyboardKeysym(sym, False)
        time.sleep(0.12)


def read_line(source, condition):
    line = source.readline()
    if not line:
        loop.quit()
        return False
    take(line)
    print("done", flush=True)
    return True


loop = GLib.MainLoop()
GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, read_line)
loop.run()
try:
    session.Stop()
except dbus.exceptions.DBusException:
    pass  # mutter has gone first: the session went with it
