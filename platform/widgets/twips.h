// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

class QString;
class QWidget;

// Window and control geometry is designed in twips: 1440 to the inch, 15 to a logical pixel.
constexpr int twips(int value)
{
    return (value + (value < 0 ? -7 : 7)) / 15;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// Places a top-level window at a designed spot, measured from the top-left corner of the
// primary screen.
void placeOnScreen(QWidget *window, int leftTwips, int topTwips);

// A designed window of fixed size: its object name, caption, and place and size in twips,
// as in designWindow(this, "Form2", "Add/Edit Event", 1380, 2160, 3630, 2370).
void designWindow(QWidget *window, const char *name, const QString &caption, int leftTwips,
    int topTwips, int widthTwips, int heightTwips);
