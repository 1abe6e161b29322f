// SPDX-License-Identifier: MIT
#include "platform/widgets/programicon.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <memory>

namespace {

// Drawn on the 64-unit grid of the installed icon.
QPixmap drawnIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);

    const QColor ink(0x4a, 0x55, 0x60);
    painter.setPen(QPen(ink, 2));
    painter.setBrush(QColor(0xfd, 0xfd, 0xfb));
    painter.drawRoundedRect(QRectF(6, 10, 52, 48), 7, 7);

    QPainterPath band;
    band.addRoundedRect(QRectF(6, 10, 52, 28), 7, 7);
    QPainterPath top;
    top.addRect(QRectF(6, 10, 52, 14));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xc8, 0x45, 0x3b));
    painter.drawPath(band.intersected(top));

    painter.setBrush(ink);
    painter.drawRoundedRect(QRectF(17, 5, 5, 12), 2.5, 2.5);
    painter.drawRoundedRect(QRectF(42, 5, 5, 12), 2.5, 2.5);

    painter.setPen(QPen(QColor(0x2e, 0x8b, 0x3a), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF({ QPointF(19, 40), QPointF(28, 49), QPointF(46, 29) }));
    return pixmap;
}

// Drawing on demand, rather than looking the icon up in the desktop's theme, keeps the
// start-up of every window cheap. Each size is drawn once and kept: Qt asks for every size
// when a window is made and again when the application's icon is set.
class DrawnIconEngine : public QIconEngine
{
public:
    DrawnIconEngine()
        : m_drawn(std::make_shared<QHash<int, QPixmap>>())
    { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        painter->drawPixmap(rect, drawn(std::min(rect.width(), rect.height())));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return drawn(std::min(size.width(), size.height()));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return { QSize(16, 16), QSize(32, 32), QSize(48, 48) };
    }
    // Copies of the icon share what was drawn.
    QIconEngine *clone() const override { return new DrawnIconEngine(*this); }

private:
    QPixmap drawn(int size)
    {
        auto found = m_drawn->constFind(size);
        if (found == m_drawn->constEnd())
            found = m_drawn->insert(size, drawnIcon(size));
        return *found;
    }

    std::shared_ptr<QHash<int, QPixmap>> m_drawn;
};

} // namespace

QIcon programIcon()
{
    return QIcon(new DrawnIconEngine);
}
