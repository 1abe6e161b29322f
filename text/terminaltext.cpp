// SPDX-License-Identifier: MIT
#include "text/terminaltext.h"

namespace {

// Walks a string one code point at a time, keeping what a test of its Unicode category lets
// through and putting U+FFFD in place of the rest.
bool isShownAsItIs(char32_t codePoint)
{
    switch (QChar::category(codePoint)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
}

} // namespace

QString terminalSafe(const QString &text)
{
    QString safe;
    safe.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t codePoint = QChar::surrogateToUcs4(unit, text[i + 1]);
            if (isShownAsItIs(codePoint))
                safe += text.sliced(i, 2);
            else
                safe += QChar::ReplacementCharacter;
            // Steps over the low half of the pair, which the next turn would otherwise take for a
            // lone surrogate and replace with a U+FFFD of its own.
            ++i;
        } else {
            safe += isShownAsItIs(unit.unicode()) && !unit.isSurrogate()
                ? unit
                : QChar(QChar::ReplacementCharacter);
        }
    }
    return safe;
}
