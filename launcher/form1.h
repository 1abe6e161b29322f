#pragma once

#include "launcher/launcher.h"

#include <QDialog>

namespace launcher {

// The launcher's "Please wait..." note. Opening it starts the main program in the
// launcher's mode and ends; when the main program cannot be found it offers help.
class Form1 : public QDialog
{
    Q_OBJECT

public:
    struct Services
    {
        MessageBoxes &messages;
        ProcessStarter &processes;
        ProgramEnd &programEnd;
    };

    Form1(const LauncherMode &mode, const Services &services, QString launcherFolder,
        QString searchPath, QWidget *parent = nullptr);

    void Form_Load();

private:
    void offerHelp();

    const LauncherMode &m_mode;
    Services m_services;
    QString m_launcherFolder;
    QString m_searchPath;
};

} // namespace launcher
