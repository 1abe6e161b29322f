// SPDX-License-Identifier: MIT
#pragma once

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStringList>

// Turns on the debug lines of one logging category, by its name as a user's rule names it, and
// keeps those lines for as long as it lives; every message still goes on to the handler before
// it (QtTest's), so that failOnWarning and ignoreMessage see what they always did.
class DebugLines
{
public:
    // Off keeps the lines that come without a rule that turns them on: none, if the category
    // is as quiet by default as it should be.
    enum Rule { On, Off };

    explicit DebugLines(const char *category, Rule rule = On)
        : m_category(category)
    {
        if (rule == On)
            QLoggingCategory::setFilterRules(
                QString::fromLatin1(category) + QStringLiteral(".debug=true"));
        s_current = this;
        m_before = qInstallMessageHandler(&DebugLines::take);
    }
    ~DebugLines()
    {
        qInstallMessageHandler(m_before);
        s_current = nullptr;
        QLoggingCategory::setFilterRules(QString());
    }
    DebugLines(const DebugLines &) = delete;
    DebugLines &operator=(const DebugLines &) = delete;

    const QStringList &lines() const { return m_lines; }

    // Whether one of the lines kept matches the pattern.
    bool contains(const QRegularExpression &pattern) const
    {
        return !m_lines.filter(pattern).isEmpty();
    }

private:
    static void take(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        DebugLines *current = s_current;
        if (current && type == QtDebugMsg && context.category
            && qstrcmp(context.category, current->m_category) == 0)
            current->m_lines.append(message);
        if (current && current->m_before)
            current->m_before(type, context, message);
    }

    static inline DebugLines *s_current = nullptr;
    const char *m_category;
    QtMessageHandler m_before = nullptr;
    QStringList m_lines;
};
