// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <limits>
#include <optional>
#include <sys/stat.h>

// Reading a file that another program may have put in place (the settings, the reminder
// agent's state, a file to import), without ever blocking on whatever stands at its place.
namespace store {

// What tells one version of a file from another: equal only while no one has changed it.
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

// What reading a regular file, up to a number of bytes, came to.
struct LimitedRead
{
    enum Outcome {
        Missing, // nothing at the path
        Read, // `bytes` holds the file, or with PastTheLimit::KeepStart its start
        NotRegular, // something else stands at the path; `info` says what
        Replaced, // what was opened was not the regular file seen before it
        TooLarge, // `info.st_size` is past the limit; nothing was read
        Grew, // it grew past the limit while it was read
        Failed, // `error` says why; `bytes` holds what was read before
    } outcome
        = Missing;
    QByteArray bytes;
    struct stat info
    {
    };
    int error = 0;
};

// What becomes of a file larger than the limit.
enum class PastTheLimit {
    Refuse, // TooLarge, or Grew when it grows past it while it is read
    KeepStart, // its first `limit` bytes are read and the rest left
};

inline constexpr qint64 kNoReadLimit = std::numeric_limits<qint64>::max() - 1;

// At most `limit` bytes of the regular file at the path. Its type is looked at before it is
// opened, so no device or socket is ever opened; it is opened without waiting and without
// becoming the controlling terminal, and seen again to be a regular file once open.
LimitedRead readLimitedFile(const QByteArray &path, qint64 limit, PastTheLimit past);

struct ReadFile
{
    enum Outcome { Missing, Read, Unusable } outcome = Missing;
    QByteArray bytes;
    std::optional<FileIdentity> identity;
    QByteArray why; // for Unusable
};

// The bytes of the settings file, as readLimitedFile() reads them, whatever their size;
// Unusable with the reason when they cannot be read.
ReadFile readRegularFile(const QByteArray &path);

// The identity of what the path leads to; nothing, with the error, when it cannot be seen.
std::optional<FileIdentity> identityOf(const QByteArray &path, int *error = nullptr);

// Only a file that is not there may be taken for an empty store without a word.
bool canBeLookedAt(const QByteArray &path, QByteArray &why);

} // namespace store
