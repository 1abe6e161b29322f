// SPDX-License-Identifier: MIT
#include "platform/widgets/qtmessageboxes.h"

#include <QApplication>
#include <QMessageBox>

bool QtMessageBoxes::show(
    const QString &text, const QString &title, MessageIcon icon, MessageButtons buttons)
{
    QMessageBox box(
        icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information, title,
        QString(text).replace(u'\r', u'\n'),
        buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
        QApplication::activeWindow());
    return box.exec() == QMessageBox::Yes;
}
