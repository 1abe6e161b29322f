// SPDX-License-Identifier: MIT
#include "store/settingsstore.h"

#include "store/atomicreplace.h"
#include "store/filereading.h"
#include "store/inifile.h"
#include "store/rootwritecheck.h"
#include "store/settingsfolder.h"
#include "store/writelock.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSet>

#include <unistd.h>
#include <utility>

using namespace store;

namespace {

// The store's messages, on standard error unless the user's logging rules turn them off
// (QT_LOGGING_RULES="kelvara.store=false").
Q_LOGGING_CATEGORY(lcStore, "kelvara.store", QtWarningMsg)

void tell(const QByteArray &path, const QByteArray &what)
{
    // Without noquote() the debug stream would put the message in quotes and escape it.
    qCWarning(lcStore).noquote() << QString::fromLocal8Bit(path + ": " + what);
}

// Says a reader's problem with a path once per run, not once per value read.
void tellOnce(const QByteArray &path, const QByteArray &what)
{
    // Shared by all stores in the process. The reason is part of the entry, so a different problem
    // with the same file is still told.
    static QSet<QByteArray> told;
    if (!told.contains(path + what)) {
        told.insert(path + what);
        tell(path, what);
    }
}

} // namespace

// The parsed copy of one application's file. While `checked` is set, reads use it without touching
// the disk; after a refresh, `identity` and `missing` decide whether it still holds.
struct IniSettingsStore::LoadedFile
{
    bool checked = false; // since the last refresh
    // True from the start, so a file that does not exist is served from the empty IniFile without
    // a read.
    bool missing = true;
    std::optional<FileIdentity> identity;
    IniFile file;
};

IniSettingsStore::IniSettingsStore()
    : IniSettingsStore(defaultNativeFolder())
{ }

IniSettingsStore::IniSettingsStore(const QString &folder, std::chrono::milliseconds lockWait)
    : IniSettingsStore(QFile::encodeName(folder), lockWait)
{ }

IniSettingsStore::IniSettingsStore(
    const QByteArray &nativeFolder, std::chrono::milliseconds lockWait)
    : m_folder(nativeFolder)
    , m_lockWait(lockWait)
{ }

// Defined here because destroying the map's unique_ptrs needs the complete LoadedFile, which the
// header only declares.
IniSettingsStore::~IniSettingsStore() = default;

QByteArray IniSettingsStore::defaultNativeFolder()
{
    return defaultSettingsFolder();
}

QByteArray IniSettingsStore::nativeFilePath(const QString &application) const
{
    // An empty path stands for "no home folder": reads then find an empty store, and update()
    // fails.
    if (m_folder.isEmpty())
        return {};
    return m_folder + '/' + QFile::encodeName(application) + ".conf";
}

QString IniSettingsStore::filePath(const QString &application) const
{
    // For callers that want text. The store itself opens the native path, since bytes that are not
    // valid in the file name encoding may not survive decoding.
    return QFile::decodeName(nativeFilePath(application));
}

const IniFile &IniSettingsStore::fileFor(const QString &application)
{
    // The returned reference points into this entry. A reload fills the same object, but
    // keepLoaded() puts a new one in its place, so the reference must not be held across a write.
    std::unique_ptr<LoadedFile> &loaded = m_files[application];
    if (!loaded)
        loaded = std::make_unique<LoadedFile>();
    if (loaded->checked)
        return loaded->file;
    // Set before the file is looked at, so a failure too is settled until the next refresh instead
    // of being met again for each value.
    loaded->checked = true;
    const QByteArray path = nativeFilePath(application);
    // Starts as ENOENT because an empty path skips identityOf() and has to count as a missing
    // file.
    int error = ENOENT;
    const std::optional<FileIdentity> identity
        = path.isEmpty() ? std::nullopt : identityOf(path, &error);
    // The file is read again only when it has changed since; what cannot even be looked at
    // is read again, for the reader to say why.
    if (identity ? loaded->identity == identity : error == ENOENT && loaded->missing)
        return loaded->file;

    const ReadFile read = path.isEmpty() ? ReadFile {} : readRegularFile(path);
    if (read.outcome == ReadFile::Unusable)
        tellOnce(path, read.why + "; no settings are read from it");
    // What cannot be read is not tried again until it changes.
    *loaded = { true, read.outcome == ReadFile::Missing,
        read.outcome == ReadFile::Unusable ? identity : read.identity, IniFile(read.bytes) };
    return loaded->file;
}

std::optional<QString> IniSettingsStore::value(
    const QString &application, const QString &section, const QString &key)
{
    return fileFor(application).value(section, key);
}

std::optional<StoredBytes> IniSettingsStore::storedValue(
    const QString &application, const QString &section, const QString &key)
{
    return fileFor(application).storedBytes(section, key);
}

QStringList IniSettingsStore::keys(const QString &application, const QString &section)
{
    return fileFor(application).keys(section);
}

namespace {

// A section of the file as a write read it.
class IniSection : public SettingsSection
{
public:
    IniSection(const IniFile &file, const QString &section)
        : m_file(file)
        , m_section(section)
    { }
    std::optional<QString> value(const QString &key) const override
    {
        return m_file.value(m_section, key);
    }
    std::optional<StoredBytes> storedValue(const QString &key) const override
    {
        return m_file.storedBytes(m_section, key);
    }
    QStringList keys() const override { return m_file.keys(m_section); }

private:
    // Only references are held, so the section must not outlive the file or the name. update()
    // passes it as a temporary that lasts just for the call of the change.
    const IniFile &m_file;
    const QString &m_section;
};

} // namespace

bool IniSettingsStore::setValues(
    const QString &application, const QString &section, const KeyValues &values)
{
    // The change ignores what it finds and never refuses, so anything but Written means the write
    // failed.
    return update(application, section, [&](const SettingsSection &) { return values; })
        == UpdateOutcome::Written;
}

// Works in a fixed order: check the place, make the folder, take the lock, read the file afresh,
// ask the change, edit the bytes, replace the file, and renew the cached copy. The cache is not
// consulted, as it may be older than the file.
SettingsStore::UpdateOutcome IniSettingsStore::update(
    const QString &application, const QString &section, const SectionChange &change)
{
    const QByteArray path = nativeFilePath(application);
    QByteArray why;
    // Reads `why` by reference when called, so each step has to fill it in before failing.
    const auto failed = [&](const QByteArray &place) {
        tell(place, why + "; the settings were not saved");
        return UpdateOutcome::Failed;
    };
    if (path.isEmpty()) {
        why = "there is no home folder";
        return failed(QFile::encodeName(application));
    }
    if (!canBeLookedAt(path, why))
        return failed(path);
    // Comes before the folder and the lock file are made, so a refused place gets neither.
    if (::geteuid() == 0) {
        RootWriteCheck check;
        if (!check.allows(m_folder, path)) {
            why = check.why;
            return failed(check.place);
        }
    }
    // The lock file lies in this folder, so the folder has to be there first.
    if (!makeSettingsFolder(m_folder, why))
        return failed(m_folder);

    const QByteArray lockPath = path + ".lock";
    WriteLock lock(lockPath);
    if (!lock.acquire(m_lockWait, why))
        return failed(lockPath);
    const std::optional<WriteTarget> target = writeTarget(path, why);
    if (!target)
        return failed(path);
    // With no existing file the edit starts from empty bytes, and the new group becomes the whole
    // content.
    const ReadFile current = target->existing ? readRegularFile(target->path) : ReadFile {};
    if (current.outcome == ReadFile::Unusable) {
        why = current.why;
        return failed(target->path);
    }

    IniFile file(current.bytes);
    // Decided from the file as it is now, while the lock keeps every other writer out.
    const std::optional<KeyValues> values = change(IniSection(file, section));
    if (!values) {
        // The file was just read under the lock, so later reads show the same state that the
        // change turned down.
        keepLoaded(application, std::move(file));
        return UpdateOutcome::Refused;
    }
    if (!file.setValues(section, *values)) {
        why = "ends inside an unclosed quote, where no key can be added";
        return failed(target->path);
    }
    // Equal bytes, as after an empty list of values, leave the file alone and still count as
    // Written.
    if (file.bytes() != current.bytes && !replaceFile(*target, file.bytes(), why))
        return failed(target->path);
    // Reached only once the replacement has succeeded; after a failure the cache keeps what it
    // had.
    keepLoaded(application, std::move(file));
    return UpdateOutcome::Written;
}

// Reads see the file as this store last found or wrote it, until the next refresh.
void IniSettingsStore::keepLoaded(const QString &application, IniFile file)
{
    std::unique_ptr<LoadedFile> &loaded = m_files[application];
    // Taken after the write and from the same path fileFor() looks at, so the next refresh finds
    // the identity equal and does not parse the file again.
    const std::optional<FileIdentity> identity = identityOf(nativeFilePath(application));
    loaded
        = std::make_unique<LoadedFile>(LoadedFile { true, !identity, identity, std::move(file) });
}

void IniSettingsStore::refresh()
{
    // Only the flag is cleared. The parsed contents stay, and the next read of each application
    // compares identities before reading anything again.
    for (auto &[application, loaded] : m_files)
        loaded->checked = false;
}
