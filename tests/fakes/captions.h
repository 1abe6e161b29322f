#pragma once

#include <QAbstractButton>
#include <QFontMetrics>
#include <QTest>

// Fails when a button's caption, at the font it is drawn with, is wider than the button.
inline void verifyCaptionsFit(const QWidget *window)
{
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        QString caption = button->text();
        caption.remove(u'&');
        QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(caption) < button->width(),
            qPrintable(button->objectName()));
    }
}
