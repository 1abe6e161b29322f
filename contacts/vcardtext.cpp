// SPDX-License-Identifier: MIT
#include "contacts/vcardtext.h"

#include "store/textdecoding.h"

#include <QStringDecoder>

namespace {

// Turns the raw value of a content line into text, in steps whose order matters. valueText undoes
// the transfer encoding, then has decodedInCharset make characters of the bytes. Escapes survive
// both steps, so that a caller can cut the text with splitAtUnescaped and only then pass each part
// to unescaped; the other way round, an escaped separator would split a value.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

QByteArray quotedPrintableDecoded(QByteArrayView value)
{
    QByteArray bytes;
    bytes.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '=' && i + 2 < value.size() && hexValue(value[i + 1]) >= 0
            && hexValue(value[i + 2]) >= 0) {
            // "=C3" gives 12 * 16 + 3 = 195, one byte, which may be just part of a character until
            // the charset is applied.
            bytes.append(char(hexValue(value[i + 1]) * 16 + hexValue(value[i + 2])));
            i += 2;
        } else {
            bytes.append(value[i]);
        }
    }
    return bytes;
}

QString decodedInCharset(const QByteArray &bytes, const QByteArray &charset)
{
    if (!charset.isEmpty()) {
        QStringDecoder decoder(charset.constData(), QStringConverter::Flag::Stateless);
        if (decoder.isValid())
            return decoder(bytes);
    }
    return fromUtf8OrWindows1252(bytes);
}

QString valueText(const ContentLine &line)
{
    QByteArray bytes = line.value;
    if (line.isQuotedPrintable())
        bytes = quotedPrintableDecoded(bytes);
    else if (line.isBase64())
        bytes = QByteArray::fromBase64(bytes.trimmed());
    return decodedInCharset(bytes, line.parameter("CHARSET"));
}

QString unescaped(QStringView text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A backslash at the very end escapes nothing and is kept.
        if (text[i] != u'\\' || i + 1 == text.size()) {
            plain.append(text[i]);
            continue;
        }
        ++i;
        plain.append(text[i] == u'n' || text[i] == u'N' ? QChar(u'\n') : text[i]);
    }
    return plain;
}

QStringList splitAtUnescaped(QStringView text, QChar separator)
{
    QStringList parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\') {
            // Steps over the escaped character, so "a\;b;c" splits into "a\;b" and "c".
            ++i;
        } else if (text[i] == separator) {
            parts.append(text.sliced(start, i - start).toString());
            start = i + 1;
        }
    }
    // The rest is added even when empty, so the list has at least one part.
    parts.append(text.sliced(start).toString());
    return parts;
}
