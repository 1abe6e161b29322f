#pragma once

#include <QRect>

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
