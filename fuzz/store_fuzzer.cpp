// SPDX-License-Identifier: MIT
// A settings file of arbitrary bytes: loading its events and working out every countdown
// and popup line never crashes; then a round of writes as the setup window makes them reads
// back as written and leaves every other key and every byte outside the written keys' lines
// as it was.
#include "dates/userlocale.h"
#include "model/countdown.h"
#include "model/eventstore.h"
#include "platform/core/clock.h"
#include "store/inifile.h"
#include "store/settingsstore.h"
#include "text/placeholdernames.h"
#include "text/popuplines.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

class FixedClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime(QDate(2026, 12, 22), QTime(14, 5, 9)); }
};

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "store fuzzer: %s\n", what);
    std::abort();
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The last reading of every key of the file, by group and key.
QMap<std::pair<QString, QString>, std::optional<QString>> readings(const IniFile &file)
{
    QMap<std::pair<QString, QString>, std::optional<QString>> all;
    for (const IniFile::Entry &entry : file.entries())
        all[{ entry.group, entry.key }] = entry.text;
    return all;
}

// The bytes with every line of the keys taken out.
QByteArray withoutKeys(const QByteArray &bytes, const QStringList &keys)
{
    IniFile file(bytes);
    IniFile::Changes removals;
    for (const QString &key : keys)
        removals.append({ key, std::nullopt });
    if (!file.setValues(EventStore::section(), removals))
        fail("taking keys out failed");
    return file.bytes();
}

// What a write may add beyond the keys' own lines: line breaks and the group's line.
bool isAddedFrame(QByteArray added)
{
    added.replace("[" + IniFile::escapedName(EventStore::section()) + "]", "");
    return added.count('\r') + added.count('\n') == added.size();
}

// With the written keys' lines taken out of both, the new file is the old one with at most
// one piece added in one place, made of line breaks and the group's line.
void checkOnlyWrittenLinesChanged(
    const QByteArray &before, const QByteArray &after, const QStringList &written)
{
    const QByteArray old = withoutKeys(before, written);
    const QByteArray now = withoutKeys(after, written);
    const qsizetype added = now.size() - old.size();
    if (added < 0)
        fail("a byte outside the written keys went");
    qsizetype prefix = 0;
    while (prefix < old.size() && old[prefix] == now[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < old.size() && old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix])
        ++suffix;
    // The piece goes in at some place where the bytes before and after it match.
    for (qsizetype at = std::max<qsizetype>(0, old.size() - suffix); at <= prefix; ++at) {
        if (isAddedFrame(now.mid(at, added)))
            return;
    }
    fail("a byte outside the written keys changed, or more than they was added");
}

void readAsAFaceDoes(IniSettingsStore &settings)
{
    static const FixedClock clock;
    static const UserLocale locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EventStore store(settings);
    (void)showForMilliseconds(store.readShowFor(QStringLiteral("5")), 5);
    const EventList events = store.loadList(noEntryName());
    for (int i = 1; i <= events.count(); ++i)
        (void)popupLine(events[i].name, computeCountdown(events[i], clock.now(), locale),
            locale.thousandsSeparator());
}

// Removing the first event moves the second down: its name and date as their bytes were
// stored, its code as the two-character field it read as.
void removeAsTheSetupWindowDoes(const QString &folder)
{
    IniSettingsStore settings(folder);
    EventStore store(settings);
    EventList list = store.loadList(blankName());
    if (list.count() < 2)
        return;
    const StoredEntry second = list.storedAt(2);
    const QString secondCode = list[2].code.text();
    if (!store.removeEvent(list, 1))
        fail("a removal failed where the writes before it went through");
    IniSettingsStore reader(folder);
    const IniFile file(contentsOf(reader.filePath(EventStore::application())));
    const auto movedAsStored = [&](const char *key, const std::optional<QByteArray> &bytes) {
        const std::optional<StoredBytes> now
            = file.storedBytes(EventStore::section(), QLatin1String(key));
        if (!bytes || !IniFile::isWholeValue(*bytes))
            return true;
        return now && now->bytes == *bytes;
    };
    if (!movedAsStored("E1", second.name) || !movedAsStored("Date1", second.dateText))
        fail("a shifted event lost its stored bytes");
    if (file.value(EventStore::section(), QStringLiteral("CDT1")) != secondCode)
        fail("a shifted event's code is not the field it read as");
}

void writeAsTheSetupWindowDoes(
    const QString &folder, const QString &path, const QByteArray &before, const QString &name)
{
    IniSettingsStore settings(folder);
    EventStore store(settings);
    EventList list = store.loadList(blankName());
    const int added = store.nextNumber();
    const QString date = QStringLiteral("01/01/2027");
    if (!store.appendEvent(list, name, date, QStringLiteral("a")))
        return; // a full list, or a file that ends inside an unclosed quote
    if (!store.updateEvent(list, 1, { name + u'1', date, QStringLiteral("h") })
        || !store.writeShowFor(9))
        fail("a second write failed where the first went through");

    QStringList written = { QStringLiteral("Number"), QStringLiteral("ShowFor") };
    for (const int number : { 1, added }) {
        for (const char *key : { "E", "Date", "CDT", "Uid" })
            written.append(QLatin1String(key) + QString::number(number));
    }
    const QByteArray after = contentsOf(path);
    IniSettingsStore reader(folder);
    EventStore readBack(reader);
    if (readBack.readCount() != added || readBack.readShowFor(QString()) != QLatin1String("9")
        || readBack.readEntry(added, QString()).name != (added == 1 ? name + u'1' : name)
        || readBack.readEntry(1, QString()).code.text() != u"h ")
        fail("the written keys do not read back as written");

    QMap<std::pair<QString, QString>, std::optional<QString>> old = readings(IniFile(before));
    QMap<std::pair<QString, QString>, std::optional<QString>> now = readings(IniFile(after));
    for (const QString &key : std::as_const(written)) {
        old.remove({ EventStore::section(), key });
        now.remove({ EventStore::section(), key });
    }
    if (old != now)
        fail("a key that was not written reads differently");
    checkOnlyWrittenLinesChanged(before, after, written);
    removeAsTheSetupWindowDoes(folder);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // In memory where there is one: every write is flushed to the disk.
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
            ? QStringLiteral("/dev/shm/kelvara-fuzz-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/kelvara-fuzz-XXXXXX"));
    static int run = 0;
    const QString runFolder = folder.filePath(QString::number(++run));
    QDir().mkpath(runFolder);
    const QString path = runFolder + u'/' + EventStore::application() + QStringLiteral(".conf");
    const QByteArray before(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(before);
    }

    IniSettingsStore settings(runFolder);
    readAsAFaceDoes(settings);
    // A name from the input's first bytes, for the escapes it may need.
    writeAsTheSetupWindowDoes(runFolder, path, before, QString::fromLatin1(before.left(12)));
    QDir(runFolder).removeRecursively();
    return 0;
}
