// SPDX-License-Identifier: MIT
#include "support/settingsfile.h"

#include "model/eventstore.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

// Collects a settings file's raw bytes in three parts, which bytes() joins: text before the group,
// the group's keys in the order added, and text after. The building methods return the object
// itself, so calls chain, and nothing reaches the disk until writeInto(). The static functions
// work on a folder's file or on bytes alone.
SettingsFile SettingsFile::withEvents(const QList<QStringList> &events)
{
    SettingsFile file;
    file.key("Number", QByteArray::number(events.size()));
    // Rows count from 0 and events from 1; a field the row lacks is written as an empty value.
    for (int i = 0; i < events.size(); ++i)
        file.event(i + 1, events[i].value(0), events[i].value(1), events[i].value(2));
    return file;
}

SettingsFile &SettingsFile::key(const QByteArray &name, const QByteArray &value)
{
    m_keys.append({ name, value });
    return *this;
}

SettingsFile &SettingsFile::event(
    int number, const QString &name, const QString &dateText, const QString &code)
{
    const QByteArray n = QByteArray::number(number);
    return key("E" + n, name.toUtf8())
        .key("Date" + n, dateText.toUtf8())
        .key("CDT" + n, code.toUtf8());
}

SettingsFile &SettingsFile::before(const QByteArray &text)
{
    m_before += text;
    return *this;
}

SettingsFile &SettingsFile::after(const QByteArray &text)
{
    m_after += text;
    return *this;
}

QByteArray SettingsFile::bytes() const
{
    QByteArray contents = m_before;
    contents += '[' + QUrl::toPercentEncoding(EventStore::section()) + "]\n";
    for (const auto &[name, value] : m_keys)
        contents += name + '=' + value + '\n';
    // No group header is put in between, so keys at the start of this text still belong to the
    // program's group.
    return contents + m_after;
}

QString SettingsFile::pathIn(const QString &folder)
{
    return QDir(folder).filePath(EventStore::application() + QStringLiteral(".conf"));
}

bool SettingsFile::writeInto(const QString &folder) const
{
    return writeBytes(folder, bytes());
}

bool SettingsFile::writeBytes(const QString &folder, const QByteArray &bytes)
{
    if (!QDir().mkpath(folder))
        return false;
    QFile file(pathIn(folder));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

QByteArray SettingsFile::readFrom(const QString &folder)
{
    QFile file(pathIn(folder));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray SettingsFile::withNewUidsMarked(const QByteArray &bytes)
{
    // Matches whole lines holding a lowercase version 4 UUID, so an identity of another form stays
    // as it is and shows up in the comparison.
    static const QRegularExpression newUid(
        QStringLiteral("^(Uid\\d+)=[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{"
                       "12}@kelvara2$"),
        QRegularExpression::MultilineOption);
    // Latin-1 maps each byte to one character and back, so UTF-8 names come through unchanged.
    return QString::fromLatin1(bytes).replace(newUid, QStringLiteral("\\1=(new)")).toLatin1();
}
