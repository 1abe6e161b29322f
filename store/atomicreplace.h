// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <optional>
#include <sys/stat.h>

// Replacing the settings file as a whole: the new bytes are written aside, in a file of
// their own under a fresh name, and renamed over the old file, so that a reader, or a writer
// killed at any moment, sees the old file or the new one and never a mix.
namespace store {

// The file a write replaces: the settings file, or the regular file its symbolic link leads
// to (the link stays).
struct WriteTarget
{
    QByteArray path;
    std::optional<struct stat> existing;
};

// The file a write at `path` replaces; nothing, with the reason, when what stands there is
// not a regular file or a link to one.
std::optional<WriteTarget> writeTarget(const QByteArray &path, QByteArray &why);

// Puts `bytes` in the target's place, with the permissions (and, where allowed, the owner)
// of the file replaced, flushed to the disk. On failure the old file stays as it was and
// nothing is left beside it; false, with the reason.
bool replaceFile(const WriteTarget &target, const QByteArray &bytes, QByteArray &why);

} // namespace store
