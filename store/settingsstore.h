// SPDX-License-Identifier: MIT
#pragma once

#include "store/settingsvalue.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class IniFile;

// One section of the store as a write found it, for deciding what to write; read-only.
class SettingsSection
{
public:
    virtual ~SettingsSection() = default;
    virtual std::optional<QString> value(const QString &key) const = 0;
    virtual std::optional<StoredBytes> storedValue(const QString &key) const = 0;
    virtual QStringList keys() const = 0;
};

// Per-user store of string values addressed by application, section and key.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;

    // The stored text, or nothing when the key is missing (an empty value is not missing).
    virtual std::optional<QString> value(
        const QString &application, const QString &section, const QString &key)
        = 0;
    // The bytes the value is stored as, for moving it to another key unchanged; nothing when
    // the key is missing.
    virtual std::optional<StoredBytes> storedValue(
        const QString &application, const QString &section, const QString &key)
        = 0;
    // The names of the section's keys.
    virtual QStringList keys(const QString &application, const QString &section) = 0;

    // Until this is called, reads see the store as it was at the first read or at this
    // store's last write, so that a list is loaded from one version of it; then they see it
    // as it is now.
    virtual void refresh() { }

    // Keys with their new values; a key without a value is taken out of the store.
    using KeyValues = QList<std::pair<QString, std::optional<SettingsValue>>>;

    // Stores the values durably, all or none; false when they could not be written.
    [[nodiscard]] virtual bool setValues(
        const QString &application, const QString &section, const KeyValues &values)
        = 0;

    // What update() made of its change.
    enum class UpdateOutcome {
        Written, // the values were stored, or there was nothing to write
        Refused, // the change did not accept the section as it found it; nothing was written
        Failed, // the values could not be written
    };
    // The values to write, worked out from the section as it is (an empty list writes
    // nothing); none refuses the change.
    using SectionChange = std::function<std::optional<KeyValues>(const SettingsSection &)>;

    // Reads the section as it is and writes what `change` makes of it, with no other
    // program's write in between; all or none, as setValues(). Reads afterwards see the
    // section as the change found or left it.
    [[nodiscard]] virtual UpdateOutcome update(
        const QString &application, const QString &section, const SectionChange &change)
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

// One section of a store as the store reads it now.
class StoreSection : public SettingsSection
{
public:
    StoreSection(SettingsStore &store, QString application, QString section)
        : m_store(store)
        , m_application(std::move(application))
        , m_section(std::move(section))
    { }
    std::optional<QString> value(const QString &key) const override
    {
        return m_store.value(m_application, m_section, key);
    }
    std::optional<StoredBytes> storedValue(const QString &key) const override
    {
        return m_store.storedValue(m_application, m_section, key);
    }
    QStringList keys() const override { return m_store.keys(m_application, m_section); }

private:
    SettingsStore &m_store;
    QString m_application;
    QString m_section;
};

// One INI file per application in the user's configuration folder: application
// "TorvikApps" is TorvikApps.conf, and each section is a group in it. A write changes the
// lines of the keys it writes and no other byte of the file; it replaces the file as a whole
// (written aside, then renamed over it) under a lock that is waited for a few seconds at
// most. Only a regular file is read or written, also at the end of a symbolic link; anything
// else at the file's place reads as an empty store and cannot be written.
class IniSettingsStore : public SettingsStore
{
public:
    static constexpr std::chrono::milliseconds kDefaultLockWait { 3000 };

    // The user's configuration folder.
    IniSettingsStore();
    // A write waits `lockWait` at most for another writer's lock.
    explicit IniSettingsStore(
        const QString &folder, std::chrono::milliseconds lockWait = kDefaultLockWait);
    // A folder given by the bytes of its path, which need not be UTF-8.
    explicit IniSettingsStore(
        const QByteArray &nativeFolder, std::chrono::milliseconds lockWait = kDefaultLockWait);
    ~IniSettingsStore() override;

    // $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config, else the .config
    // folder in the home folder of the user's passwd entry; the path's bytes as they are.
    // Empty when there is no home folder at all.
    static QByteArray defaultNativeFolder();
    QString filePath(const QString &application) const;
    QByteArray nativeFilePath(const QString &application) const;

    std::optional<QString> value(
        const QString &application, const QString &section, const QString &key) override;
    using SettingsStore::value;
    std::optional<StoredBytes> storedValue(
        const QString &application, const QString &section, const QString &key) override;
    QStringList keys(const QString &application, const QString &section) override;
    [[nodiscard]] bool setValues(
        const QString &application, const QString &section, const KeyValues &values) override;
    [[nodiscard]] UpdateOutcome update(
        const QString &application, const QString &section, const SectionChange &change) override;
    void refresh() override;

private:
    struct LoadedFile;
    const IniFile &fileFor(const QString &application);
    void keepLoaded(const QString &application, IniFile file);

    QByteArray m_folder;
    std::chrono::milliseconds m_lockWait;
    std::map<QString, std::unique_ptr<LoadedFile>> m_files;
};
