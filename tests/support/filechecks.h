// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QStringList>

#include <sys/types.h>

// For the store's file tests: what a folder and its files hold, to show that nothing of the
// user's was touched.

// The user and group nobody, as which files are planted that another user owns.
inline constexpr uid_t kNobody = 65534;

// A file's bytes; "<unreadable>" when it cannot be read.
QByteArray contentsOf(const QByteArray &path);
// Every name in a folder, hidden ones too, sorted.
QStringList entriesOf(const QByteArray &folder);
// A file's bytes with the inode that holds them and when they were last changed: equal only
// for a file no one has touched; "<missing>" when there is none.
QByteArray fingerprintOf(const QByteArray &path);
