// SPDX-License-Identifier: MIT
#include "model/charactercut.h"

#include <QTextBoundaryFinder>

namespace {

// The last place at or before `limit` where the text may be cut between two user-perceived
// characters. Only the text around the cut is examined, not all of it, so that this stays
// cheap for a name of megabytes.
qsizetype cutBefore(const QString &text, qsizetype limit)
{
    const QStringView around = QStringView(text).first(std::min(text.size(), limit + 8));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, around.data(), around.size());
    finder.setPosition(limit);
    const qsizetype cut = finder.isAtBoundary() ? limit : finder.toPreviousBoundary();
    if (cut > 0)
        return cut;
    // One cluster longer than the limit (marks piled on a letter): cut between code points.
    return text.at(limit - 1).isHighSurrogate() ? limit - 1 : limit;
}

} // namespace

QString cutAtCharacter(const QString &text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    return text.first(cutBefore(text, limit));
}
