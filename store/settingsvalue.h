// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <variant>

// The bytes that follow "key=" in the settings file, as they are stored.
struct StoredBytes
{
    QByteArray bytes;

    friend bool operator==(const StoredBytes &, const StoredBytes &) = default;
    // For containers that order their values (Qt's meta-types of a list of changes).
    friend bool operator<(const StoredBytes &a, const StoredBytes &b) { return a.bytes < b.bytes; }
};

// What a write puts at a key: a text, spelled the way this program spells text, or a value
// read from the file, put back byte for byte (so that a value moved from one key to another
// keeps another program's escapes and encoding).
using SettingsValue = std::variant<QString, StoredBytes>;
