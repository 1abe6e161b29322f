// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

enum class StartResult { Started, NotFound, Failed };

// Starts another program without waiting for it.
class ProcessStarter
{
public:
    virtual ~ProcessStarter() = default;

    // The argument reaches the program unchanged, as its one argument; no shell is involved.
    virtual StartResult start(const QString &programFile, const QString &argument) = 0;
    // The same with no argument.
    virtual StartResult start(const QString &programFile) = 0;
    // The same with each of the arguments as one of the program's.
    virtual StartResult startWith(const QString &programFile, const QStringList &arguments) = 0;
    // A service that runs on in the background, with no argument: what it says later goes
    // nowhere rather than into the terminal of the command that started it.
    virtual StartResult startInBackground(const QString &programFile) { return start(programFile); }
};

class DetachedProcessStarter : public ProcessStarter
{
public:
    StartResult start(const QString &programFile, const QString &argument) override;
    StartResult start(const QString &programFile) override;
    StartResult startWith(const QString &programFile, const QStringList &arguments) override;
    StartResult startInBackground(const QString &programFile) override;

private:
    static StartResult startDetached(const QString &programFile, const QStringList &arguments);
};
