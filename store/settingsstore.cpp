// SPDX-License-Identifier: MIT
#include "store/settingsstore.h"

#include "store/inifile.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// How long a write waits for another writer's lock before it gives up.
constexpr int kLockWaitMilliseconds = 3000;
// A lock file is filled in at once by its maker; one still empty after this was left by a
// writer that was killed in between.
constexpr qint64 kEmptyLockAgeMilliseconds = 1000;
// No write holds its lock this long: a lock older than this was left by a writer that hangs
// or is gone, whatever the process its number now names.
constexpr qint64 kAbandonedLockAgeMilliseconds = 30000;
// Tries at a name for the file written aside before the write gives up.
constexpr int kSideFileAttempts = 64;
// Symbolic links followed on the way to the settings file before it counts as a loop.
constexpr int kMostLinksFollowed = 40;

QByteArray systemError(int error = errno)
{
    return QByteArray(std::strerror(error));
}

void tell(const QByteArray &path, const QByteArray &what)
{
    const QByteArray line = path + ": " + what + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
}

// Says a reader's problem with a path once per run, not once per value read.
void tellOnce(const QByteArray &path, const QByteArray &what)
{
    static QSet<QByteArray> told;
    if (!told.contains(path + what)) {
        told.insert(path + what);
        tell(path, what);
    }
}

QByteArray kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    if (S_ISLNK(mode))
        return "a symbolic link";
    return "not a regular file";
}

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd = -1)
        : m_fd(fd)
    { }
    ~FileDescriptor() { reset(); }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    FileDescriptor &operator=(FileDescriptor &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // Closes it, reporting whether the close went well (for a written file, the last word
    // on whether its data got out).
    bool reset()
    {
        const bool closed = m_fd < 0 || ::close(m_fd) == 0;
        m_fd = -1;
        return closed;
    }

private:
    int m_fd;
};

struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified {};
    timespec changed {};

    explicit FileIdentity(const struct stat &info)
        : device(info.st_dev)
        , inode(info.st_ino)
        , size(info.st_size)
        , modified(info.st_mtim)
        , changed(info.st_ctim)
    { }

    friend bool operator==(const FileIdentity &a, const FileIdentity &b)
    {
        return a.device == b.device && a.inode == b.inode && a.size == b.size
            && a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec
            && a.changed.tv_sec == b.changed.tv_sec && a.changed.tv_nsec == b.changed.tv_nsec;
    }
};

struct ReadFile
{
    enum Outcome { Missing, Read, Unusable } outcome = Missing;
    QByteArray bytes;
    std::optional<FileIdentity> identity;
    QByteArray why; // for Unusable
};

bool readAll(int fd, QByteArray &bytes)
{
    qsizetype filled = 0;
    for (;;) {
        if (bytes.size() - filled < 65536)
            bytes.resize(std::max<qsizetype>(bytes.size() * 2, filled + 65536));
        const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    return true;
}

// The bytes of a regular file, without ever blocking on a path that is something else: its
// type is checked first, and it is opened without waiting.
ReadFile readRegularFile(const QByteArray &path)
{
    struct stat info;
    if (::stat(path.constData(), &info) != 0) {
        if (errno == ENOENT)
            return {};
        return { ReadFile::Unusable, {}, {}, systemError() };
    }
    if (!S_ISREG(info.st_mode))
        return { ReadFile::Unusable, {}, {},
            "is " + kindOf(info.st_mode) + ", not a settings file" };

    FileDescriptor fd(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) {
        if (errno == ENOENT)
            return {};
        return { ReadFile::Unusable, {}, {}, systemError() };
    }
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return { ReadFile::Unusable, {}, {}, "is not a regular file" };
    ReadFile file { ReadFile::Read, {}, FileIdentity(info), {} };
    file.bytes.reserve(qsizetype(std::min<off_t>(info.st_size + 1, off_t(1) << 30)));
    if (!readAll(fd.get(), file.bytes))
        return { ReadFile::Unusable, {}, {}, systemError() };
    return file;
}

std::optional<FileIdentity> identityOf(const QByteArray &path, int *error = nullptr)
{
    struct stat info;
    if (::stat(path.constData(), &info) != 0) {
        if (error)
            *error = errno;
        return std::nullopt;
    }
    return FileIdentity(info);
}

// Only a file that is not there may be taken for an empty store without a word.
bool canBeLookedAt(const QByteArray &path, QByteArray &why)
{
    struct stat info;
    if (::stat(path.constData(), &info) == 0 || errno == ENOENT)
        return true;
    why = systemError();
    return false;
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash > 0 ? path.left(slash) : QByteArray(slash == 0 ? "/" : ".");
}

QByteArray baseName(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

bool makeFolder(const QByteArray &folder, QByteArray &why)
{
    struct stat info;
    if (::stat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode))
        return true;
    // Each missing folder on the way is made private to the user.
    for (qsizetype slash = folder.indexOf('/', 1); slash != -1 || !folder.isEmpty();
         slash = folder.indexOf('/', slash + 1)) {
        const QByteArray part = slash == -1 ? folder : folder.left(slash);
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST) {
            why = "cannot make the folder " + part + ": " + systemError();
            return false;
        }
        if (slash == -1)
            break;
    }
    if (::stat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        why = "is not a folder";
        return false;
    }
    return true;
}

QByteArray hostName()
{
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return QByteArray(name);
}

QByteArray linkText(const QByteArray &path)
{
    char text[PATH_MAX + 1] = {};
    const ssize_t length = ::readlink(path.constData(), text, sizeof text - 1);
    return length > 0 ? QByteArray(text, length) : QByteArray();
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

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t put
            = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        written += put;
    }
    return true;
}

qint64 millisecondsSince(const timespec &time)
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return (qint64(now.tv_sec) - time.tv_sec) * 1000 + (now.tv_nsec - time.tv_nsec) / 1000000;
}

// A lock file beside the settings file, in the form Qt's QLockFile gives it (process id,
// program, host, machine and boot on lines of their own), so that the writers of earlier
// versions of this program, which locked through QSettings, and this one keep out of each
// other's way. A lock is taken over at once when, on this host, its process is gone or now
// runs another program, and whoever holds it once it is older than any write takes.
class WriteLock
{
public:
    explicit WriteLock(QByteArray path)
        : m_path(std::move(path))
    { }
    ~WriteLock() { release(); }
    WriteLock(const WriteLock &) = delete;
    WriteLock &operator=(const WriteLock &) = delete;

    bool acquire(int milliseconds, QByteArray &why)
    {
        const QDeadlineTimer deadline(milliseconds);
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

private:
    enum class Attempt { Taken, Held, Impossible };

    static QByteArray contents()
    {
        return QByteArray::number(qint64(::getpid())) + '\n' + programPath() + '\n' + hostName()
            + '\n' + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
    }

    Attempt tryCreate(QByteArray &why)
    {
        const int fd = ::open(
            m_path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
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
        if (!writeAll(fd, contents())) {
            // A full disk must not leave an empty lock for the next writer to wait out.
            why = systemError();
            release();
            return Attempt::Impossible;
        }
        return Attempt::Taken;
    }

    static bool isStale(const QByteArray &text, const struct stat &info)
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

    // Takes away a lock whose writer is gone; true when it did, or the lock went meanwhile.
    bool takeOverIfStale()
    {
        FileDescriptor fd(
            ::open(m_path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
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

    void release()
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

    QByteArray m_path;
    int m_fd = -1;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

// The file a write replaces: the settings file, or the regular file its symbolic link leads
// to (the link stays).
struct WriteTarget
{
    QByteArray path;
    std::optional<struct stat> existing;
};

std::optional<WriteTarget> writeTarget(const QByteArray &path, QByteArray &why)
{
    struct stat info;
    if (::lstat(path.constData(), &info) != 0) {
        if (errno == ENOENT)
            return WriteTarget { path, std::nullopt };
        why = systemError();
        return std::nullopt;
    }
    if (S_ISLNK(info.st_mode)) {
        if (::stat(path.constData(), &info) != 0) {
            why = "is a symbolic link to nothing: " + systemError();
            return std::nullopt;
        }
        if (!S_ISREG(info.st_mode)) {
            why = "is a symbolic link to " + kindOf(info.st_mode) + ", not to a settings file";
            return std::nullopt;
        }
        char resolved[PATH_MAX + 1] = {};
        if (!::realpath(path.constData(), resolved)) {
            why = systemError();
            return std::nullopt;
        }
        return WriteTarget { QByteArray(resolved), info };
    }
    if (!S_ISREG(info.st_mode)) {
        why = "is " + kindOf(info.st_mode) + ", not a settings file";
        return std::nullopt;
    }
    return WriteTarget { path, info };
}

void syncFolderOf(const QByteArray &path)
{
    FileDescriptor fd(::open(folderOf(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid())
        (void)::fsync(fd.get());
}

QByteArray randomSuffix()
{
    static constexpr char kLetters[]
        = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix(8, Qt::Uninitialized);
    for (char &letter : suffix)
        letter = kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters - 1))];
    return suffix;
}

// The file a write is made in before it takes the settings file's place: made new, beside
// it, under a name that no file had, so that no file of the user's is ever touched.
struct SideFile
{
    QByteArray path;
    FileDescriptor fd;
    dev_t device = 0;
    ino_t inode = 0;

    bool create(const QByteArray &besides, mode_t mode, QByteArray &why)
    {
        for (int attempt = 0; attempt < kSideFileAttempts; ++attempt) {
            const QByteArray name = besides + ".new-" + randomSuffix();
            const int made = ::open(
                name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (made < 0 && errno == EEXIST)
                continue;
            if (made < 0) {
                why = name + ": " + systemError();
                return false;
            }
            path = name;
            fd = FileDescriptor(made);
            struct stat info;
            if (::fstat(made, &info) == 0) {
                device = info.st_dev;
                inode = info.st_ino;
            }
            return true;
        }
        why = "no unused name was found for the file written aside";
        return false;
    }

    // Takes the file away again, if what has its name is still the file this made.
    void remove()
    {
        struct stat info;
        if (::lstat(path.constData(), &info) == 0 && info.st_dev == device && info.st_ino == inode)
            ::unlink(path.constData());
    }
};

// Writes the file aside, with the permissions (and, where allowed, the owner) of the one it
// replaces, flushes it to the disk and renames it over the old one, so that a reader, or a
// writer killed at any moment, sees the old file or the new one and never a mix.
bool replaceFile(const WriteTarget &target, const QByteArray &bytes, QByteArray &why)
{
    if (target.existing && ::faccessat(AT_FDCWD, target.path.constData(), W_OK, AT_EACCESS) != 0) {
        why = systemError();
        return false;
    }
    SideFile aside;
    if (!aside.create(target.path, target.existing ? 0600 : 0666, why))
        return false;
    FileDescriptor &fd = aside.fd;
    bool done = true;
    if (target.existing) {
        const struct stat &old = *target.existing;
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
            (void)::fchown(fd.get(), old.st_uid, old.st_gid);
        done = ::fchmod(fd.get(), old.st_mode & 07777) == 0;
    }
    done = done && writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    done = fd.reset() && done;
    done = done && ::rename(aside.path.constData(), target.path.constData()) == 0;
    if (!done) {
        why = systemError();
        aside.remove();
        return false;
    }
    syncFolderOf(target.path);
    return true;
}

// Root, running with a user's HOME (as under sudo), writes only where no other user can
// lead it elsewhere: through no symbolic link another user owns, into no file another user
// owns and into no folder another user owns or can write to. `place` is the path at fault.
class RootWriteCheck
{
public:
    bool allows(const QByteArray &folder, const QByteArray &path)
    {
        if (!followsOnlyRootsLinks(path))
            return false;
        if (!writableByRootAlone(nearestExisting(folder)))
            return false;
        struct stat info;
        if (::stat(path.constData(), &info) != 0)
            return true; // nothing to replace; the write's own checks say what is missing
        if (info.st_uid != 0) {
            refuse(path, "is a file that another user owns");
            return false;
        }
        char resolved[PATH_MAX + 1] = {};
        return !::realpath(path.constData(), resolved)
            || writableByRootAlone(folderOf(QByteArray(resolved)));
    }

    QByteArray place;
    QByteArray why;

private:
    void refuse(const QByteArray &at, const QByteArray &what)
    {
        place = at;
        why = what + ", which root does not write through";
    }

    // Every symbolic link on the path, and on the paths they lead to, belongs to root.
    bool followsOnlyRootsLinks(const QByteArray &path)
    {
        for (qsizetype end = path.indexOf('/', 1);; end = path.indexOf('/', end + 1)) {
            const QByteArray part = end == -1 ? path : path.left(end);
            struct stat info;
            if (part.isEmpty() || part.endsWith('/')) {
                // a doubled slash: the same folder again
            } else if (::lstat(part.constData(), &info) != 0) {
                return true; // nothing further to follow
            } else if (S_ISLNK(info.st_mode)) {
                if (info.st_uid != 0) {
                    refuse(part, "is a symbolic link that another user owns");
                    return false;
                }
                if (++m_linksFollowed > kMostLinksFollowed) {
                    refuse(part, systemError(ELOOP));
                    return false;
                }
                const QByteArray text = linkText(part);
                if (!followsOnlyRootsLinks(
                        text.startsWith('/') ? text : folderOf(part) + '/' + text))
                    return false;
            }
            if (end == -1)
                return true;
        }
    }

    // The folder a write would be made in: the folder itself, or the one it would be made in.
    static QByteArray nearestExisting(QByteArray folder)
    {
        struct stat info;
        while (::stat(folder.constData(), &info) != 0 && errno == ENOENT && folder != "/"
            && folder != ".")
            folder = folderOf(folder);
        return folder;
    }

    bool writableByRootAlone(const QByteArray &folder)
    {
        struct stat info;
        if (::stat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
            return true; // the write fails on its own, and says why
        if (info.st_uid != 0) {
            refuse(folder, "is a folder that another user owns");
            return false;
        }
        if (info.st_mode & (S_IWGRP | S_IWOTH)) {
            refuse(folder, "is a folder that other users can write to");
            return false;
        }
        return true;
    }

    int m_linksFollowed = 0;
};

QByteArray passwdHome()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    QByteArray buffer(size > 0 ? size : 16384, Qt::Uninitialized);
    struct passwd entry;
    struct passwd *found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), size_t(buffer.size()), &found) != 0
        || !found || !found->pw_dir)
        return {};
    return QByteArray(found->pw_dir);
}

} // namespace

struct IniSettingsStore::LoadedFile
{
    bool checked = false; // since the last refresh
    bool missing = true;
    std::optional<FileIdentity> identity;
    IniFile file;
};

IniSettingsStore::IniSettingsStore()
    : IniSettingsStore(defaultNativeFolder())
{ }

IniSettingsStore::IniSettingsStore(const QString &folder)
    : IniSettingsStore(QFile::encodeName(folder))
{ }

IniSettingsStore::IniSettingsStore(const QByteArray &nativeFolder)
    : m_folder(nativeFolder)
{ }

IniSettingsStore::~IniSettingsStore() = default;

QByteArray IniSettingsStore::defaultNativeFolder()
{
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    if (configHome.startsWith('/'))
        return configHome;
    QByteArray home = qgetenv("HOME");
    if (!home.startsWith('/'))
        home = passwdHome();
    if (home.isEmpty())
        return {};
    return home + (home.endsWith('/') ? ".config" : "/.config");
}

QByteArray IniSettingsStore::nativeFilePath(const QString &application) const
{
    if (m_folder.isEmpty())
        return {};
    return m_folder + '/' + QFile::encodeName(application) + ".conf";
}

QString IniSettingsStore::filePath(const QString &application) const
{
    return QFile::decodeName(nativeFilePath(application));
}

const IniFile &IniSettingsStore::fileFor(const QString &application)
{
    std::unique_ptr<LoadedFile> &loaded = m_files[application];
    if (!loaded)
        loaded = std::make_unique<LoadedFile>();
    if (loaded->checked)
        return loaded->file;
    loaded->checked = true;
    const QByteArray path = nativeFilePath(application);
    int error = ENOENT;
    const std::optional<FileIdentity> identity
        = path.isEmpty() ? std::nullopt : identityOf(path, &error);
    // The file is read again only when it has changed since; what cannot even be looked at
    // is read again, for the reader to say why.
    if (identity ? loaded->identity == identity : error == ENOENT && loaded->missing)
        return loaded->file;

    const ReadFile read = path.isEmpty() ? ReadFile {} : readRegularFile(path);
    if (read.outcome == ReadFile::Unusable)
        tellOnce(path, read.why + "; no settings are read from it");
    // What cannot be read is not tried again until it changes.
    *loaded = { true, read.outcome == ReadFile::Missing,
        read.outcome == ReadFile::Unusable ? identity : read.identity, IniFile(read.bytes) };
    return loaded->file;
}

std::optional<QString> IniSettingsStore::value(
    const QString &application, const QString &section, const QString &key)
{
    return fileFor(application).value(section, key);
}

std::optional<StoredBytes> IniSettingsStore::storedValue(
    const QString &application, const QString &section, const QString &key)
{
    return fileFor(application).storedBytes(section, key);
}

QStringList IniSettingsStore::keys(const QString &application, const QString &section)
{
    return fileFor(application).keys(section);
}

bool IniSettingsStore::setValues(
    const QString &application, const QString &section, const KeyValues &values)
{
    const QByteArray path = nativeFilePath(application);
    QByteArray why;
    const auto failed = [&](const QByteArray &place) {
        tell(place, why + "; the settings were not saved");
        return false;
    };
    if (path.isEmpty()) {
        why = "there is no home folder";
        return failed(QFile::encodeName(application));
    }
    if (!canBeLookedAt(path, why))
        return failed(path);
    if (::geteuid() == 0) {
        RootWriteCheck check;
        if (!check.allows(m_folder, path)) {
            why = check.why;
            return failed(check.place);
        }
    }
    if (!makeFolder(m_folder, why))
        return failed(m_folder);

    const QByteArray lockPath = path + ".lock";
    WriteLock lock(lockPath);
    if (!lock.acquire(kLockWaitMilliseconds, why))
        return failed(lockPath);
    const std::optional<WriteTarget> target = writeTarget(path, why);
    if (!target)
        return failed(path);
    const ReadFile current = target->existing ? readRegularFile(target->path) : ReadFile {};
    if (current.outcome == ReadFile::Unusable) {
        why = current.why;
        return failed(target->path);
    }

    IniFile file(current.bytes);
    if (!file.setValues(section, values)) {
        why = "ends inside an unclosed quote, where no key can be added";
        return failed(target->path);
    }
    if (file.bytes() != current.bytes && !replaceFile(*target, file.bytes(), why))
        return failed(target->path);

    std::unique_ptr<LoadedFile> &loaded = m_files[application];
    const std::optional<FileIdentity> identity = identityOf(path);
    loaded
        = std::make_unique<LoadedFile>(LoadedFile { true, !identity, identity, std::move(file) });
    return true;
}

void IniSettingsStore::refresh()
{
    for (auto &[application, loaded] : m_files)
        loaded->checked = false;
}
