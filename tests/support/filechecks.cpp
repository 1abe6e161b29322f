// SPDX-License-Identifier: MIT
#include "support/filechecks.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

// Reads files and folders from disk so that a test can compare their state before and after an
// action.
QByteArray contentsOf(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QStringList entriesOf(const QByteArray &folder)
{
    return QDir(QFile::decodeName(folder))
        .entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray fingerprintOf(const QByteArray &path)
{
    // lstat() describes a link itself, while contentsOf() reads its target. The inode shows up a
    // file replaced by another with the same bytes.
    struct stat info;
    if (::lstat(path.constData(), &info) != 0)
        return "<missing>";
    return contentsOf(path) + '|' + QByteArray::number(quint64(info.st_ino)) + '|'
        + QByteArray::number(qint64(info.st_mtim.tv_sec)) + '.'
        + QByteArray::number(qint64(info.st_mtim.tv_nsec));
}
