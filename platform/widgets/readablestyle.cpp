// SPDX-License-Identifier: MIT
#include "platform/widgets/readablestyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionSlider>

QColor markColour(const QPalette &palette)
{
    // Alpha 170 of 255 is about two thirds opaque, so the mark takes on some of what lies beneath
    // it.
    QColor colour = palette.color(QPalette::WindowText);
    colour.setAlpha(170);
    return colour;
}

void ReadableStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
    QPainter *painter, const QWidget *widget) const
{
    // The base style paints first; drawn earlier, the ring would be covered by the indicator.
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_IndicatorRadioButton && element != PE_IndicatorCheckBox)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(markColour(option->palette), 1));
    // Half a pixel in on each side puts the 1-pixel pen on whole pixels: a rect 16 wide gives a
    // ring from 0.5 to 15.5, inside the rect.
    const QRectF ring = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    if (element == PE_IndicatorRadioButton)
        painter->drawEllipse(ring);
    else
        painter->drawRoundedRect(ring, 2, 2);
    painter->restore();
}

void ReadableStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
    QPainter *painter, const QWidget *widget) const
{
    const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_Slider || !slider || slider->tickPosition == QSlider::NoTicks) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The groove and handle as the style draws them; the ticks in the text colour.
    QStyleOptionSlider withoutTicks = *slider;
    // Only the copy loses its ticks; the original still serves for the geometry below.
    withoutTicks.subControls &= ~SC_SliderTickmarks;
    QProxyStyle::drawComplexControl(control, &withoutTicks, painter, widget);

    const QRect groove = subControlRect(CC_Slider, slider, SC_SliderGroove, widget);
    const QRect handle = subControlRect(CC_Slider, slider, SC_SliderHandle, widget);
    // A QSlider's tick interval of 0 means that none was set, and the page step then takes its
    // place.
    const int interval = slider->tickInterval > 0 ? slider->tickInterval : slider->pageStep;
    // The travel of the handle's left edge; half the handle's width added below gives its centre.
    // With a width of 100, a handle of 10 and values 0 to 10, value 5 lands at 45 + 5 = 50.
    const int span = slider->rect.width() - handle.width();
    const int tickTop = groove.bottom() + 3;
    const int tickBottom = std::min(slider->rect.bottom(), tickTop + 4);
    painter->save();
    painter->setPen(markColour(slider->palette));
    for (int value = slider->minimum; value <= slider->maximum; value += interval) {
        const int x = handle.width() / 2
            + sliderPositionFromValue(
                slider->minimum, slider->maximum, value, span, slider->upsideDown);
        painter->drawLine(x, tickTop, x, tickBottom);
    }
    painter->restore();
}

void useReadableStyle()
{
    // Given by name, the base style is created anew for the proxy, which does not hold on to the
    // style object being replaced. QApplication takes ownership of the proxy.
    QApplication::setStyle(new ReadableStyle(QApplication::style()->name()));
}
