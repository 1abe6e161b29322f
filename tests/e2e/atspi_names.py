# SPDX-License-Identifier: MIT
"""Prints the accessible tree of the running programs as role<TAB>name<TAB>description<TAB>labels lines,
windows first, each control indented under its window; it waits up to 15 seconds for a
control whose whole name matches the first argument, a regular expression."""
import os
import re
import sys
import time

pyatspi = None


def walk(node, depth, out):
    try:
        role = node.getRoleName()
        name = node.name or ""
        description = node.description or ""
    except Exception:  # a node that went away while being read
        return
    labels = []
    try:
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                labels += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    except Exception:
        pass
    out.append("%s%s\t%s\t%s\t%s" % ("  " * depth, role, name, description, ",".join(labels)))
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out)


def dump():
    out = []
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name and "kelvara" in app.name.lower():
            walk(app, 0, out)
    return out


def dump_when_ready():
    # The accessibility bus may still be starting, or a program still registering: until
    # then even the import fails.
    global pyatspi
    try:
        if pyatspi is None:
            import pyatspi as loaded
            pyatspi = loaded
        return dump()
    except Exception:
        return []


def has_wanted(lines):
    return not wanted or any(wanted.fullmatch(line.split("\t")[1]) for line in lines)


wanted = re.compile(sys.argv[1]) if len(sys.argv) > 1 and sys.argv[1] else None
deadline = time.monotonic() + 15
lines = dump_when_ready()
while (not lines or not has_wanted(lines)) and time.monotonic() < deadline:
    time.sleep(0.1)
    lines = dump_when_ready()
try:
    print("\n".join(lines))
    sys.stdout.flush()
except BrokenPipeError:
    # A reader that stopped at its first match (grep -q) wants no more: not a failure.
    os.dup2(os.open(os.devnull, os.O_WRONLY), sys.stdout.fileno())
