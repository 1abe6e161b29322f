// SPDX-License-Identifier: MIT
#include "store/filereading.h"

#include "store/posixfile.h"

#include <algorithm>
#include <fcntl.h>

namespace store {

// Looks at a settings file by its path and tells a missing file, an unusable one and a read one
// apart. A read pairs the bytes with the identity of the file they came from, so that a later
// identity of the same path can be compared with it to notice a change.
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

    // O_NONBLOCK keeps the open from waiting should a pipe have taken the path since the stat
    // above.
    FileDescriptor fd(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) {
        if (errno == ENOENT)
            return {};
        return { ReadFile::Unusable, {}, {}, systemError() };
    }
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return { ReadFile::Unusable, {}, {}, "is not a regular file" };
    ReadFile file { ReadFile::Read, {}, FileIdentity(info), {} };
    // The identity was taken before the bytes, so a change during the read shows up as a
    // difference later. The reservation is capped at 1 GiB.
    file.bytes.reserve(qsizetype(std::min<off_t>(info.st_size + 1, off_t(1) << 30)));
    if (!readAll(fd.get(), file.bytes))
        return { ReadFile::Unusable, {}, {}, systemError() };
    return file;
}

std::optional<FileIdentity> identityOf(const QByteArray &path, int *error)
{
    struct stat info;
    if (::stat(path.constData(), &info) != 0) {
        if (error)
            *error = errno;
        return std::nullopt;
    }
    return FileIdentity(info);
}

bool canBeLookedAt(const QByteArray &path, QByteArray &why)
{
    struct stat info;
    if (::stat(path.constData(), &info) == 0 || errno == ENOENT)
        return true;
    why = systemError();
    return false;
}

} // namespace store
