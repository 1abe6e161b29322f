#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# A notification service that misbehaves as it is told, for kelvara2-remind's end-to-end test.
#   notifyd.py never       takes every Notify and never answers it
#   notifyd.py late SECS   answers each Notify SECS seconds after it came
#   notifyd.py fail-first  fails the first Notify, answers the others at once
# Prints "owner" once it holds the name and "answered N" as it answers the N-th Notify.
import sys

from gi.repository import Gio, GLib

NAME = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"
INTERFACE = """<node><interface name="org.freedesktop.Notifications">
<method name="Notify"><arg type="s" direction="in"/><arg type="u" direction="in"/>
<arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="s" direction="in"/>
<arg type="as" direction="in"/><arg type="a{sv}" direction="in"/><arg type="i" direction="in"/>
<arg type="u" direction="out"/></method>
<method name="CloseNotification"><arg type="u" direction="in"/></method>
<method name="GetCapabilities"><arg type="as" direction="out"/></method>
</interface></node>"""

mode = sys.argv[1]
late_seconds = int(sys.argv[2]) if mode == "late" else 0
received = 0
never_answered = []


def say(text):
    print(text, flush=True)


def answer(invocation, number):
    invocation.return_value(GLib.Variant("(u)", (number,)))
    say(f"answered {number}")
    return False


def method_call(connection, sender, path, interface, method, parameters, invocation):
    global received
    if method == "CloseNotification":
        invocation.return_value(None)
    elif method == "GetCapabilities":
        invocation.return_value(GLib.Variant("(as)", (["actions", "body"],)))
    elif method == "Notify":
        received += 1
        number = received
        if mode == "never":
            never_answered.append(invocation)
        elif mode == "late":
            GLib.timeout_add_seconds(late_seconds, answer, invocation, number)
        elif mode == "fail-first" and number == 1:
            invocation.return_dbus_error("org.freedesktop.DBus.Error.Failed", "not now")
            say(f"failed {number}")
        else:
            answer(invocation, number)


bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
node = Gio.DBusNodeInfo.new_for_xml(INTERFACE)
bus.register_object(PATH, node.interfaces[0], method_call, None, None)
reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                      "RequestName", GLib.Variant("(su)", (NAME, 4)), None,
                      Gio.DBusCallFlags.NONE, -1, None)
if reply.unpack()[0] != 1:
    sys.exit("the name is taken")
say("owner")
GLib.MainLoop().run()
