// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// A text field of a fixed width: what is stored is cut at the width and padded with
// blanks on the right. A field that was never given a value reads as empty.
template<qsizetype Width> class FixedText
{
public:
    FixedText() = default;
    FixedText(const QString &text) // NOLINT(google-explicit-constructor): assignment reads best
        : m_text(text.left(Width).leftJustified(Width, u' '))
    { }

    const QString &text() const { return m_text; }
    QChar first() const { return m_text.isEmpty() ? QChar() : m_text.front(); }

    friend bool operator==(const FixedText &, const FixedText &) = default;

private:
    QString m_text;
};
