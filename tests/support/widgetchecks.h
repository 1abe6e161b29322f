// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>
#include <QFontMetrics>
#include <QListWidget>
#include <QStringList>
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

// The lines of a list box, top to bottom.
inline QStringList itemTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}
