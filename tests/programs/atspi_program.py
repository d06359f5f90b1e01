"""What the scripts that read a running program through AT-SPI share: the program named on the
command line, a failure that names it, and the program's application object on the bus."""
import sys
import time

import pyatspi

program = sys.argv[1]


def fail(message):
    print(f"FAIL ({program}): {message}", file=sys.stderr)
    sys.exit(1)


def application():
    """The program's application object, once it is on the accessibility bus (within 10 s)."""
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + 10
    while True:
        found = [a for a in desktop if a is not None and a.name == program]
        if found:
            return found[0]
        if time.monotonic() > deadline:
            fail("waited 10 s for the program to show on the accessibility bus")
        time.sleep(0.1)
