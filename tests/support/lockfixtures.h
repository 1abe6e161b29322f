// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <ctime>

// A lock as this program's writers make it, naming the process and the program, on this
// host and since this boot.
QByteArray lockText(qint64 pid, const QByteArray &program);

// The number of a process that was started, has ended and is gone; 0 when none could be
// started.
qint64 endedProcessId();

// Sets a file's times `seconds` into the past (a link's own, not its target's).
bool setAgeInSeconds(const QByteArray &path, time_t seconds);
