// SPDX-License-Identifier: MIT
#pragma once

#include "model/eventfilereader.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class QProcess;

// Reads a calendar or an address book through kelvara2-events, in a process of its own: the
// calendar library then loads only when a user imports, never at the start of a face. The
// window that asked goes on drawing and answering meanwhile; a reading that takes longer than
// a file of the largest size ever should is ended and refused.
class ProgramFileReader : public QObject, public EventFileReader
{
    Q_OBJECT

public:
    explicit ProgramFileReader(QString program, QObject *parent = nullptr);
    ~ProgramFileReader() override;

    void read(const QString &path, const QDateTime &now, Answer answer) override;
    void cancel() override;

private:
    void childFinished(QProcess *child);
    void childFailedToStart(QProcess *child);
    void timeLimitReached();
    void logEnd(QProcess *child) const;
    // Stops the time limit and lets go of the child and the answer, giving back the answer.
    Answer endReading();
    static void endChild(QProcess *child);

    QString m_program;
    QTimer *m_timeLimit;
    QPointer<QProcess> m_child; // the reading's; children killed before end on their own
    QString m_fileName;
    Answer m_answer;
};
