// SPDX-License-Identifier: MIT
#pragma once

#include "dates/userlocale.h"
#include "model/evententry.h"
#include "model/eventfilereader.h"
#include "platform/core/filechooser.h"
#include "platform/core/messageboxes.h"
#include "platform/core/programend.h"
#include "platform/core/services.h"
#include "store/settingsstore.h"
#include "support/fakeclock.h"
#include "support/fakeprocessstarter.h"

#include <QList>
#include <QMap>
#include <QStringList>

// In-memory store; can be told to refuse every write, as a read-only file would.
class FakeSettingsStore : public SettingsStore
{
public:
    std::optional<QString> value(
        const QString &application, const QString &section, const QString &key) override;
    using SettingsStore::value;
    std::optional<StoredBytes> storedValue(
        const QString &application, const QString &section, const QString &key) override;
    QStringList keys(const QString &application, const QString &section) override;
    bool setValues(
        const QString &application, const QString &section, const KeyValues &values) override;
    // Runs the change on the values as they are, then writes as setValues() does.
    UpdateOutcome update(
        const QString &application, const QString &section, const SectionChange &change) override;

    // Keys of the single section this program uses, for short test lines.
    void put(const QString &key, const SettingsValue &value) { m_values[key] = value; }
    // Stores events 1, 2, ... from { name, date text, unit code } (and where a row has a
    // fourth, its identity) and their count.
    void putEvents(const QList<QStringList> &events);
    std::optional<QString> get(const QString &key) const;

    bool refuseWrites = false;
    QStringList writtenKeys; // in the order they were written
    int writes = 0; // each setValues() that wrote
    int reads = 0;

private:
    bool isOurs(const QString &application, const QString &section) const;

    QMap<QString, SettingsValue> m_values;
};

struct AskedMessage
{
    QString text;
    QString title;
    MessageIcon icon;
    MessageButtons buttons;
    QWidget *owner = nullptr;
    QString accessibleDescription;
};

// Answers message boxes from a script and records what it was asked.
class FakeMessageBoxes : public MessageBoxes
{
public:
    using MessageBoxes::show;
    bool show(const QString &text, const QString &title, MessageIcon icon, MessageButtons buttons,
        QWidget *owner, const QString &accessibleDescription) override;

    void answerYes() { m_answers.append(true); }
    void answerNo() { m_answers.append(false); }
    QList<AskedMessage> asked;

private:
    QList<bool> m_answers; // unscripted questions are answered No
};

class FakeProgramEnd : public ProgramEnd
{
public:
    void endProgram() override { ++calls; }
    bool ended() const { return calls > 0; }
    int calls = 0;
};

// Chooses the file it was told to, or cancels when told none; records what it was asked.
class FakeFileChooser : public FileChooser
{
public:
    std::optional<QString> chooseFileToOpen(
        QWidget *owner, const QString &title, const QString &filter) override
    {
        asked.append({ owner, title, filter });
        return chosen;
    }

    struct Asked
    {
        QWidget *owner;
        QString title;
        QString filter;
    };
    std::optional<QString> chosen;
    QList<Asked> asked;
};

// Events from { name, date text, unit code } and, where a row has a fourth that is not empty,
// its reminder's minutes, and where it has a fifth, its stored identity.
inline EventList eventsOf(const QList<QStringList> &rows)
{
    EventList events;
    for (const QStringList &row : rows) {
        events.append({ row[0], row[1], row[2],
            row.value(3).isEmpty() ? std::nullopt : std::optional(row[3].toInt()), row.value(4) });
    }
    return events;
}

// Reads a chosen file in the test's own process, as kelvara2-events reads it for the setup
// window, but only when the test says so: until then the reading is under way. Records the
// paths it was given and the readings cancelled.
class InProcessFileReader : public EventFileReader
{
public:
    void read(const QString &path, const QDateTime &now, Answer answer) override;
    void cancel() override;

    bool reading() const { return bool(m_answer); }
    // Reads the file of the reading under way and answers; false when there is none.
    bool answer();

    QStringList paths;
    int cancelled = 0;

private:
    QString m_path;
    QDateTime m_now;
    Answer m_answer;
};

// A full set of fakes with a pinned English (UK) locale and a fixed clock.
struct FakeServices
{
    FakeSettingsStore store;
    FakeClock clock;
    UserLocale locale { QLocale(QLocale::English, QLocale::UnitedKingdom) };
    FakeMessageBoxes messages;
    FakeProgramEnd programEnd;
    FakeProcessStarter processes; // handed to the windows that start other programs
    FakeFileChooser files; // handed to the setup window
    InProcessFileReader reader; // handed to the setup window

    WindowServices services() { return { store, clock, locale, messages, programEnd }; }
};
