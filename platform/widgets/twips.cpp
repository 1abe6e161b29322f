// SPDX-License-Identifier: MIT
#include "platform/widgets/twips.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// 1440 twips to the inch over 96 pixels to the inch.
constexpr int kTwipsPerPixel = 15;
constexpr double kStandardLetterWidth = 8.1;
constexpr double kStandardLineHeight = 18.5;

} // namespace

double twipScaleFor(const QFont &font)
{
    const QFontMetricsF metrics(font);
    const double letterWidth = metrics.horizontalAdvance(QStringLiteral(
                                   "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"))
        / 52;
    // Letters averaging 9.72 px at a height of 18.5 px give ratios of 1.2 and 1.0, so the scale is
    // 1.2 and 1500 twips become 120 pixels instead of 100.
    return std::max(
        { 1.0, letterWidth / kStandardLetterWidth, metrics.height() / kStandardLineHeight });
}

double twipScale()
{
    if (!qGuiApp)
        return 1.0;
    // Measured once per application font: the windows ask for it for every control.
    static QFont measured;
    // 0 stands for not yet measured; twipScaleFor() returns at least 1.
    static double scale = 0;
    const QFont font = QGuiApplication::font();
    if (scale == 0 || font != measured) {
        measured = font;
        scale = twipScaleFor(font);
    }
    return scale;
}

int twips(int value)
{
    const double scale = twipScale();
    // The exact comparison holds because max() hands back the literal 1.0. Division truncates
    // toward zero, so the 7 rounds to the nearest either way: 22 gives 1, 23 gives 2, -23 gives
    // -2.
    if (scale == 1.0) // today's pixels exactly, as integer rounding
        return (value + (value < 0 ? -7 : 7)) / kTwipsPerPixel;
    return static_cast<int>(std::lround(value * scale / kTwipsPerPixel));
}

QRect twipsRect(int left, int top, int width, int height)
{
    // Each value is rounded by itself, so edges can differ by a pixel from a rounded sum: 20 + 20
    // twips give 1 + 1, while 40 give 3.
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

void placeOnScreen(QWidget *window, int leftTwips, int topTwips)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With several screens the primary one need not start at 0, 0.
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
