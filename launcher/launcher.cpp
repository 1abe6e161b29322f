// SPDX-License-Identifier: MIT
#include "launcher/launcher.h"

#include <QDir>
#include <QFileInfo>

namespace launcher {

const LauncherMode kFullScreen {
    QStringLiteral("/C"),
    QStringLiteral("Starting Kelvara 2 Full Screen..."),
    QSize(2190, 615),
    QSize(2175, 375),
    QStringLiteral("Create a shortcut and point it at the kelvara2 file. Put '/C' on the "
                   "command line."),
};

const LauncherMode kSetup {
    QStringLiteral("/s"),
    QStringLiteral("Starting Kelvara 2 Setup..."),
    QSize(2190, 495),
    QSize(2175, 255),
    QStringLiteral("Create a shortcut and point it at the kelvara2 file. Put '/S' on the "
                   "command line."),
};

namespace {

bool isProgram(const QString &path)
{
    const QFileInfo file(path);
    return file.isFile() && file.isExecutable();
}

} // namespace

std::optional<QString> findMainProgram(const QString &launcherFolder, const QString &searchPath)
{
    const QString name = QLatin1String(kMainProgram);
    QStringList folders { launcherFolder };
    for (const QString &folder : searchPath.split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(folder))
            folders.append(folder);
    }
    for (const QString &folder : std::as_const(folders)) {
        const QString candidate = QDir(folder).filePath(name);
        if (!folder.isEmpty() && isProgram(candidate))
            return candidate;
    }
    return std::nullopt;
}

} // namespace launcher
