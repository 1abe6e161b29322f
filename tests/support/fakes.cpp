// SPDX-License-Identifier: MIT
#include "support/fakes.h"

#include "importing/importfile.h"
#include "model/eventstore.h"
#include "store/inifile.h"

// In-memory doubles for tests: a settings store kept in a map, message boxes that record each
// question, and a file reader that holds its answer back until told to give it. The store serves a
// single application and section, and update() hands its result to setValues(). Values lie in the
// map as text or as stored bytes, and IniFile converts between the two when a read wants the other
// form. The reader has one pending answer at most: read() sets it, cancel() drops it and answer()
// uses it up.
bool FakeSettingsStore::isOurs(const QString &application, const QString &section) const
{
    return application == EventStore::application() && section == EventStore::section();
}

std::optional<QString> FakeSettingsStore::value(
    const QString &application, const QString &section, const QString &key)
{
    ++reads;
    if (!isOurs(application, section))
        return std::nullopt;
    return get(key);
}

std::optional<StoredBytes> FakeSettingsStore::storedValue(
    const QString &application, const QString &section, const QString &key)
{
    const auto found = m_values.constFind(key);
    if (!isOurs(application, section) || found == m_values.cend())
        return std::nullopt;
    if (const auto *stored = std::get_if<StoredBytes>(&*found))
        return *stored;
    return StoredBytes { IniFile::escapedText(std::get<QString>(*found)) };
}

QStringList FakeSettingsStore::keys(const QString &application, const QString &section)
{
    return isOurs(application, section) ? m_values.keys() : QStringList();
}

bool FakeSettingsStore::setValues(
    const QString &application, const QString &section, const KeyValues &values)
{
    // A refused write changes nothing, neither the values nor the counters.
    if (refuseWrites || !isOurs(application, section))
        return false;
    ++writes;
    for (const auto &[key, value] : values) {
        // An empty text is still a value and is stored; only a missing one takes the key out.
        if (value)
            m_values[key] = *value;
        else
            m_values.remove(key);
        // Removed keys are recorded too, in the order of the list.
        writtenKeys.append(key);
    }
    return true;
}

SettingsStore::UpdateOutcome FakeSettingsStore::update(
    const QString &application, const QString &section, const SectionChange &change)
{
    if (refuseWrites || !isOurs(application, section))
        return UpdateOutcome::Failed;
    // The section reads back through this store, so each value() the change asks for also counts
    // in reads.
    const std::optional<KeyValues> values = change(StoreSection(*this, application, section));
    if (!values)
        return UpdateOutcome::Refused;
    // An empty list still counts as a write here.
    return setValues(application, section, *values) ? UpdateOutcome::Written
                                                    : UpdateOutcome::Failed;
}

void FakeSettingsStore::putEvents(const QList<QStringList> &events)
{
    for (int i = 1; i <= events.size(); ++i) {
        // Keys count from 1 and the list from 0: events[2] becomes E3, Date3 and CDT3. A field the
        // event lacks is put as empty text.
        put(QStringLiteral("E%1").arg(i), events[i - 1].value(0));
        put(QStringLiteral("Date%1").arg(i), events[i - 1].value(1));
        put(QStringLiteral("CDT%1").arg(i), events[i - 1].value(2));
        if (!events[i - 1].value(3).isEmpty())
            put(QStringLiteral("Uid%1").arg(i), events[i - 1].value(3));
    }
    put(QStringLiteral("Number"), QString::number(events.size()));
}

std::optional<QString> FakeSettingsStore::get(const QString &key) const
{
    const auto found = m_values.constFind(key);
    if (found == m_values.cend())
        return std::nullopt;
    if (const auto *stored = std::get_if<StoredBytes>(&*found))
        return IniFile::textOfValue(stored->bytes);
    return std::get<QString>(*found);
}

bool FakeMessageBoxes::show(const QString &text, const QString &title, MessageIcon icon,
    MessageButtons buttons, QWidget *owner, const QString &accessibleDescription)
{
    asked.append({ text, title, icon, buttons, owner, accessibleDescription });
    // Only a yes/no question uses up an answer; with none left it gets false.
    if (buttons != MessageButtons::YesNo || m_answers.isEmpty())
        return false;
    return m_answers.takeFirst();
}

void InProcessFileReader::read(const QString &path, const QDateTime &now, Answer answer)
{
    cancel();
    paths.append(path);
    m_path = path;
    m_now = now;
    m_answer = std::move(answer);
}

void InProcessFileReader::cancel()
{
    if (m_answer)
        ++cancelled;
    m_answer = nullptr;
}

bool InProcessFileReader::answer()
{
    if (!m_answer)
        return false;
    // Emptied before the call, so that the callback can start another read() without this one
    // counting as cancelled.
    const Answer answer = std::exchange(m_answer, nullptr);
    // The file is read only now, so it may still change after read(), while the time stays the one
    // given there.
    answer(readImportFile(m_path, m_now));
    return true;
}
