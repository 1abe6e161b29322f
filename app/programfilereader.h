// SPDX-License-Identifier: MIT
#pragma once

#include "model/importjson.h"

#include <QCoreApplication>

// Reads a calendar or an address book through kelvara2-events, in a process of its own: the
// calendar library then loads only when a user imports, never at the start of a face.
class ProgramFileReader : public EventFileReader
{
    Q_DECLARE_TR_FUNCTIONS(ProgramFileReader)

public:
    explicit ProgramFileReader(QString program);
    ImportReading read(const QString &path, const QDateTime &now) override;

private:
    QString m_program;
};
