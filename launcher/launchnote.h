// SPDX-License-Identifier: MIT
#pragma once

#include "launcher/launcher.h"

#include <QDialog>

namespace launcher {

// The services a launcher works with: the real ones, or a test's fakes.
struct LaunchServices
{
    MessageBoxes &messages;
    ProcessStarter &processes;
    ProgramEnd &programEnd;
};

// The launcher's "Please wait..." note. Opening it starts the main program in the
// launcher's mode and ends; when the main program cannot be found it offers help.
class LaunchNote : public QDialog
{
    Q_OBJECT

public:
    LaunchNote(const LauncherMode &mode, const LaunchServices &services, QString launcherFolder,
        QString searchPath, QWidget *parent = nullptr);

    void load();

private:
    void offerHelp();

    const LauncherMode &m_mode;
    LaunchServices m_services;
    QString m_launcherFolder;
    QString m_searchPath;
};

} // namespace launcher
