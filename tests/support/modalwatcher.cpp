// SPDX-License-Identifier: MIT
#include "support/modalwatcher.h"

#include <QApplication>
#include <QDialog>

// A timer polls for the active modal dialog, and a new one is checked against the oldest
// expectation left and answered by its steps. The timer fires within the dialog's own event loop,
// so the steps run while the code that opened it still waits.
ModalWatcher::ModalWatcher(QObject *parent)
    : QObject(parent)
{
    // Always watching: a dialog nobody expected is caught whenever it opens.
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &ModalWatcher::poll);
    m_timer.start();
}

ModalWatcher::~ModalWatcher() = default;

void ModalWatcher::expect(const QString &objectName, Steps steps)
{
    m_expected.append({ objectName, std::move(steps) });
}

void ModalWatcher::expectClosingItself(const QString &objectName, Steps steps)
{
    m_expected.append({ objectName, std::move(steps), true });
}

QString ModalWatcher::failure() const
{
    QStringList failures = m_failures;
    // Expectations still waiting count as failures, so ask only after the dialogs should have been
    // shown.
    for (const Expected &expected : m_expected)
        failures.append(
            QStringLiteral("dialog %1 was expected but never shown").arg(expected.objectName));
    return failures.join(QStringLiteral("; "));
}

void ModalWatcher::clear()
{
    m_expected.clear();
    m_failures.clear();
    m_leftOpen = nullptr;
}

void ModalWatcher::poll()
{
    // Once hidden, the same dialog can be shown again and is then answered as a new one.
    if (m_leftOpen && !m_leftOpen->isVisible())
        m_leftOpen = nullptr;
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    // Steps that run an event loop let the timer fire again; without this check their dialog would
    // use up a second expectation.
    if (!dialog || dialog == m_answering || dialog == m_leftOpen)
        return;
    if (m_expected.isEmpty()) {
        fail(QStringLiteral("unexpected dialog %1").arg(dialog->objectName()));
        dialog->done(QDialog::Rejected);
        return;
    }
    answer(*dialog);
}

void ModalWatcher::answer(QDialog &dialog)
{
    // Taken off before the steps run, so a dialog they open meets the next expectation; a wrong
    // name uses it up too.
    const Expected expected = m_expected.takeFirst();
    if (dialog.objectName() != expected.objectName) {
        fail(QStringLiteral("dialog %1 shown where %2 was expected")
                 .arg(dialog.objectName(), expected.objectName));
        dialog.done(QDialog::Rejected);
        return;
    }
    m_answering = &dialog;
    expected.steps(dialog);
    m_answering = nullptr;
    if (expected.closesItself) {
        m_leftOpen = &dialog;
        return;
    }
    if (dialog.isVisible()) {
        fail(QStringLiteral("dialog %1 was left open").arg(dialog.objectName()));
        dialog.done(QDialog::Rejected);
    }
}

void ModalWatcher::fail(const QString &what)
{
    m_failures.append(what);
}
