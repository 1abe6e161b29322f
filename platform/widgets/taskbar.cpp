// SPDX-License-Identifier: MIT
#include "platform/widgets/taskbar.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie
        = xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Adds the state to the unmapped window's _NET_WM_STATE, which the window manager reads
// when the window maps; Qt keeps states it did not set there when it adds its own.
void addSkipTaskbarState(xcb_connection_t *connection, QWidget *window)
{
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE)
        return;

    QList<xcb_atom_t> atoms;
    const xcb_get_property_cookie_t cookie
        = xcb_get_property(connection, 0, id, state, XCB_ATOM_ATOM, 0, 1024);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto *values = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        atoms = QList<xcb_atom_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
    }
    if (atoms.contains(skip))
        return;
    atoms.append(skip);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
        uint32_t(atoms.size()), atoms.constData());
    xcb_flush(connection);
}

class TaskBarSkipper : public QObject
{
public:
    explicit TaskBarSkipper(QWidget *window)
        : QObject(window)
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Offered by Qt's X11 library whatever the platform, but with a connection only on X11.
        auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || !x11->connection() || watched != parent())
            return false;
        auto *window = static_cast<QWidget *>(watched);
        // Window managers such as openbox give a window outside the task bar the focus,
        // when it is not modal, only when asked for it: when it is new, and when a dialog
        // over it closes, where they would otherwise leave the focus nowhere.
        switch (event->type()) {
        case QEvent::Show:
            // Before the native window maps.
            addSkipTaskbarState(x11->connection(), window);
            activateSoon(window);
            break;
        case QEvent::WindowUnblocked:
            activateSoon(window);
            break;
        default:
            break;
        }
        return false;
    }

private:
    static void activateSoon(QWidget *window)
    {
        QTimer::singleShot(0, window, [window] {
            if (window->isVisible() && !QApplication::activeModalWidget())
                window->activateWindow();
        });
    }
};

} // namespace

void keepOutOfTaskBar(QWidget *window)
{
    window->installEventFilter(new TaskBarSkipper(window));
}
