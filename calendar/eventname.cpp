// SPDX-License-Identifier: MIT
#include "calendar/eventname.h"

namespace {

// Turns a name into summary text and, only when that text would lose something, a percent-encoded
// exact copy, which is taken back only while it still reduces to the summary.
bool isUnwrittenControl(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t' && u != u'\n') || u == 0x7f;
}

// A calendar reader (libical's among them) drops the blanks around a summary.
bool hasBlanksAround(const QString &name)
{
    return !name.isEmpty() && (name.front().isSpace() || name.back().isSpace());
}

} // namespace

QString summaryOfName(const QString &name)
{
    QString summary = name;
    for (QChar &c : summary) {
        if (isUnwrittenControl(c))
            c = QChar::ReplacementCharacter;
    }
    return summary;
}

std::optional<QByteArray> exactNameValue(const QString &name)
{
    if (std::none_of(name.begin(), name.end(), isUnwrittenControl) && !hasBlanksAround(name))
        return std::nullopt;
    // Leaves plain ASCII only: a bell character, U+0007, becomes %07.
    return name.toUtf8().toPercentEncoding();
}

std::optional<QString> exactNameFrom(const QByteArray &value, const QString &summary)
{
    const QByteArray bytes = QByteArray::fromPercentEncoding(value);
    if (!bytes.isValidUtf8())
        return std::nullopt;
    const QString name = QString::fromUtf8(bytes);
    // Trimmed on both sides since a reader may have dropped the blanks: " Tea " still matches
    // "Tea", but not an edited "Coffee".
    if (summaryOfName(name).trimmed() != summary.trimmed() || name == summary)
        return std::nullopt;
    return name;
}
