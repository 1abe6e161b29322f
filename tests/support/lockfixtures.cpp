// SPDX-License-Identifier: MIT
#include "support/lockfixtures.h"

#include <QProcess>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>

// Builds what tests of lock files need: the text of a lock, a process number no longer in use, and
// a file of a chosen age.
QByteArray lockText(qint64 pid, const QByteArray &program)
{
    return QByteArray::number(pid) + '\n' + program + '\n' + QSysInfo::machineHostName().toUtf8()
        + '\n' + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
}

qint64 endedProcessId()
{
    // The number is taken while the process runs: once it has ended QProcess gives 0.
    QProcess process;
    process.start(QStringLiteral("true"), {});
    if (!process.waitForStarted())
        return 0;
    const qint64 pid = process.processId();
    if (!process.waitForFinished())
        return 0;
    // Signal 0 only probes. Any result but ESRCH means the number may be in use again, so 0 is
    // returned.
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH ? pid : 0;
}

bool setAgeInSeconds(const QByteArray &path, time_t seconds)
{
    // Access time comes first, then modification time, both in whole seconds.
    const timespec then[2] = { { ::time(nullptr) - seconds, 0 }, { ::time(nullptr) - seconds, 0 } };
    return ::utimensat(AT_FDCWD, path.constData(), then, AT_SYMLINK_NOFOLLOW) == 0;
}
