// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QStringList>

// Starts the store writer (tests/support/storewriter.cpp) on a settings folder; the process
// belongs to `owner`. Tests that use it are built with KELVARA_STORE_WRITER, its path.
inline QProcess *startStoreWriter(
    QObject *owner, const QString &folder, const QStringList &arguments)
{
    auto *writer = new QProcess(owner);
    writer->start(QStringLiteral(KELVARA_STORE_WRITER), QStringList { folder } + arguments);
    return writer;
}
