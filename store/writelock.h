// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <chrono>
#include <sys/types.h>

// A lock file beside the settings file, in the form Qt's QLockFile gives it (process id,
// program, host, machine and boot on lines of their own), so that the writers of earlier
// versions of this program, which locked through QSettings, and this one keep out of each
// other's way. A lock is taken over at once when, on this host, its process is gone or now
// runs another program, and whoever holds it once it is older than any write takes. The lock
// is given back when this goes.
class WriteLock
{
public:
    explicit WriteLock(QByteArray path);
    ~WriteLock();
    WriteLock(const WriteLock &) = delete;
    WriteLock &operator=(const WriteLock &) = delete;

    // Takes the lock, waiting at most `wait` for another writer to let it go; false, with
    // the reason, when it could not be taken.
    [[nodiscard]] bool acquire(std::chrono::milliseconds wait, QByteArray &why);

private:
    enum class Attempt { Taken, Held, Impossible };

    Attempt tryCreate(QByteArray &why);
    bool takeOverIfStale();
    void release();

    QByteArray m_path;
    int m_fd = -1;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};
