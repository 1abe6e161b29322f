// SPDX-License-Identifier: MIT
#include "setup/hintedlist.h"

#include <QPainter>

HintedList::HintedList(QWidget *parent)
    : QListWidget(parent)
{ }

void HintedList::setHint(const QString &hint)
{
    m_hint = hint;
    // The hint is painted on the viewport, so that is the widget asked to repaint.
    viewport()->update();
}

QString HintedList::hint() const
{
    return m_hint;
}

void HintedList::paintEvent(QPaintEvent *event)
{
    QListWidget::paintEvent(event);
    // The base class has painted by now, so the hint goes on top. A single line in the list, or an
    // empty hint, leaves the plain list as it is.
    if (count() != 0 || m_hint.isEmpty())
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const int margin = fontMetrics().averageCharWidth();
    painter.drawText(viewport()->rect().adjusted(margin, margin, -margin, -margin),
        Qt::AlignCenter | Qt::TextWordWrap, m_hint);
}
