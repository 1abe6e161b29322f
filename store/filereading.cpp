// SPDX-License-Identifier: MIT
#include "store/filereading.h"

#include "store/posixfile.h"

#include <algorithm>
#include <fcntl.h>

namespace store {

namespace {

// Reads regular files through one bounded routine, which looks at the path, opens it, looks again
// at what was opened and then reads. readRegularFile() turns that outcome into what the settings
// code needs: bytes with an identity, an absent file, or a reason. The identity is taken from the
// open descriptor before the bytes are read, so a later identityOf() on the path can be compared
// with it.
constexpr qsizetype kLargestFirstBuffer = qsizetype(1) << 30;
constexpr qsizetype kReadStep = 65536;

// Reads until the end of the file or `wanted` bytes; false on a read error, which leaves
// `bytes` holding what was read before it.
bool readUpTo(int fd, qint64 wanted, off_t expected, QByteArray &bytes)
{
    // Room for one byte more than the file was seen to hold, so that its end is read at once.
    bytes.resize(
        qsizetype(std::min<qint64>({ qint64(expected) + 1, wanted, kLargestFirstBuffer })));
    qsizetype filled = 0;
    while (filled < wanted) {
        // The buffer grows only once it is full. A file seen with 100 bytes starts with 101, so
        // the second read finds its end without growing; one seen with 0 bytes starts with 1 and
        // goes on with 65538.
        if (filled == bytes.size())
            bytes.resize(qsizetype(std::min<qint64>(wanted, qint64(bytes.size()) * 2 + kReadStep)));
        const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // Truncating may touch errno, which the caller reads after the return.
            const int error = errno;
            bytes.truncate(filled);
            errno = error;
            return false;
        }
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    return true;
}

} // namespace

LimitedRead readLimitedFile(const QByteArray &path, qint64 limit, PastTheLimit past)
{
    LimitedRead file;
    if (::stat(path.constData(), &file.info) != 0) {
        file.error = errno;
        file.outcome = file.error == ENOENT ? LimitedRead::Missing : LimitedRead::Failed;
        return file;
    }
    if (!S_ISREG(file.info.st_mode)) {
        file.outcome = LimitedRead::NotRegular;
        return file;
    }
    // A pipe could take the file's place after the first look; without O_NONBLOCK, opening it
    // would wait for a writer.
    const FileDescriptor fd(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) {
        file.error = errno;
        file.outcome = file.error == ENOENT ? LimitedRead::Missing : LimitedRead::Failed;
        return file;
    }
    // This overwrites `info`, so that type, size and identity describe the file that was opened
    // rather than whatever the path led to earlier.
    if (::fstat(fd.get(), &file.info) != 0 || !S_ISREG(file.info.st_mode)) {
        file.outcome = LimitedRead::Replaced;
        return file;
    }
    const bool refuse = past == PastTheLimit::Refuse;
    if (refuse && file.info.st_size > limit) {
        file.outcome = LimitedRead::TooLarge;
        return file;
    }
    // One byte more than the limit tells a file that grew past it while it was read.
    if (!readUpTo(fd.get(), refuse ? limit + 1 : limit, file.info.st_size, file.bytes)) {
        file.error = errno;
        file.outcome = LimitedRead::Failed;
        return file;
    }
    // With a limit of 100, up to 101 bytes were asked for; getting the last one proves the growth.
    if (refuse && file.bytes.size() > limit) {
        file.bytes.clear();
        file.outcome = LimitedRead::Grew;
        return file;
    }
    file.outcome = LimitedRead::Read;
    return file;
}

ReadFile readRegularFile(const QByteArray &path)
{
    LimitedRead file = readLimitedFile(path, kNoReadLimit, PastTheLimit::Refuse);
    switch (file.outcome) {
    case LimitedRead::Missing:
        return {};
    case LimitedRead::Read:
        return { ReadFile::Read, std::move(file.bytes), FileIdentity(file.info), {} };
    case LimitedRead::NotRegular:
        return { ReadFile::Unusable, {}, {},
            "is " + kindOf(file.info.st_mode) + ", not a settings file" };
    case LimitedRead::Replaced:
        return { ReadFile::Unusable, {}, {}, "is not a regular file" };
    case LimitedRead::TooLarge:
    case LimitedRead::Grew:
    case LimitedRead::Failed:
        break;
    }
    return { ReadFile::Unusable, {}, {}, systemError(file.error) };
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

// An absent file counts as a good answer; any other error, such as a directory that may not be
// searched, gives false.
bool canBeLookedAt(const QByteArray &path, QByteArray &why)
{
    struct stat info;
    if (::stat(path.constData(), &info) == 0 || errno == ENOENT)
        return true;
    why = systemError();
    return false;
}

} // namespace store
