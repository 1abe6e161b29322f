/*
 * Runs queued events on request and fits a button's caption to its width, by measuring the text
 * against the room inside the button's margins and frame.
 */
#include "platform/windowsystem.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QStyle>

namespace {

constexpr qreal kSmallestPointSize = 6.5;

int captionRoom(const QAbstractButton *button)
{
    const QStyle *style = button->style();
    return button->width() - 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
        - 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
}

} // namespace

void letPendingEventsRun()
{
    QCoreApplication::processEvents();
}

void fitCaption(QAbstractButton *button)
{
    QString caption = button->text();
    caption.remove(u'&');
    QFont font = button->font();
    // Half a point goes at each step, 10 to 9.5 to 9; at 6.5 it stops, even if the caption is
    // still too wide.
    while (QFontMetrics(font).horizontalAdvance(caption) > captionRoom(button)
           && font.pointSizeF() > kSmallestPointSize)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    button->setFont(font);
}
