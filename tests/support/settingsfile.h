// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Builds the text of a settings file as a user's disk may hold it: the program's group with
// events and keys in the order given, and any other text before or after it.
class SettingsFile
{
public:
    // Events 1, 2, ... from { name, date text, unit code }, and the count that takes them in.
    static SettingsFile withEvents(const QList<QStringList> &events);

    // A key of the program's group, written as given (no escaping); a key given twice is
    // written twice.
    SettingsFile &key(const QByteArray &name, const QByteArray &value);
    // Event `number`'s three keys.
    SettingsFile &event(
        int number, const QString &name, const QString &dateText, const QString &code);
    // Text before the program's group, and after it, as it stands.
    SettingsFile &before(const QByteArray &text);
    SettingsFile &after(const QByteArray &text);

    QByteArray bytes() const;

    // The settings file's place in a configuration folder.
    static QString pathIn(const QString &folder);
    // Writes the file into the folder, which is made when missing; false on failure.
    [[nodiscard]] bool writeInto(const QString &folder) const;
    [[nodiscard]] static bool writeBytes(const QString &folder, const QByteArray &bytes);
    // The file's bytes as they are now; empty when it cannot be read.
    static QByteArray readFrom(const QString &folder);
    // The bytes with each new identity Add gave an event (a random UUID and "@kelvara2")
    // written as "(new)", for comparing with the bytes expected: "Uid4=(new)".
    static QByteArray withNewUidsMarked(const QByteArray &bytes);

private:
    QByteArray m_before;
    QList<std::pair<QByteArray, QByteArray>> m_keys;
    QByteArray m_after;
};
