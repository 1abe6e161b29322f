// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <cerrno>
#include <sys/types.h>

// Thin helpers over the system's file calls, shared by the reader, the lock and the writer
// of the settings file. Paths are bytes, as the system takes them.
namespace store {

// The system's text for an error number.
QByteArray systemError(int error = errno);
// What a file of this type is, for a message: "a folder", "a FIFO", ...
QByteArray kindOf(mode_t mode);
// The folder part of a path ("/" or "." when there is none) and its last name.
QByteArray folderOf(const QByteArray &path);
QByteArray baseName(const QByteArray &path);
// What a symbolic link says; empty when the path is no link or cannot be read.
QByteArray linkText(const QByteArray &path);

// Writes every byte; false when the system takes no more.
bool writeAll(int fd, const QByteArray &bytes);

// An open file descriptor, closed when this goes.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd = -1)
        : m_fd(fd)
    { }
    ~FileDescriptor() { reset(); }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    FileDescriptor &operator=(FileDescriptor &&other) noexcept;

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // Closes it, reporting whether the close went well (for a written file, the last word
    // on whether its data got out).
    bool reset();

private:
    int m_fd;
};

} // namespace store
