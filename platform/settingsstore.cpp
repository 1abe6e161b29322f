/*
 * Keeps the settings of each application in its own INI file, addressed by section and key. Reads
 * and writes both go through fileFor(), which creates the QSettings object at first use and keeps
 * it in m_files for later calls. A write that fails discards that object, so the next call opens
 * the file anew.
 */
#include "platform/settingsstore.h"

#include <QSettings>
#include <QStandardPaths>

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
    // The object outlives this call, so a group left open would prefix the keys of later calls.
    file.endGroup();
    if (!stored.isValid())
        return std::nullopt;
    // A hand-edited value with an unquoted comma is read by QSettings as a list.
    if (stored.typeId() == QMetaType::QStringList)
        return stored.toStringList().join(u", ");
    return stored.toString();
}

bool IniSettingsStore::setValues(
    const QString &application, const QString &section, const KeyValues &values)
{
    QSettings &file = fileFor(application);
    file.beginGroup(section);
    for (const auto &[key, value] : values)
        file.setValue(key, value);
    file.endGroup();
    // Writes to disk now, so that the status below tells whether this change was saved.
    file.sync();
    if (file.status() == QSettings::NoError)
        return true;
    // Forget the unsaved change, so that readers see what the file really holds.
    m_files.erase(application);
    return false;
}
