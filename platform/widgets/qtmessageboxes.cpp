// SPDX-License-Identifier: MIT
#include "platform/widgets/qtmessageboxes.h"

#include <QApplication>
#include <QMessageBox>

bool QtMessageBoxes::show(const QString &text, const QString &title, MessageIcon icon,
    MessageButtons buttons, QWidget *owner, const QString &accessibleDescription)
{
    // A box without a parent is a window of its own: closing it can end a program whose
    // other windows do not count as last windows.
    QMessageBox box(
        icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Information, title,
        QString(text).replace(u'\r', u'\n'),
        buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
        owner ? owner->window() : QApplication::activeWindow());
    if (!accessibleDescription.isEmpty())
        box.setAccessibleDescription(accessibleDescription);
    return box.exec() == QMessageBox::Yes;
}
