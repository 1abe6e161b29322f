// SPDX-License-Identifier: MIT
#include "support/scratchfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <unistd.h>

// Picks the shared-memory folder when the process may both write and search it, else the temporary
// folder; QTemporaryDir replaces the closing XXXXXX with its own letters.
QString scratchFolderTemplate()
{
    static const char kMemoryFolder[] = "/dev/shm";
    const QString name = QCoreApplication::applicationName() + QStringLiteral("-XXXXXX");
    if (::access(kMemoryFolder, W_OK | X_OK) == 0)
        return QFile::decodeName(kMemoryFolder) + u'/' + name;
    return QDir::temp().filePath(name);
}
