// SPDX-License-Identifier: MIT
#include "contacts/vcardimport.h"

#include "contacts/contactslog.h"
#include "contacts/contentline.h"
#include "contacts/vcarddate.h"
#include "contacts/vcardtext.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>

namespace {

constexpr int kMaxMegabytes = 64;
constexpr qsizetype kMaxBytes = qsizetype(kMaxMegabytes) * 1024 * 1024;
constexpr int kMaxLineMegabytes = 4;
constexpr qsizetype kMaxLineBytes = qsizetype(kMaxLineMegabytes) * 1024 * 1024;
constexpr int kMaxContacts = 10000;
// A card may hold another (vCard 2.1 writes a contact's agent so); this deep and no deeper.
constexpr int kMaxDepth = 8;

// The label Apple Contacts (and Google, in its exports) gives the X-ABDATE of an anniversary.
constexpr QByteArrayView kAppleAnniversaryLabel = "_$!<Anniversary>!$_";

enum class DayKind { Birthday, Anniversary };

struct ContactDate
{
    DayKind kind;
    QDate date;

    friend bool operator==(const ContactDate &, const ContactDate &) = default;
};

// What one card says, gathered until its end, as its name may come after its dates.
struct Contact
{
    QString formattedName;
    QString structuredName;
    QString nickname;
    QString organisation;
    QString email;
    QString uid;
    QList<ContactDate> dates;
    // Apple writes an anniversary as an X-ABDATE and a label in the same group.
    QList<std::pair<QByteArray, QDate>> groupedDates;
    QSet<QByteArray> anniversaryGroups;
    // vCard 4 gives one date in more than one form under one ALTID: the first read stands.
    QSet<std::pair<QByteArray, QByteArray>> datedAlternatives;
    // The kinds of day the card gives with a date that cannot be read; Apple's X-ABDATEs by
    // their group, as only its label tells whether it is an anniversary.
    QList<DayKind> unreadKinds;
    QSet<QByteArray> unreadGroups;
};

QString notAnAddressBookText()
{
    return QCoreApplication::translate("VcardImport",
        "This file is not an address book: it does not begin with a contact (BEGIN:VCARD).");
}

QString binaryText()
{
    return QCoreApplication::translate(
        "VcardImport", "This file is not an address book: it holds binary data.");
}

QString tooLargeText()
{
    return QCoreApplication::translate("VcardImport",
        "This address book is larger than %n MB, more than can be read.", nullptr, kMaxMegabytes);
}

QString lineTooLongText()
{
    return QCoreApplication::translate("VcardImport",
        "This address book has a line longer than %n MB, more than can be read.", nullptr,
        kMaxLineMegabytes);
}

QString tooManyContactsText()
{
    return QCoreApplication::translate("VcardImport",
        "This address book holds more than %n contacts, more than can be read.", nullptr,
        kMaxContacts);
}

QString tooDeepText()
{
    return QCoreApplication::translate("VcardImport",
        "This address book has contacts within contacts more than %n deep, deeper than can be "
        "read.",
        nullptr, kMaxDepth);
}

// A name fit for one line: controls and line breaks become spaces, runs of spaces within it
// one. The blanks around it stay, as they are part of the event's name at the next import;
// a name of blanks alone is none.
QString oneLineName(QString name)
{
    for (QChar &c : name) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    const QString words = name.simplified();
    if (words.isEmpty())
        return {};
    qsizetype first = 0;
    while (name.at(first).isSpace())
        ++first;
    qsizetype end = name.size();
    while (name.at(end - 1).isSpace())
        --end;
    return name.first(first) + words + name.sliced(end);
}

bool isAnniversaryProperty(const QByteArray &name)
{
    return name == "ANNIVERSARY" || name == "X-ANNIVERSARY" || name == "X-EVOLUTION-ANNIVERSARY"
        || name == "X-KADDRESSBOOK-X-ANNIVERSARY" || name == "X-MS-ANNIVERSARY";
}

// "Family;Given;Additional;Prefix;Suffix": the given names and the family names, each
// component a list of its own.
QString nameFromComponents(const QString &text)
{
    const QStringList components = splitAtUnescaped(text, u';');
    QStringList words;
    for (int index : { 1, 0 }) {
        for (const QString &name : splitAtUnescaped(components.value(index), u',')) {
            if (QString word = unescaped(name); !oneLineName(word).isEmpty())
                words.append(std::move(word));
        }
    }
    return oneLineName(words.join(u' '));
}

void keepFirst(QString &kept, const QString &text)
{
    if (kept.isEmpty())
        kept = oneLineName(text);
}

void logUnreadDate(const ContentLine &line)
{
    qCDebug(lcContacts) << line.name << "value" << line.value.left(80)
                        << "left out: no day of the Gregorian calendar could be read from it";
}

// Whether the line is another form of a date the contact already has under its ALTID.
bool isTakenAlternative(const Contact &contact, const ContentLine &line)
{
    const QByteArray alternative = line.parameter("ALTID");
    return !alternative.isEmpty() && contact.datedAlternatives.contains({ line.name, alternative });
}

void takeDate(Contact &contact, const ContentLine &line, const QDate &today)
{
    if (isTakenAlternative(contact, line)) {
        qCDebug(lcContacts) << line.name << "value" << line.value.left(80)
                            << "left out: the contact has this date in another form (ALTID)";
        return;
    }
    const DayKind kind = line.name == "BDAY" ? DayKind::Birthday : DayKind::Anniversary;
    const auto date = contactDate(line, today);
    if (!date) {
        logUnreadDate(line);
        contact.unreadKinds.append(kind);
        return;
    }
    contact.dates.append({ kind, *date });
    if (const QByteArray alternative = line.parameter("ALTID"); !alternative.isEmpty())
        contact.datedAlternatives.insert({ line.name, alternative });
}

void takeProperty(Contact &contact, const ContentLine &line, const QDate &today)
{
    if (line.name == "FN") {
        keepFirst(contact.formattedName, unescaped(valueText(line)));
    } else if (line.name == "N") {
        if (contact.structuredName.isEmpty())
            contact.structuredName = nameFromComponents(valueText(line));
    } else if (line.name == "NICKNAME") {
        keepFirst(contact.nickname, unescaped(splitAtUnescaped(valueText(line), u',').value(0)));
    } else if (line.name == "ORG") {
        keepFirst(
            contact.organisation, unescaped(splitAtUnescaped(valueText(line), u';').value(0)));
    } else if (line.name == "EMAIL") {
        keepFirst(contact.email, unescaped(valueText(line)));
    } else if (line.name == "UID" && contact.uid.isEmpty()) {
        contact.uid = unescaped(valueText(line)).trimmed();
    } else if (line.name == "BDAY" || isAnniversaryProperty(line.name)) {
        takeDate(contact, line, today);
    } else if (line.name == "X-ABDATE" && !line.group.isEmpty()) {
        if (const auto date = contactDate(line, today)) {
            contact.groupedDates.append({ line.group.toUpper(), *date });
        } else {
            logUnreadDate(line);
            contact.unreadGroups.insert(line.group.toUpper());
        }
    } else if (line.name == "X-ABLABEL" && !line.group.isEmpty()) {
        if (QByteArrayView(line.value)
                .trimmed()
                .compare(kAppleAnniversaryLabel, Qt::CaseInsensitive)
            == 0)
            contact.anniversaryGroups.insert(line.group.toUpper());
    }
}

QString nameOf(const Contact &contact)
{
    for (const QString &name : { contact.formattedName, contact.structuredName, contact.nickname,
             contact.organisation, contact.email }) {
        if (!name.isEmpty())
            return name;
    }
    return QCoreApplication::translate("VcardImport", "Unnamed contact");
}

QString eventName(DayKind kind, const QString &name)
{
    if (kind == DayKind::Birthday) {
        //: An event imported from an address book; %1 is the contact's name.
        return QCoreApplication::translate("VcardImport", "%1's birthday").arg(name);
    }
    //: An event imported from an address book; %1 is the contact's name.
    return QCoreApplication::translate("VcardImport", "%1's anniversary").arg(name);
}

// The identity of a contact's day: the card's UID and the kind of day, so that a birthday and
// an anniversary of one card differ, and a number from a second day of a kind on; none for a
// card without a UID.
QString dayUid(const QString &cardUid, DayKind kind, int ofKind)
{
    if (cardUid.isEmpty())
        return {};
    QString uid = cardUid
        + (kind == DayKind::Birthday ? QStringLiteral("#birthday")
                                     : QStringLiteral("#anniversary"));
    if (ofKind > 1)
        uid += u'-' + QString::number(ofKind);
    return uid;
}

// Each day once: an address book may give one date under two properties (X-ANNIVERSARY and an
// Apple X-ABDATE, ANNIVERSARY and Outlook's X-MS-ANNIVERSARY).
QList<ContactDate> distinctDates(const QList<ContactDate> &dates)
{
    QList<ContactDate> distinct;
    for (const ContactDate &date : dates) {
        if (!distinct.contains(date))
            distinct.append(date);
    }
    return distinct;
}

bool hasDayOf(const QList<ContactDate> &dates, DayKind kind)
{
    return std::any_of(
        dates.begin(), dates.end(), [kind](const ContactDate &date) { return date.kind == kind; });
}

// Each kind of day the card gives whose date cannot be read, where the card gives no other
// date of that kind that can.
QList<DayKind> unreadDays(const Contact &contact, const QList<ContactDate> &dates)
{
    QList<DayKind> kinds = contact.unreadKinds;
    for (const QByteArray &group : contact.unreadGroups) {
        if (contact.anniversaryGroups.contains(group))
            kinds.append(DayKind::Anniversary);
    }
    QList<DayKind> unread;
    for (const DayKind kind : { DayKind::Birthday, DayKind::Anniversary }) {
        if (kinds.contains(kind) && !hasDayOf(dates, kind))
            unread.append(kind);
    }
    return unread;
}

// Every day of a contact that cannot be imported goes through here, so that the user is told
// its name and why.
void leaveOut(ImportReading &reading, const QString &name, const QString &reason)
{
    reading.leaveOut(name, reason);
}

void appendEvents(const Contact &contact, ImportReading &reading)
{
    QList<ContactDate> dates = contact.dates;
    for (const auto &[group, date] : contact.groupedDates) {
        if (contact.anniversaryGroups.contains(group))
            dates.append({ DayKind::Anniversary, date });
        else
            qCDebug(lcContacts).nospace()
                << "contact " << nameOf(contact) << ": the X-ABDATE of group " << group
                << " left out: it is not labelled an anniversary";
    }
    const QString name = nameOf(contact);
    for (const DayKind kind : unreadDays(contact, dates)) {
        leaveOut(reading, eventName(kind, name),
            QCoreApplication::translate("VcardImport", "Its date cannot be read."));
    }
    if (dates.isEmpty()) {
        qCDebug(lcContacts) << "contact" << name
                            << "left out: it has no birthday or anniversary with a date";
        return;
    }
    int birthdays = 0;
    int anniversaries = 0;
    for (const ContactDate &date : distinctDates(dates)) {
        ImportedEvent event { eventName(date.kind, name), date.date.startOfDay(), Repeat::Yearly };
        const int ofKind = date.kind == DayKind::Birthday ? ++birthdays : ++anniversaries;
        event.uid = dayUid(contact.uid, date.kind, ofKind);
        reading.events.append(event);
    }
}

// A quoted-printable value whose line ends with "=" goes on on the next line.
ContentLineReader::Result joinSoftLineBreaks(ContentLineReader &reader, ContentLine &line)
{
    while (line.value.endsWith('=')) {
        line.value.chop(1);
        const auto result = reader.appendNextPhysicalLine(line.value);
        if (result != ContentLineReader::Result::Line)
            return result;
    }
    return ContentLineReader::Result::Line;
}

bool isBlank(const QByteArray &line)
{
    return QByteArrayView(line).trimmed().isEmpty();
}

// Follows the cards of a file line by line: the contact of the card open, the events of those
// closed. Only a card's own lines count, not those of a card within it.
class CardWalk
{
public:
    explicit CardWalk(const QDate &today)
        : m_today(today)
    { }

    // Takes the next line; the reason to read no further where there is one.
    QString take(const ContentLine &line)
    {
        if (line.opensCard())
            return open();
        if (line.closesCard())
            close();
        else if (m_depth == 1)
            takeProperty(m_contact, line, m_today);
        return {};
    }

    // The events of every card, and the days that cannot be imported; a file cut short
    // keeps what its last card held.
    ImportReading finish()
    {
        if (m_depth > 0)
            appendEvents(m_contact, m_reading);
        return m_reading;
    }

private:
    QString open()
    {
        if (m_depth == 0 && ++m_contacts > kMaxContacts)
            return tooManyContactsText();
        if (m_depth == kMaxDepth)
            return tooDeepText();
        if (m_depth == 0)
            m_contact = {};
        ++m_depth;
        return {};
    }

    void close()
    {
        if (m_depth > 0 && --m_depth == 0)
            appendEvents(m_contact, m_reading);
    }

    QDate m_today;
    Contact m_contact;
    ImportReading m_reading;
    int m_depth = 0;
    int m_contacts = 0;
};

} // namespace

QByteArray asUtf8(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return bytes.sliced(3);
    for (auto encoding : { QStringConverter::Utf16LE, QStringConverter::Utf16BE }) {
        const QByteArrayView mark = encoding == QStringConverter::Utf16LE ? "\xFF\xFE" : "\xFE\xFF";
        if (bytes.startsWith(mark)) {
            QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
            return QString(decoder(QByteArrayView(bytes).sliced(2))).toUtf8();
        }
    }
    return bytes;
}

ImportReading readContacts(const QByteArray &bytes, const QDateTime &now)
{
    if (bytes.size() > kMaxBytes)
        return ImportReading::refusal(tooLargeText());
    const QByteArray text = asUtf8(bytes);
    if (text.contains('\0'))
        return ImportReading::refusal(binaryText());
    ContentLineReader reader(text, kMaxLineBytes);
    CardWalk walk(now.toLocalTime().date());
    bool begun = false;
    QByteArray raw;
    while (true) {
        const auto result = reader.next(raw);
        if (result == ContentLineReader::Result::End)
            break;
        if (result == ContentLineReader::Result::TooLong)
            return ImportReading::refusal(lineTooLongText());
        if (isBlank(raw))
            continue;
        auto line = parseContentLine(raw);
        if (!begun && (!line || !line->opensCard()))
            return ImportReading::refusal(notAnAddressBookText());
        begun = true;
        if (!line)
            continue;
        if (line->isQuotedPrintable()
            && joinSoftLineBreaks(reader, *line) == ContentLineReader::Result::TooLong) {
            return ImportReading::refusal(lineTooLongText());
        }
        if (const QString error = walk.take(*line); !error.isEmpty())
            return ImportReading::refusal(error);
    }
    if (!begun)
        return ImportReading::refusal(notAnAddressBookText());
    ImportReading reading = walk.finish();
    qCDebug(lcContacts) << "read" << reading.events.size() << "birthdays and anniversaries,"
                        << reading.leftOut.size() << "left out";
    return reading;
}
