// SPDX-License-Identifier: MIT
#include "app/programfilereader.h"

#include <QFileInfo>
#include <QProcess>

namespace {

// A file of the largest size read takes well under this; a reader that takes longer is ended.
constexpr int kLongestRead = 60 * 1000;

} // namespace

ProgramFileReader::ProgramFileReader(QString program)
    : m_program(std::move(program))
{ }

ImportReading ProgramFileReader::read(const QString &path, const QDateTime &)
{
    const QString name = QFileInfo(path).fileName();
    QProcess reader;
    reader.setProcessChannelMode(QProcess::SeparateChannels);
    reader.setStandardInputFile(QProcess::nullDevice());
    // The path goes as one argument; no shell ever reads it.
    reader.start(m_program, { QStringLiteral("import"), path, QStringLiteral("--json") });
    if (!reader.waitForStarted()) {
        return { {},
            tr("%1 could not be read: %2, which reads calendars and address books, "
               "could not be started.")
                .arg(name, QFileInfo(m_program).fileName()) };
    }
    if (!reader.waitForFinished(kLongestRead)) {
        reader.kill();
        reader.waitForFinished();
        return { {}, tr("%1 could not be read: reading it took too long.").arg(name) };
    }
    const std::optional<ImportReading> reading
        = importReadingFromJson(reader.readAllStandardOutput());
    if (!reading)
        return { {},
            tr("%1 could not be read: the reader of calendars and address books ended "
               "without an answer.")
                .arg(name) };
    return *reading;
}
