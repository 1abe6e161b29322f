# SPDX-License-Identifier: MIT
"""xping.py WINDOW [ROUNDS [SECONDS]]: sends the window's program a _NET_WM_PING and waits
for its answer, ROUNDS times over (two when not given). A program answers a ping only once
it has read every event the X server sent it before, and a second answer comes from a later
turn of its event loop than the first, so after two the program has acted on everything
that happened to its windows before the call. Exits 1 when an answer does not come within
SECONDS (five when not given) or the window is gone."""
import ctypes
import select
import sys
import time

CLIENT_MESSAGE = 33
STRUCTURE_NOTIFY_MASK = 1 << 17
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class ClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", ClientMessageEvent), ("pad", ctypes.c_long * 24)]


xlib = ctypes.CDLL("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XInternAtom.restype = ctypes.c_ulong
xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
xlib.XDefaultRootWindow.restype = ctypes.c_ulong
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                            ctypes.POINTER(XEvent)]
xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xlib.XFlush.argtypes = [ctypes.c_void_p]
xlib.XPending.argtypes = [ctypes.c_void_p]
xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
xlib.XConnectionNumber.argtypes = [ctypes.c_void_p]

errors = []
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
on_error = ERROR_HANDLER(lambda display, error: errors.append(1) or 0)
xlib.XSetErrorHandler(on_error)

window = int(sys.argv[1], 0)
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 2
limit = float(sys.argv[3]) if len(sys.argv) > 3 else 5.0

display = xlib.XOpenDisplay(None)
if not display:
    sys.exit("no X display")
protocols = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
ping = xlib.XInternAtom(display, b"_NET_WM_PING", 0)
root = xlib.XDefaultRootWindow(display)
# The answer goes to the root window, to whoever listens for its changes (Qt) or its
# children's (the convention).
xlib.XSelectInput(display, root, STRUCTURE_NOTIFY_MASK | SUBSTRUCTURE_NOTIFY_MASK)
xlib.XSync(display, 0)

for stamp in range(1, rounds + 1):
    event = XEvent()
    event.xclient.type = CLIENT_MESSAGE
    event.xclient.window = window
    event.xclient.message_type = protocols
    event.xclient.format = 32
    event.xclient.data[0] = ping
    event.xclient.data[1] = 0x4b320000 + stamp
    event.xclient.data[2] = window
    xlib.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    xlib.XSync(display, 0)
    if errors:
        sys.exit("window %s is gone" % sys.argv[1])
    deadline = time.monotonic() + limit
    answered = False
    while not answered:
        while xlib.XPending(display):
            reply = XEvent()
            xlib.XNextEvent(display, ctypes.byref(reply))
            message = reply.xclient
            answered = answered or (reply.type == CLIENT_MESSAGE and message.message_type == protocols
                                    and message.data[0] == ping and message.data[1] == event.xclient.data[1])
        left = deadline - time.monotonic()
        if answered:
            break
        if left <= 0:
            sys.exit("no answer to ping %d from window %s" % (stamp, sys.argv[1]))
        select.select([xlib.XConnectionNumber(display)], [], [], min(left, 0.1))
