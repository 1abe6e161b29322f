// SPDX-License-Identifier: MIT
#include "platform/widgets/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void placeOnScreen(QWidget *window, int leftTwips, int topTwips)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    window->move(origin + QPoint(twips(leftTwips), twips(topTwips)));
}

void designWindow(QWidget *window, const char *name, const QString &caption, int leftTwips,
    int topTwips, int widthTwips, int heightTwips)
{
    window->setObjectName(QLatin1String(name));
    window->setWindowTitle(caption);
    window->setFixedSize(twips(widthTwips), twips(heightTwips));
    placeOnScreen(window, leftTwips, topTwips);
}
