// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <optional>

class QSettings;

// Per-user store of string values addressed by application, section and key.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;

    // The stored text, or nothing when the key is missing (an empty value is not missing).
    virtual std::optional<QString> value(
        const QString &application, const QString &section, const QString &key)
        = 0;

    // Keys with their new values; a key without a value is taken out of the store.
    using KeyValues = QList<std::pair<QString, std::optional<QString>>>;

    // Stores the values durably, all or none; false when they could not be written.
    [[nodiscard]] virtual bool setValues(
        const QString &application, const QString &section, const KeyValues &values)
        = 0;

    [[nodiscard]] bool setValue(const QString &application, const QString &section,
        const QString &key, const QString &value)
    {
        return setValues(application, section, { { key, value } });
    }

    QString value(const QString &application, const QString &section, const QString &key,
        const QString &defaultValue)
    {
        return value(application, section, key).value_or(defaultValue);
    }
};

// One INI file per application in the user's configuration folder
// ($XDG_CONFIG_HOME, or ~/.config): application "TorvikApps" is TorvikApps.conf,
// and each section is a group in it.
class IniSettingsStore : public SettingsStore
{
public:
    explicit IniSettingsStore(QString folder = defaultFolder());
    ~IniSettingsStore() override;

    static QString defaultFolder();
    QString filePath(const QString &application) const;

    std::optional<QString> value(
        const QString &application, const QString &section, const QString &key) override;
    using SettingsStore::value;
    [[nodiscard]] bool setValues(
        const QString &application, const QString &section, const KeyValues &values) override;

private:
    QSettings &fileFor(const QString &application);

    QString m_folder;
    std::map<QString, std::unique_ptr<QSettings>> m_files;
};
