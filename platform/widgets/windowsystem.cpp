// SPDX-License-Identifier: MIT
#include "platform/widgets/windowsystem.h"

#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>

#include <cmath>

namespace {

constexpr qreal kSmallestPointSize = 6.5;

// The width a control leaves for its caption.
int captionRoom(const QWidget *control)
{
    const QStyle *style = control->style();
    if (qobject_cast<const QPushButton *>(control))
        return control->width() - 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, control)
            - 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control);
    if (qobject_cast<const QRadioButton *>(control))
        return control->width()
            - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, control)
            - style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, control);
    return control->contentsRect().width();
}

// The point size at which the control's caption fits, at most its present one. Widths
// grow about in step with the size, so the first guess is nearly always right: each size
// tried costs loading a font.
qreal fittingPointSize(const QWidget *control, QString caption)
{
    caption.remove(u'&');
    const int room = captionRoom(control);
    QFont font = control->font();
    const int width = QFontMetrics(font).horizontalAdvance(caption);
    if (width <= room)
        return font.pointSizeF();

    qreal size = std::max(kSmallestPointSize, std::floor(2 * font.pointSizeF() * room / width) / 2);
    font.setPointSizeF(size);
    while (QFontMetrics(font).horizontalAdvance(caption) > room && size > kSmallestPointSize) {
        size -= 0.5;
        font.setPointSizeF(size);
    }
    return size;
}

void setPointSize(QWidget *control, qreal pointSize)
{
    QFont font = control->font();
    if (pointSize < font.pointSizeF()) {
        font.setPointSizeF(pointSize);
        control->setFont(font);
    }
}

} // namespace

void letPendingEventsRun()
{
    QCoreApplication::processEvents();
}

void fitCaptions(QWidget *window)
{
    // Options of one group share a size, so that they read as one set.
    QHash<QObject *, qreal> groupSizes;
    for (const QRadioButton *option : window->findChildren<QRadioButton *>()) {
        const qreal size = fittingPointSize(option, option->text());
        auto found = groupSizes.find(option->parent());
        if (found == groupSizes.end())
            groupSizes.insert(option->parent(), size);
        else
            *found = std::min(*found, size);
    }
    for (QRadioButton *option : window->findChildren<QRadioButton *>())
        setPointSize(option, groupSizes.value(option->parent()));

    for (QPushButton *button : window->findChildren<QPushButton *>())
        setPointSize(button, fittingPointSize(button, button->text()));
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->wordWrap())
            setPointSize(label, fittingPointSize(label, label->text()));
    }
}
