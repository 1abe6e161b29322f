# SPDX-License-Identifier: MIT
"""Prints role<TAB>name of the control of the running programs that has the keyboard focus
as a screen reader sees it; it waits up to 10 seconds for one whose whole name matches the
first argument, a regular expression, and prints nothing when none has the focus."""
import re
import sys
import time

import pyatspi


def focused(node):
    """The focused node deepest under node: a list's current line rather than the list."""
    try:
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            found = focused(child) if child is not None else None
            if found is not None:
                return found
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    except Exception:  # a node that went away while being read
        pass
    return None


def find():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name and "kelvara" in app.name.lower():
            found = focused(app)
            if found is not None:
                return "%s\t%s" % (found.getRoleName(), found.name or "")
    return ""


wanted = re.compile(sys.argv[1]) if len(sys.argv) > 1 else None
deadline = time.monotonic() + 10
line = find()
while wanted and not (line and wanted.fullmatch(line.split("\t")[1])) and time.monotonic() < deadline:
    time.sleep(0.1)
    line = find()
print(line)
