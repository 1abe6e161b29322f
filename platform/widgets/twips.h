// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

class QFont;
class QString;
class QWidget;

// Window and control geometry is designed in twips, 1440 to the inch. How many logical pixels
// a twip is follows the desktop's font, so that a larger font gives larger windows with the
// same layout: at the standard desktop fonts (DejaVu Sans, Noto Sans or Liberation Sans at 9
// or 10 point at 96 dots per inch) a twip is 1/15 of a pixel; a font whose letters are wider
// or whose lines are taller than those makes every twip larger by the larger of the two
// ratios, never smaller:
//   scale = max(1, letter width / 8.1 px, line height / 18.5 px)
//   pixels per twip = scale / 15
// where letter width is the average advance of the letters a-z and A-Z, and line height the
// font's height, both of the application font in logical pixels. 8.1 px is just above the
// letters' width of DejaVu Sans 10 point (8.02 px), and 18.5 px the line height of Noto Sans
// 10 point, the widest and tallest of the standard fonts.
double twipScale();
double twipScaleFor(const QFont &font);

// A length in twips as logical pixels, at the application font's scale.
int twips(int value);
QRect twipsRect(int left, int top, int width, int height);

// Places a top-level window at a designed spot, measured from the top-left corner of the
// primary screen.
void placeOnScreen(QWidget *window, int leftTwips, int topTwips);

// A designed window of fixed size: its object name, caption, and place and size in twips,
// as in designWindow(this, "Form2", "Add/Edit Event", 1380, 2160, 3630, 2370).
void designWindow(QWidget *window, const char *name, const QString &caption, int leftTwips,
    int topTwips, int widthTwips, int heightTwips);
