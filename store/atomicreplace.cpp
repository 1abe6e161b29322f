// SPDX-License-Identifier: MIT
#include "store/atomicreplace.h"

#include "store/posixfile.h"

#include <QRandomGenerator>

#include <cstdlib>
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

namespace store {

namespace {

// Tries at a name for the file written aside before the write gives up.
constexpr int kSideFileAttempts = 64;

// Makes the rename itself last through a power cut: the name lives in the folder, so the folder
// needs an fsync of its own. The result is dropped because the new file already stands in its
// place by then.
void syncFolderOf(const QByteArray &path)
{
    FileDescriptor fd(::open(folderOf(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid())
        (void)::fsync(fd.get());
}

// Eight letters drawn from 62, so a clash with a name already there is rare. The 1 taken off
// sizeof leaves out the string's closing null, which must not get into a file name.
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
            // O_EXCL fails with EEXIST on a name that is taken, even by a dangling link, so the
            // loop draws another. A different error, such as a folder without write permission,
            // would come back with any name and ends the attempts at once.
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

} // namespace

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
        // From here `info` describes the file behind the link, so the mode and owner handed on are
        // that file's and not the link's.
        if (::stat(path.constData(), &info) != 0) {
            why = "is a symbolic link to nothing: " + systemError();
            return std::nullopt;
        }
        if (!S_ISREG(info.st_mode)) {
            why = "is a symbolic link to " + kindOf(info.st_mode) + ", not to a settings file";
            return std::nullopt;
        }
        // A rename onto the link's own path would replace the link, so the target must carry the
        // resolved path. The side file then also lands in that file's folder, and rename does not
        // work across file systems.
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

bool replaceFile(const WriteTarget &target, const QByteArray &bytes, QByteArray &why)
{
    // Renaming asks for write permission on the folder alone, so without this check a read-only
    // settings file would be replaced all the same.
    if (target.existing && ::faccessat(AT_FDCWD, target.path.constData(), W_OK, AT_EACCESS) != 0) {
        why = systemError();
        return false;
    }
    SideFile aside;
    // A replacement stays private at 0600 until the old mode is put on it below; a new file asks
    // for 0666, which the umask cuts down.
    if (!aside.create(target.path, target.existing ? 0600 : 0666, why))
        return false;
    FileDescriptor &fd = aside.fd;
    bool done = true;
    if (target.existing) {
        const struct stat &old = *target.existing;
        // The owner is set before the mode, since a change of owner may clear the set-user and
        // set-group bits. The mask keeps the permission bits alone: 0100644 becomes 0644.
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
            (void)::fchown(fd.get(), old.st_uid, old.st_gid);
        done = ::fchmod(fd.get(), old.st_mode & 07777) == 0;
    }
    // The bytes must reach the disk before the rename; otherwise a crash could leave the settings
    // file's name on an empty or partial file.
    done = done && writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    // The reset stands on the left so that it runs even after a failed step, and a false result
    // from it stops the rename.
    done = fd.reset() && done;
    done = done && ::rename(aside.path.constData(), target.path.constData()) == 0;
    if (!done) {
        // Taken before remove(), whose system calls may change errno.
        why = systemError();
        aside.remove();
        return false;
    }
    syncFolderOf(target.path);
    return true;
}

} // namespace store
