// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <optional>
#include <sys/stat.h>

// Reading the settings file, without ever blocking on whatever stands at its place.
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

struct ReadFile
{
    enum Outcome { Missing, Read, Unusable } outcome = Missing;
    QByteArray bytes;
    std::optional<FileIdentity> identity;
    QByteArray why; // for Unusable
};

// The bytes of a regular file, without ever blocking on a path that is something else: its
// type is checked first, and it is opened without waiting.
ReadFile readRegularFile(const QByteArray &path);

// The identity of what the path leads to; nothing, with the error, when it cannot be seen.
std::optional<FileIdentity> identityOf(const QByteArray &path, int *error = nullptr);

// Only a file that is not there may be taken for an empty store without a word.
bool canBeLookedAt(const QByteArray &path, QByteArray &why);

} // namespace store
