// SPDX-License-Identifier: MIT
#include "importing/importfile.h"

#include "calendar/icalendarimport.h"
#include "contacts/vcardimport.h"
#include "importing/importlog.h"
#include "store/filereading.h"
#include "store/posixfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

// The context of the reader's texts.
struct ImportFile
{
    Q_DECLARE_TR_FUNCTIONS(ImportFile)
};

enum class FileKind { Calendar, AddressBook, Other };

// What the first content line says the file is; blank lines and a byte-order mark before it
// are allowed, as some programs write them, and an address book may be in UTF-16.
FileKind kindOf(const QByteArray &bytes)
{
    const QByteArray text = asUtf8(bytes);
    QByteArrayView rest(text);
    while (!rest.isEmpty() && QChar::isSpace(uchar(rest.front())))
        rest = rest.sliced(1);
    const QByteArray first
        = rest.first(std::min<qsizetype>(rest.size(), 16)).toByteArray().toUpper();
    if (first.startsWith("BEGIN:VCALENDAR"))
        return FileKind::Calendar;
    if (first.startsWith("BEGIN:VCARD"))
        return FileKind::AddressBook;
    return FileKind::Other;
}

QString systemErrorText(int error)
{
    return QString::fromLocal8Bit(store::systemError(error));
}

// The size in megabytes to a tenth, rounded up, so that a file just past the limit never
// reads as the limit itself.
QString megabytesAbove(off_t bytes)
{
    constexpr off_t kMegabyte = 1024 * 1024;
    const off_t tenths = (std::min<off_t>(bytes, off_t(1) << 56) * 10 + kMegabyte - 1) / kMegabyte;
    return QLocale().toString(double(tenths) / 10, 'f', 1);
}

// Says what the reader gave, and gives it on.
ImportReading logged(ImportReading reading, const QString &fileName)
{
    if (reading.failed())
        qCDebug(lcImport) << fileName << "refused by its reader:" << reading.error;
    else
        qCDebug(lcImport) << fileName << "holds" << reading.events.size() << "events to import";
    return reading;
}

} // namespace

ImportReading readImportFile(const QString &path, const QDateTime &now)
{
    const QString name = QFileInfo(path).fileName();
    // Nothing at the path can hold the window: not a named pipe, nor a device.
    const store::LimitedRead file = store::readLimitedFile(
        QFile::encodeName(path), kLargestImportFile, store::PastTheLimit::Refuse);
    switch (file.outcome) {
    case store::LimitedRead::Read:
        qCDebug(lcImport) << path << "read:" << file.bytes.size() << "bytes";
        return readImportBytes(file.bytes, name, now);
    case store::LimitedRead::Missing:
    case store::LimitedRead::Failed:
        qCDebug(lcImport) << path
                          << "refused: it could not be read:" << store::systemError(file.error);
        return ImportReading::refusal(
            ImportFile::tr("%1 could not be read: %2.").arg(name, systemErrorText(file.error)));
    case store::LimitedRead::NotRegular:
    case store::LimitedRead::Replaced:
        qCDebug(lcImport) << path << "refused: not a regular file";
        return ImportReading::refusal(
            ImportFile::tr("%1 is not a file that can be imported.").arg(name));
    case store::LimitedRead::TooLarge:
        qCDebug(lcImport) << path << "refused:" << qint64(file.info.st_size)
                          << "bytes, more than the" << kLargestImportFile << "read";
        return ImportReading::refusal(
            ImportFile::tr("%1 is too large for a calendar or an address book: it holds %2 MB, "
                           "and at most %3 MB are read.")
                .arg(name, megabytesAbove(file.info.st_size))
                .arg(kLargestImportFile / (1024 * 1024)));
    case store::LimitedRead::Grew:
        break;
    }
    qCDebug(lcImport) << path << "refused: it grew past" << kLargestImportFile
                      << "bytes while it was read";
    return ImportReading::refusal(
        ImportFile::tr("%1 grew while it was read: try again once it is written.").arg(name));
}

ImportReading readImportBytes(
    const QByteArray &bytes, const QString &fileName, const QDateTime &now)
{
    switch (kindOf(bytes)) {
    case FileKind::Calendar:
        qCDebug(lcImport) << fileName << "begins as a calendar: read as one";
        return logged(readCalendar(bytes, now), fileName);
    case FileKind::AddressBook:
        qCDebug(lcImport) << fileName << "begins as an address book: read as one";
        return logged(readContacts(bytes, now), fileName);
    case FileKind::Other:
        break;
    }
    qCDebug(lcImport) << fileName
                      << "refused: its first line begins neither a calendar nor an address book";
    return ImportReading::refusal(ImportFile::tr(
        "%1 is neither a calendar (iCalendar, .ics) nor an address book (vCard, .vcf).")
                                      .arg(fileName));
}
