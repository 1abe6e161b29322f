// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

// The desktop's style, with the few marks it draws in the window colour made darker or
// lighter (option-button rings, check-box frames, slider ticks) drawn in the text colour
// instead, so that they show on a dark palette as on a light one.
class ReadableStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
        QPainter *painter, const QWidget *widget = nullptr) const override;
};

// Puts ReadableStyle over the application's style; the program calls it once at start.
void useReadableStyle();

// The colour for a mark drawn over the window background: the text colour, softened.
QColor markColour(const QPalette &palette);
