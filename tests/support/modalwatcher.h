// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class QDialog;

// Answers the modal dialogs that the next actions open, the way a user would, while their
// modal loops run: from its making on it polls for the active modal widget, checks that it is the
// dialog expected next, and runs the steps given for it. A dialog that was not expected,
// or one the steps leave open, is closed at once and the failure recorded, so a test never
// hangs on a modal loop; a dialog expected but never shown is reported by verify().
class ModalWatcher : public QObject
{
    Q_OBJECT

public:
    explicit ModalWatcher(QObject *parent = nullptr);
    ~ModalWatcher() override;

    using Steps = std::function<void(QDialog &)>;

    // Expects a modal dialog with this object name next, and answers it with the steps.
    void expect(const QString &objectName, Steps steps);
    // Expects next a modal dialog that closes on its own, as a progress dialog does when the
    // work it shows is done: the steps look at it, and it may stay open after them.
    void expectClosingItself(const QString &objectName, Steps steps);

    // Expects a dialog of type T next; the steps get it as a T.
    template<typename T> void expect(const QString &objectName, std::function<void(T &)> steps)
    {
        expect(objectName, [steps](QDialog &dialog) {
            if (auto *typed = qobject_cast<T *>(&dialog))
                steps(*typed);
        });
    }

    // Empty when every expected dialog was shown and answered; otherwise what went wrong.
    QString failure() const;
    // Forgets what was expected and what went wrong.
    void clear();

private:
    void poll();
    void answer(QDialog &dialog);
    void fail(const QString &what);

    struct Expected
    {
        QString objectName;
        Steps steps;
        bool closesItself = false;
    };
    QList<Expected> m_expected;
    QStringList m_failures;
    QPointer<QDialog> m_answering;
    QPointer<QDialog> m_leftOpen; // answered, and closing on its own
    QTimer m_timer;
};

// Fails the test when the watcher saw an unexpected dialog, a dialog left open, or
// missed an expected one.
#define KELVARA_VERIFY_DIALOGS(watcher)                                                            \
    QVERIFY2((watcher).failure().isEmpty(), qPrintable((watcher).failure()))
