// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QStringList>

// The store writer (tests/support/storewriter.cpp). Tests that use it are built with
// KELVARA_STORE_WRITER, its path in the build tree; a copy run elsewhere is named in the
// variable of that name.
inline QString storeWriterProgram()
{
    return qEnvironmentVariable("KELVARA_STORE_WRITER", QStringLiteral(KELVARA_STORE_WRITER));
}

// Starts the store writer on a settings folder; the process belongs to `owner`.
inline QProcess *startStoreWriter(
    QObject *owner, const QString &folder, const QStringList &arguments)
{
    auto *writer = new QProcess(owner);
    writer->start(storeWriterProgram(), QStringList { folder } + arguments);
    return writer;
}
