// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

class MessageBoxes;
class ProcessStarter;
class ProgramEnd;

namespace launcher {

// What one launcher starts and says; the two launchers differ only in this.
struct LauncherMode
{
    QString argument; // the switch that selects the main program's face
    const char *note; // both texts untranslated, as LaunchNote translates them
    QSize windowTwips;
    QSize noteTwips;
    const char *helpText;
};

extern const LauncherMode kFullScreen;
extern const LauncherMode kSetup;

// The launcher's own program name, and what its --help prints.
QString launcherName(const LauncherMode &mode);
QString launcherUsage(const LauncherMode &mode);

inline constexpr auto kMainProgram = "kelvara2";

// The main program's file: first beside the launcher, then in the absolute folders of the
// search path. Never the current folder, so a stray file there is never run.
std::optional<QString> findMainProgram(const QString &launcherFolder, const QString &searchPath);

} // namespace launcher
