// SPDX-License-Identifier: MIT
#include "platform/core/asciinumber.h"

namespace {

// Parses UTF-16 and byte texts with one template, the codeOf() overloads giving it a common
// character type. The value is built as an unsigned magnitude and gets its sign at the end.
char16_t codeOf(QChar c)
{
    return c.unicode();
}

char16_t codeOf(char c)
{
    return uchar(c);
}

template<typename View> std::optional<qint64> numberIn(View text, qint64 largest, MinusSign minus)
{
    const bool negative
        = minus == MinusSign::Allowed && !text.isEmpty() && codeOf(text.front()) == u'-';
    if (negative)
        text = text.sliced(1);
    if (text.isEmpty() || largest < 0)
        return std::nullopt;
    const quint64 limit = quint64(largest) + (negative ? 1 : 0);
    quint64 magnitude = 0;
    for (const auto c : text) {
        const char16_t code = codeOf(c);
        if (code < u'0' || code > u'9')
            return std::nullopt;
        const auto digit = quint64(code - u'0');
        // Checked before multiplying, so nothing wraps. With limit 527040 and magnitude 52704,
        // digit 1 is refused, as (527040 - 1) / 10 is 52703; digit 0 passes.
        if (digit > limit || magnitude > (limit - digit) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    if (!negative)
        return qint64(magnitude);
    // Negating in two steps reaches -2^63, whose magnitude does not fit qint64.
    return magnitude == 0 ? 0 : -qint64(magnitude - 1) - 1;
}

} // namespace

std::optional<qint64> asciiNumber(QStringView text, qint64 largest, MinusSign minus)
{
    return numberIn(text, largest, minus);
}

std::optional<qint64> asciiNumber(QByteArrayView text, qint64 largest, MinusSign minus)
{
    return numberIn(text, largest, minus);
}
