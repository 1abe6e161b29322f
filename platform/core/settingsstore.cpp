// SPDX-License-Identifier: MIT
#include "platform/core/settingsstore.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

namespace {

// The text after "key=" in the section's part of an INI file, as it stands there.
std::optional<QString> rawValue(const QString &path, const QString &section, const QString &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    bool inSection = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            const QByteArray name = line.mid(1, line.size() - 2).toUtf8();
            inSection = QString::fromUtf8(QByteArray::fromPercentEncoding(name)) == section;
            continue;
        }
        const auto equals = line.indexOf(u'=');
        if (inSection && equals > 0 && QStringView(line).left(equals).trimmed() == key)
            return line.mid(equals + 1).trimmed();
    }
    return std::nullopt;
}

} // namespace

IniSettingsStore::IniSettingsStore(QString folder)
    : m_folder(std::move(folder))
{ }

IniSettingsStore::~IniSettingsStore() = default;

QString IniSettingsStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString IniSettingsStore::filePath(const QString &application) const
{
    return m_folder + u'/' + application + QStringLiteral(".conf");
}

QSettings &IniSettingsStore::fileFor(const QString &application)
{
    auto &file = m_files[application];
    if (!file)
        file = std::make_unique<QSettings>(filePath(application), QSettings::IniFormat);
    return *file;
}

std::optional<QString> IniSettingsStore::value(
    const QString &application, const QString &section, const QString &key)
{
    QSettings &file = fileFor(application);
    file.beginGroup(section);
    const QVariant stored = file.value(key);
    file.endGroup();
    if (!stored.isValid())
        return std::nullopt;
    // A hand-edited value with an unquoted comma is read by QSettings as a list; the
    // user meant the text as it stands.
    if (stored.typeId() == QMetaType::QStringList)
        return rawValue(filePath(application), section, key)
            .value_or(stored.toStringList().join(u", "));
    return stored.toString();
}

namespace {

void apply(QSettings &file, const QString &section, const SettingsStore::KeyValues &values)
{
    file.beginGroup(section);
    for (const auto &[key, value] : values) {
        if (value)
            file.setValue(key, *value);
        else
            file.remove(key);
    }
    file.endGroup();
}

bool lockNamesOwner(const QString &lockPath)
{
    qint64 pid = 0;
    QString host, application;
    return QLockFile(lockPath).getLockInfo(&pid, &host, &application);
}

// QSettings holds a lock file only while it writes, a few milliseconds, and its maker fills
// it in at once. A writer killed in between leaves an empty one, which QSettings would wait
// 30 seconds for; one still empty a moment later is taken away first.
void clearStaleLock(const QString &path)
{
    const QString lockPath = path + QStringLiteral(".lock");
    if (!QFileInfo::exists(lockPath) || lockNamesOwner(lockPath))
        return;
    QThread::msleep(20);
    if (QFileInfo::exists(lockPath) && !lockNamesOwner(lockPath))
        QFile::remove(lockPath);
}

} // namespace

bool IniSettingsStore::setValues(
    const QString &application, const QString &section, const KeyValues &values)
{
    KeyValues previous;
    for (const auto &change : values)
        previous.append({ change.first, value(application, section, change.first) });

    clearStaleLock(filePath(application));
    QSettings &file = fileFor(application);
    apply(file, section, values);
    file.sync();
    if (file.status() == QSettings::NoError)
        return true;
    // QSettings keeps a change it could not save, for this and any later QSettings of the
    // file in this process: put the values back, so that readers see what the file holds.
    apply(file, section, previous);
    return false;
}
