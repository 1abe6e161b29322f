// SPDX-License-Identifier: MIT
#include "support/fakes.h"

#include "model/eventstore.h"

std::optional<QString> FakeSettingsStore::value(
    const QString &application, const QString &section, const QString &key)
{
    ++reads;
    if (application != EventStore::application() || section != EventStore::section())
        return std::nullopt;
    return get(key);
}

bool FakeSettingsStore::setValues(
    const QString &application, const QString &section, const KeyValues &values)
{
    if (refuseWrites || application != EventStore::application()
        || section != EventStore::section())
        return false;
    for (const auto &[key, value] : values) {
        if (value)
            m_values[key] = *value;
        else
            m_values.remove(key);
        writtenKeys.append(key);
    }
    return true;
}

void FakeSettingsStore::putEvents(const QList<QStringList> &events)
{
    for (int i = 1; i <= events.size(); ++i) {
        put(QStringLiteral("E%1").arg(i), events[i - 1].value(0));
        put(QStringLiteral("Date%1").arg(i), events[i - 1].value(1));
        put(QStringLiteral("CDT%1").arg(i), events[i - 1].value(2));
    }
    put(QStringLiteral("Number"), QString::number(events.size()));
}

std::optional<QString> FakeSettingsStore::get(const QString &key) const
{
    const auto found = m_values.constFind(key);
    if (found == m_values.cend())
        return std::nullopt;
    return *found;
}

FakeClock::FakeClock(QDateTime now)
    : m_now(now.isValid() ? now : QDateTime(QDate(2026, 12, 22), QTime(14, 5, 9)))
{ }

bool FakeMessageBoxes::show(const QString &text, const QString &title, MessageIcon icon,
    MessageButtons buttons, QWidget *owner)
{
    asked.append({ text, title, icon, buttons, owner });
    if (buttons != MessageButtons::YesNo || m_answers.isEmpty())
        return false;
    return m_answers.takeFirst();
}

StartResult FakeProcessStarter::start(const QString &programFile, const QString &argument)
{
    started.append(programFile + u' ' + argument);
    return result;
}
