/*
 * Turns a spot designed in twips into pixels on the primary screen, or from (0, 0) without one.
 */
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void placeOnScreen(QWidget *window, int leftTwips, int topTwips)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    window->move(origin + QPoint(twips(leftTwips), twips(topTwips)));
}
