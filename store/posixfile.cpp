// SPDX-License-Identifier: MIT
#include "store/posixfile.h"

#include <algorithm>
#include <cstring>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace store {

// Wraps POSIX calls and path handling in small helpers that report failure through their return
// value, and gives FileDescriptor its move and close logic. The helpers share no state, and
// writeAll leaves the descriptor open for its caller.
QByteArray systemError(int error)
{
    return QByteArray(std::strerror(error));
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

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    // "/a/b" gives "/a", "/a" has its slash at 0 and gives "/", and "a" gives ".".
    return slash > 0 ? path.left(slash) : QByteArray(slash == 0 ? "/" : ".");
}

QByteArray baseName(const QByteArray &path)
{
    // Without a slash, -1 + 1 keeps the whole path; a trailing slash gives an empty name.
    return path.mid(path.lastIndexOf('/') + 1);
}

QByteArray linkText(const QByteArray &path)
{
    char text[PATH_MAX + 1] = {};
    const ssize_t length = ::readlink(path.constData(), text, sizeof text - 1);
    // readlink adds no terminator, so the length bounds the text; failure reads as empty.
    return length > 0 ? QByteArray(text, length) : QByteArray();
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t put
            = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        // A signal came before any byte was written, so the same range is tried again.
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        written += put;
    }
    return true;
}

FileDescriptor &FileDescriptor::operator=(FileDescriptor &&other) noexcept
{
    if (this != &other) {
        reset();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

bool FileDescriptor::reset()
{
    const bool closed = m_fd < 0 || ::close(m_fd) == 0;
    // Forgotten even when close fails, so a later reset cannot close a reused number.
    m_fd = -1;
    return closed;
}

} // namespace store
