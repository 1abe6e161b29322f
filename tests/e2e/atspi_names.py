# SPDX-License-Identifier: MIT
"""Prints the accessible tree of the running programs as role<TAB>name<TAB>description<TAB>labels lines,
windows first, each control indented under its window; it waits up to a few seconds for a
window whose name matches the first argument."""
import os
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


wanted = sys.argv[1] if len(sys.argv) > 1 else ""
deadline = time.time() + 15
lines = dump_when_ready()
while (not lines or (wanted and not any("\t%s\t" % wanted in line for line in lines))) \
        and time.time() < deadline:
    time.sleep(0.3)
    lines = dump_when_ready()
try:
    print("\n".join(lines))
    sys.stdout.flush()
except BrokenPipeError:
    # A reader that stopped at its first match (grep -q) wants no more: not a failure.
    os.dup2(os.open(os.devnull, os.O_WRONLY), sys.stdout.fileno())
