// SPDX-License-Identifier: MIT
#include "store/writelock.h"

#include "store/posixfile.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QList>
#include <QSysInfo>
#include <QThread>

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace store;

namespace {

// A lock file is filled in at once by its maker; one still empty after this was left by a
// writer that was killed in between.
constexpr qint64 kEmptyLockAgeMilliseconds = 1000;
// No write holds its lock this long: a lock older than this was left by a writer that hangs
// or is gone, whatever the process its number now names.
constexpr qint64 kAbandonedLockAgeMilliseconds = 30000;

QByteArray hostName()
{
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return QByteArray(name);
}

QByteArray programPath()
{
    const QByteArray path = linkText("/proc/self/exe");
    return path.isEmpty() ? QByteArray("kelvara2") : path;
}

// The name of the program a process runs, from its executable when that can be seen, else
// the kernel's short name for it (cut to 15 bytes); empty when neither can be read.
QByteArray programNameOf(qint64 pid, bool &shortened)
{
    const QByteArray proc = "/proc/" + QByteArray::number(pid);
    QByteArray executable = linkText(proc + "/exe");
    shortened = executable.isEmpty();
    if (!shortened)
        return baseName(executable.endsWith(" (deleted)") ? executable.chopped(10) : executable);
    QFile comm(QFile::decodeName(proc + "/comm"));
    if (!comm.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    return comm.read(64).trimmed();
}

// Whether a live process runs this program, or the one that recorded the lock.
bool runsOneOfOurs(qint64 pid, const QByteArray &recordedProgram)
{
    bool shortened = false;
    const QByteArray name = programNameOf(pid, shortened);
    if (name.isEmpty())
        return true; // it cannot be told, so it is left alone until the lock is old
    for (const QByteArray &ours : { baseName(recordedProgram), baseName(programPath()) }) {
        if (!ours.isEmpty() && (shortened ? ours.startsWith(name) : ours == name))
            return true;
    }
    return false;
}

qint64 millisecondsSince(const timespec &time)
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return (qint64(now.tv_sec) - time.tv_sec) * 1000 + (now.tv_nsec - time.tv_nsec) / 1000000;
}

QByteArray lockContents()
{
    return QByteArray::number(qint64(::getpid())) + '\n' + programPath() + '\n' + hostName() + '\n'
        + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
}

bool isStale(const QByteArray &text, const struct stat &info)
{
    if (millisecondsSince(info.st_mtim) > kAbandonedLockAgeMilliseconds)
        return true;
    const QList<QByteArray> lines = text.split('\n');
    bool isNumber = false;
    const qint64 pid = lines.size() >= 3 ? lines[0].toLongLong(&isNumber) : 0;
    if (!isNumber || pid <= 0)
        return millisecondsSince(info.st_mtim) > kEmptyLockAgeMilliseconds;
    if (!lines[2].isEmpty() && lines[2] != hostName())
        return false; // another host's: it cannot be told whether that writer lives
    if (lines.size() >= 5 && !lines[4].isEmpty() && lines[4] != QSysInfo::bootUniqueId())
        return true; // from before the machine last started
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return true;
    return !runsOneOfOurs(pid, lines[1]);
}

} // namespace

WriteLock::WriteLock(QByteArray path)
    : m_path(std::move(path))
{ }

WriteLock::~WriteLock()
{
    release();
}

bool WriteLock::acquire(std::chrono::milliseconds wait, QByteArray &why)
{
    const QDeadlineTimer deadline(wait);
    for (;;) {
        switch (tryCreate(why)) {
        case Attempt::Taken:
            return true;
        case Attempt::Impossible:
            return false;
        case Attempt::Held:
            break;
        }
        if (deadline.hasExpired()) {
            why = "is held by another writer";
            return false;
        }
        if (!takeOverIfStale())
            QThread::msleep(10);
    }
}

WriteLock::Attempt WriteLock::tryCreate(QByteArray &why)
{
    const int fd
        = ::open(m_path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno != EEXIST) {
            why = systemError();
            return Attempt::Impossible;
        }
        struct stat info;
        if (::lstat(m_path.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
            why = "is " + kindOf(info.st_mode) + ", not a lock file";
            return Attempt::Impossible;
        }
        return Attempt::Held;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        why = systemError();
        ::unlink(m_path.constData()); // just made, so ours
        ::close(fd);
        return Attempt::Impossible;
    }
    m_fd = fd;
    m_device = info.st_dev;
    m_inode = info.st_ino;
    (void)::flock(fd, LOCK_EX | LOCK_NB); // keeps QLockFile from taking it as stale
    if (!writeAll(fd, lockContents())) {
        // A full disk must not leave an empty lock for the next writer to wait out.
        why = systemError();
        release();
        return Attempt::Impossible;
    }
    return Attempt::Taken;
}

// Takes away a lock whose writer is gone; true when it did, or the lock went meanwhile.
bool WriteLock::takeOverIfStale()
{
    FileDescriptor fd(::open(m_path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid())
        return errno == ENOENT;
    struct stat info;
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // A live QLockFile or writer of ours holds this, unless it hangs.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0
        && millisecondsSince(info.st_mtim) <= kAbandonedLockAgeMilliseconds)
        return false;
    char text[4096];
    const ssize_t got = ::pread(fd.get(), text, sizeof text, 0);
    if (got < 0 || !isStale(QByteArray(text, got), info))
        return false;
    struct stat now;
    return ::lstat(m_path.constData(), &now) == 0 && now.st_dev == info.st_dev
        && now.st_ino == info.st_ino && ::unlink(m_path.constData()) == 0;
}

void WriteLock::release()
{
    if (m_fd < 0)
        return;
    struct stat info;
    if (::lstat(m_path.constData(), &info) == 0 && info.st_dev == m_device
        && info.st_ino == m_inode)
        ::unlink(m_path.constData());
    ::close(m_fd);
    m_fd = -1;
}
