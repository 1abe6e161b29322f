// SPDX-License-Identifier: MIT
#include "platform/widgets/qtfilechooser.h"

#include <QFileDialog>
#include <QStandardPaths>

std::optional<QString> QtFileChooser::chooseFileToOpen(
    QWidget *owner, const QString &title, const QString &filter)
{
    const QString path = QFileDialog::getOpenFileName(
        owner, title, QStandardPaths::writableLocation(QStandardPaths::HomeLocation), filter);
    // Qt gives an empty path when the user cancels, so the caller gets nullopt and not an empty
    // name to open.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}
