// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// Leaves a Unix-domain socket at the path, nothing listening on it, as a program that ended
// without removing its socket does; false when it cannot.
bool makeSocket(const QByteArray &path);
