// SPDX-License-Identifier: MIT
#include "app/programfilereader.h"

#include "app/applog.h"
#include "model/importjson.h"

#include <QFileInfo>
#include <QProcess>

#include <utility>

namespace {

// A file of the largest size read takes well under this; a reader that takes longer is ended.
constexpr int kLongestRead = 60 * 1000;

} // namespace

ProgramFileReader::ProgramFileReader(QString program, QObject *parent)
    : QObject(parent)
    , m_program(std::move(program))
    , m_timeLimit(new QTimer(this))
{
    m_timeLimit->setObjectName(QStringLiteral("tmrReadLimit"));
    m_timeLimit->setSingleShot(true);
    m_timeLimit->setInterval(kLongestRead);
    connect(m_timeLimit, &QTimer::timeout, this, &ProgramFileReader::timeLimitReached);
}

ProgramFileReader::~ProgramFileReader()
{
    m_answer = nullptr;
    // A child still running, or killed a moment ago and not yet ended, ends here; after a
    // kill that takes no time worth telling.
    const QList<QProcess *> children = findChildren<QProcess *>(Qt::FindDirectChildrenOnly);
    for (QProcess *child : children) {
        child->disconnect(this);
        child->kill();
        child->waitForFinished();
    }
}

void ProgramFileReader::read(const QString &path, const QDateTime &, Answer answer)
{
    cancel();
    auto *child = new QProcess(this);
    m_child = child;
    m_fileName = QFileInfo(path).fileName();
    m_answer = std::move(answer);
    child->setProcessChannelMode(QProcess::SeparateChannels);
    child->setStandardInputFile(QProcess::nullDevice());
    connect(child, &QProcess::finished, this, [this, child] { childFinished(child); });
    // Queued, and so never within read(), even where the start fails at once; the child as
    // the context drops the call when the child has gone meanwhile.
    connect(
        child, &QProcess::errorOccurred, child,
        [this, child](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                childFailedToStart(child);
        },
        Qt::QueuedConnection);
    m_timeLimit->start();
    qCDebug(lcReaderProgram) << "reading" << path << "through" << m_program;
    // The path goes as one argument; no shell ever reads it.
    child->start(m_program, { QStringLiteral("import"), path, QStringLiteral("--json") });
}

void ProgramFileReader::cancel()
{
    if (QProcess *child = m_child) {
        qCDebug(lcReaderProgram) << "the reading of" << m_fileName << "is cancelled";
        endReading();
        endChild(child);
    }
}

ProgramFileReader::Answer ProgramFileReader::endReading()
{
    m_timeLimit->stop();
    m_child = nullptr;
    return std::exchange(m_answer, nullptr);
}

void ProgramFileReader::endChild(QProcess *child)
{
    // Killed by its own process id; childFinished() lets go of it once it has ended, without
    // waiting for it here.
    if (child->state() == QProcess::NotRunning)
        child->deleteLater();
    else
        child->kill();
}

void ProgramFileReader::childFinished(QProcess *child)
{
    child->deleteLater();
    if (child != m_child)
        return;
    const QString name = m_fileName;
    const Answer answer = endReading();
    logEnd(child);
    const std::optional<ImportReading> reading
        = importReadingFromJson(child->readAllStandardOutput());
    if (!reading) {
        qCDebug(lcReaderProgram) << "refused: its standard output is no reading";
        answer(ImportReading::refusal(
            tr("%1 could not be read: the reader of calendars and address books ended "
               "without an answer.")
                .arg(name)));
        return;
    }
    answer(*reading);
}

// How the reader ended, and the lines it wrote on standard error, its own debug lines among
// them where the logging rules it inherited turn them on.
void ProgramFileReader::logEnd(QProcess *child) const
{
    if (!lcReaderProgram().isDebugEnabled())
        return;
    qCDebug(lcReaderProgram) << m_program << "ended"
                             << (child->exitStatus() == QProcess::NormalExit ? "with status"
                                                                             : "by the signal")
                             << child->exitCode();
    const QList<QByteArray> lines = child->readAllStandardError().split('\n');
    for (const QByteArray &line : lines) {
        if (!line.isEmpty())
            qCDebug(lcReaderProgram) << "the reader said:" << QString::fromLocal8Bit(line);
    }
}

void ProgramFileReader::childFailedToStart(QProcess *child)
{
    child->deleteLater();
    if (child != m_child)
        return;
    const QString name = m_fileName;
    const Answer answer = endReading();
    qCDebug(lcReaderProgram) << "refused:" << m_program
                             << "could not be started:" << child->errorString();
    answer(ImportReading::refusal(tr("%1 could not be read: %2, which reads calendars and "
                                     "address books, could not be started.")
                                      .arg(name, QFileInfo(m_program).fileName())));
}

void ProgramFileReader::timeLimitReached()
{
    QProcess *child = m_child;
    if (!child)
        return;
    const QString name = m_fileName;
    const Answer answer = endReading();
    qCDebug(lcReaderProgram) << "refused: the reading of" << name << "took more than"
                             << kLongestRead / 1000 << "s; the reader is ended";
    endChild(child);
    answer(ImportReading::refusal(tr("%1 could not be read: reading it took too long.").arg(name)));
}
