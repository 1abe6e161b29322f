// SPDX-License-Identifier: MIT
#include "launcher/launcher.h"

#include "translations/language.h"

#include <QDir>
#include <QFileInfo>

namespace launcher {

// Holds the two sets of values that tell one launcher from the other, gives each its name and
// usage text, and looks for the main program on disk. A mode is recognised by its address, not its
// contents, so callers must pass a reference to one of these two constants: a copy of kFullScreen
// would be taken for Setup. An empty search result leads the note to offer help instead of
// starting anything.
const LauncherMode kFullScreen {
    QStringLiteral("/C"),
    QT_TRANSLATE_NOOP("launcher::LaunchNote", "Starting Kelvara 2 Full Screen..."),
    QSize(2190, 615),
    QSize(2175, 375),
    QT_TRANSLATE_NOOP("launcher::LaunchNote",
        "Create a shortcut and point it at the kelvara2 file. Put '/C' on the command line."),
};

// The heights leave the same margin as in the full-screen mode: with the label 120 twips down, 120
// + 255 leaves 120 of 495 below it, as 120 + 375 does of 615.
const LauncherMode kSetup {
    QStringLiteral("/s"),
    QT_TRANSLATE_NOOP("launcher::LaunchNote", "Starting Kelvara 2 Setup..."),
    QSize(2190, 495),
    QSize(2175, 255),
    QT_TRANSLATE_NOOP("launcher::LaunchNote",
        "Create a shortcut and point it at the kelvara2 file. Put '/S' on the command line."),
};

QString launcherName(const LauncherMode &mode)
{
    return &mode == &kFullScreen ? QStringLiteral("kelvara2-fullscreen")
                                 : QStringLiteral("kelvara2-setup");
}

QString launcherUsage(const LauncherMode &mode)
{
    if (&mode == &kFullScreen)
        return translatedEarly("kelvara2-fullscreen",
            "Usage: kelvara2-fullscreen\n"
            "Starts Kelvara 2's full-screen countdown of one event (kelvara2 /c): it shows a\n"
            "\"Please wait\" note, starts kelvara2 from its own folder or else from the PATH,\n"
            "and ends.\n"
            "\n"
            "  --help      print this text\n"
            "  --version   print the version\n");
    return translatedEarly("kelvara2-setup",
        "Usage: kelvara2-setup\n"
        "Starts Kelvara 2's setup window, where events are added, edited and removed\n"
        "(kelvara2 /s): it shows a \"Please wait\" note, starts kelvara2 from its own folder or\n"
        "else from the PATH, and ends.\n"
        "\n"
        "  --help      print this text\n"
        "  --version   print the version\n");
}

namespace {

bool isProgram(const QString &path)
{
    // Directories usually carry the execute permission too, so that test alone would accept a
    // folder with the program's name.
    const QFileInfo file(path);
    return file.isFile() && file.isExecutable();
}

} // namespace

std::optional<QString> findMainProgram(const QString &launcherFolder, const QString &searchPath)
{
    const QString name = QLatin1String(kMainProgram);
    QStringList folders { launcherFolder };
    // Empty and relative entries drop out: "/usr/bin::.:/opt/bin" adds /usr/bin and /opt/bin,
    // tried in that order after the launcher's own folder.
    for (const QString &folder : searchPath.split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(folder))
            folders.append(folder);
    }
    for (const QString &folder : std::as_const(folders)) {
        const QString candidate = QDir(folder).filePath(name);
        // QDir takes an empty path as the current folder, so an empty launcherFolder, which the
        // filter above does not see, is skipped here.
        if (!folder.isEmpty() && isProgram(candidate))
            return candidate;
    }
    return std::nullopt;
}

} // namespace launcher
