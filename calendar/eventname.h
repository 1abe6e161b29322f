// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// An event's name in a calendar file. iCalendar text carries no control characters but the
// tab and the line break (which it escapes), so a name's other controls go out as U+FFFD in
// the summary that every calendar program shows, and the name as it is stored goes out
// beside it in a property of this program's own (calendar/ownpropertynames.h), for an import
// to give back. So does a name with blanks around it, which calendar readers drop from the
// summary.

// The name as the summary carries it.
QString summaryOfName(const QString &name);

// The value of the name's own property, percent-encoded UTF-8; nothing when the summary
// carries the name as it is.
std::optional<QByteArray> exactNameValue(const QString &name);

// The name the property's value gives, where it is the summary's own: a summary edited in
// another program since, or a value that is not this program's, gives nothing.
std::optional<QString> exactNameFrom(const QByteArray &value, const QString &summary);
