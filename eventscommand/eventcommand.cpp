// SPDX-License-Identifier: MIT
#include "eventscommand/eventcommand.h"

#include "dates/dateadvice.h"
#include "dates/userlocale.h"
#include "importing/importfile.h"
#include "model/countdown.h"
#include "model/eventstore.h"
#include "model/importjson.h"
#include "model/importplan.h"
#include "model/reminder.h"
#include "platform/core/asciinumber.h"
#include "platform/core/clock.h"
#include "platform/core/commandline.h"
#include "platform/core/reminderagentstart.h"
#include "text/placeholdernames.h"
#include "text/repeatwords.h"
#include "text/showntext.h"
#include "text/terminaltext.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace {

constexpr auto kProgram = "kelvara2-events";

// The context of the program's texts.
struct EventsProgram
{
    Q_DECLARE_TR_FUNCTIONS(EventsProgram)
};

QString usage()
{
    return EventsProgram::tr(
        "Usage: kelvara2-events add NAME DATE [--unit d|h|n|s|a]\n"
        "                           [--repeats never|weekly|monthly|yearly]\n"
        "                           [--remind MINUTES]\n"
        "       kelvara2-events remove N\n"
        "       kelvara2-events import FILE [--all | --select LIST | --json]\n"
        "Adds an event to your Kelvara 2 events, or removes event N, with the\n"
        "rules of the setup window's event dialog. DATE is read as the dialog\n"
        "reads it, in your locale's conventions. import lists the events of a\n"
        "calendar (.ics) or an address book (.vcf), numbered, and stores those\n"
        "chosen in one write.\n"
        "  --unit      count in days (d, the default), hours (h), minutes (n),\n"
        "              seconds (s), or whichever suits (a)\n"
        "  --repeats   how often the event comes back (never, the default)\n"
        "  --remind    be reminded MINUTES before the event (0 at the time)\n"
        "  --all       import every event the list does not hold yet\n"
        "  --select    import the events LIST numbers, as 1,3-5\n"
        "  --json      print what the file holds as JSON, storing nothing\n"
        "  --help      print this text\n"
        "  --version   print the version\n");
}

// A whole number written in ASCII digits alone; nothing for anything else or one too large.
std::optional<int> plainNumber(const QString &text)
{
    // Ten digits or more are no event's number, leading zeros or not.
    if (text.size() > 9)
        return std::nullopt;
    const std::optional<qint64> number = asciiNumber(text);
    return number ? std::optional(int(*number)) : std::nullopt;
}

QString reminderWords(int minutes)
{
    if (minutes == 0)
        return EventsProgram::tr("reminder at the time");
    return EventsProgram::tr("reminder %n minutes before", nullptr, minutes);
}

// "Bin day @ 30/12/2026 07:00 (d, every week, reminder 15 minutes before)", safe to print.
QString eventLine(const EventEntry &entry)
{
    QStringList details;
    const QString letter = entry.code.text().left(1).trimmed();
    if (!letter.isEmpty())
        details.append(letter);
    if (repeatOf(entry.code) != Repeat::Never)
        details.append(repeatWords(repeatOf(entry.code)));
    if (entry.remindMinutes)
        details.append(reminderWords(*entry.remindMinutes));
    QString line = shownText(entry.name) + QStringLiteral(" @ ") + shownText(entry.dateText);
    if (!details.isEmpty())
        line += QStringLiteral(" (") + details.join(QStringLiteral(", ")) + u')';
    return terminalSafe(line);
}

// An add's arguments: the name and date, and the options.
struct AddRequest
{
    QString name;
    QString dateText;
    QString unit;
    Repeat repeat = Repeat::Never;
    std::optional<int> remindMinutes;
};

// What an import does with the file's events: lists them, stores them all or those selected,
// or prints what the file holds as JSON.
enum class ImportAction { List, All, Select, Json };

// An import's arguments: the file, and what is done with its events.
struct ImportRequest
{
    QString file;
    ImportAction action = ImportAction::List;
    QString selection; // with Select: "1,3-5"
};

// An option that takes a value, "--unit h" or "--unit=h"; `omitted` is its value when it is
// not given.
QCommandLineOption valueOption(const char *name, const char *valueName, const QString &omitted = {})
{
    return QCommandLineOption(
        QString::fromLatin1(name), QString(), QString::fromLatin1(valueName), omitted);
}

class EventCommand
{
public:
    EventCommand(SettingsStore &store, const Clock &clock, const UserLocale &locale,
        ProcessStarter &processes, QByteArray &out, QByteArray &err)
        : m_store(store)
        , m_clock(clock)
        , m_locale(locale)
        , m_processes(processes)
        , m_out(out)
        , m_err(err)
    { }

    int run(const QStringList &arguments)
    {
        QCommandLineParser parser;
        // The options after the command's name are the command's own.
        parser.setOptionsAfterPositionalArgumentsMode(
            QCommandLineParser::ParseAsPositionalArguments);
        if (const std::optional<int> answered = readArguments(parser, arguments))
            return *answered;
        const QStringList words = parser.positionalArguments();
        // Each subcommand reads the arguments after its name.
        const QList<std::pair<QString, std::function<int(const QStringList &)>>> subcommands = {
            { QStringLiteral("add"), [this](const QStringList &rest) { return add(rest); } },
            { QStringLiteral("remove"), [this](const QStringList &rest) { return remove(rest); } },
            { QStringLiteral("import"),
                [this](const QStringList &rest) { return importFile(rest); } },
        };
        for (const auto &[name, subcommand] : subcommands) {
            if (!words.isEmpty() && words.first() == name)
                return subcommand(words.sliced(1));
        }
        return usageError(words.isEmpty()
                ? QString()
                : EventsProgram::tr("unknown command \"%1\"").arg(terminalSafe(words.first())));
    }

private:
    int add(const QStringList &arguments)
    {
        QCommandLineParser parser;
        parser.addOptions({ valueOption("unit", "LETTER", QStringLiteral("d")),
            valueOption("repeats", "HOW", QString(repeatKeyword(Repeat::Never))),
            valueOption("remind", "MINUTES") });
        if (const std::optional<int> answered = readArguments(parser, arguments))
            return *answered;
        const std::optional<AddRequest> request = addRequest(parser);
        if (!request)
            return kCommandUsage;
        const QString &name = request->name;
        const QString &dateText = request->dateText;
        if (name.size() > kLongestEventName)
            return refuse(
                EventsProgram::tr("The name is longer than %n characters, the most an event's "
                                  "name may have.",
                    nullptr, kLongestEventName));

        const QDateTime now = m_clock.now();
        const std::optional<QDateTime> moment = m_locale.toDateTime(dateText, now.date());
        if (!moment)
            return refuse(DateAdvice::invalidDateText(m_locale.locale()));
        // An event that comes back may be dated long ago: a birthday is a date of birth.
        if (request->repeat == Repeat::Never
            && !isStillAhead(*moment, now, request->remindMinutes.has_value()))
            return refuse(EventsProgram::tr("That date has already gone!"));

        EventStore events(m_store);
        // The write works from the file as it is under the lock; no list need be read first.
        EventList list(blankName());
        // Stored without its year, the date would mean a later year's once this one's is gone.
        const QString storedDate = m_locale.withYearWritten(dateText, now.date());
        const QString code = storedCode(request->unit, request->repeat);
        const EventWrite written
            = events.appendEvent(list, name, storedDate, code, request->remindMinutes);
        if (written.outcome == EventWrite::NoRoom)
            return refuse(
                EventsProgram::tr("The list is full: remove an event before adding another."));
        if (!written)
            return storeFault();
        m_out += EventsProgram::tr("Added event %1: %2\n")
                     .arg(written.firstNumber)
                     .arg(eventLine({ name, storedDate, code, request->remindMinutes }))
                     .toUtf8();
        if (request->remindMinutes)
            startAgent();
        return kCommandDone;
    }

    int remove(const QStringList &arguments)
    {
        QCommandLineParser parser;
        if (const std::optional<int> answered = readArguments(parser, arguments))
            return *answered;
        const QStringList positional = parser.positionalArguments();
        if (positional.size() != 1)
            return usageError(EventsProgram::tr("remove takes the number of one event"));

        EventStore events(m_store);
        EventList list = events.loadList(blankName());
        const std::optional<int> number = plainNumber(positional[0]);
        if (!number || *number < 1 || *number > list.count())
            return refuse(noSuchEvent(positional[0], list.count()));
        const EventEntry removed = list[*number];
        const EventWrite written = events.removeEvent(list, *number);
        if (written.outcome == EventWrite::ChangedMeanwhile)
            return refuse(
                EventsProgram::tr("The list was changed by another program meanwhile, so event "
                                  "%1 was not removed. Nothing was written.")
                    .arg(*number));
        if (!written)
            return storeFault();
        m_out += EventsProgram::tr("Removed event %1: %2\n")
                     .arg(*number)
                     .arg(eventLine(removed))
                     .toUtf8();
        return kCommandDone;
    }

    int importFile(const QStringList &arguments)
    {
        QCommandLineParser parser;
        parser.addOptions({ QCommandLineOption(QStringLiteral("all")),
            valueOption("select", "LIST"), QCommandLineOption(QStringLiteral("json")) });
        if (const std::optional<int> answered = readArguments(parser, arguments))
            return *answered;
        const std::optional<ImportRequest> request = importRequest(parser);
        return request ? importEvents(*request) : kCommandUsage;
    }

    // Reads the file, and prints what it holds, lists its events or stores those chosen.
    int importEvents(const ImportRequest &request)
    {
        const QDateTime now = m_clock.now();
        const ImportReading reading = readImportFile(request.file, now);
        if (request.action == ImportAction::Json)
            return printReading(reading);
        if (reading.failed())
            return refuse(terminalSafe(reading.error));
        reportLeftOut(reading.leftOut);
        if (reading.events.isEmpty())
            return reportNoEvents(request.file);

        EventStore events(m_store);
        EventList list = events.loadList(blankName());
        const ImportPlan plan
            = planImport(reading.events, list, m_locale, now, QStringLiteral("d"));
        if (request.action == ImportAction::List) {
            listChoices(plan);
            return kCommandDone;
        }
        const std::optional<QList<EventTexts>> chosen = chosenEvents(plan, request);
        if (!chosen)
            return refuse(
                EventsProgram::tr("\"%1\" does not select events 1 to %2, as 1,3-5 would.")
                    .arg(terminalSafe(shownText(request.selection, 40)))
                    .arg(plan.choices.size()));
        return storeChosen(events, list, *chosen, plan.room);
    }

    // What the file holds as JSON, for the setup window, which leaves the reading to this
    // program.
    int printReading(const ImportReading &reading)
    {
        m_out += importReadingJson(reading);
        return reading.failed() ? kCommandRefused : kCommandDone;
    }

    // Each event of the file that cannot be imported, on standard error: the listing and
    // what was stored stay on standard output as they are.
    void reportLeftOut(const QList<LeftOutEvent> &leftOut)
    {
        for (const LeftOutEvent &event : leftOut) {
            //: %1 is the name of an event of a calendar or an address book, %2 why it
            //: cannot be imported.
            m_err += EventsProgram::tr("Left out \"%1\": %2")
                         .arg(terminalSafe(shownText(event.name)), terminalSafe(event.reason))
                         .toUtf8()
                + '\n';
        }
    }

    int reportNoEvents(const QString &file)
    {
        m_out += terminalSafe(EventsProgram::tr("%1 holds no events, birthdays or anniversaries "
                                                "to import.")
                                  .arg(QFileInfo(file).fileName()))
                     .toUtf8()
            + '\n';
        return kCommandDone;
    }

    // The events an import stores: with --all those the list does not hold yet, with --select
    // those numbered; nothing for a selection that does not number the file's events.
    static std::optional<QList<EventTexts>> chosenEvents(
        const ImportPlan &plan, const ImportRequest &request)
    {
        QList<EventTexts> chosen;
        if (request.action == ImportAction::All) {
            for (const ImportChoice &choice : plan.choices) {
                if (!choice.alreadyStored)
                    chosen.append(choice.texts);
            }
            return chosen;
        }
        const std::optional<QList<int>> numbers
            = selectedNumbers(request.selection, int(plan.choices.size()));
        if (!numbers)
            return std::nullopt;
        for (const int number : *numbers)
            chosen.append(plan.choices[number - 1].texts);
        return chosen;
    }

    // Stores the chosen events after the list's in one write, or none when they do not fit
    // in the `room` left, and tells which.
    int storeChosen(EventStore &events, EventList &list, const QList<EventTexts> &chosen, int room)
    {
        if (chosen.isEmpty()) {
            m_out
                += EventsProgram::tr("Nothing to import: the list holds every event of the file.\n")
                       .toUtf8();
            return kCommandDone;
        }
        const EventWrite written = events.appendEvents(list, chosen);
        if (written.outcome == EventWrite::NoRoom)
            return refuse(EventsProgram::tr("Chosen: %n. Places left in the list: %1. Nothing was "
                                            "imported.",
                nullptr, int(chosen.size()))
                              .arg(room));
        if (!written)
            return storeFault();
        reportAdded(chosen, written.firstNumber);
        if (std::any_of(chosen.cbegin(), chosen.cend(),
                [](const EventTexts &texts) { return texts.remindMinutes.has_value(); }))
            startAgent();
        return kCommandDone;
    }

    // A reminder stored is served by the agent from now on, not from the next log-on; one that
    // cannot start goes untold, as it starts at log-on too.
    void startAgent() { startReminderAgent(m_processes); }

    // "Added event 4: ..." for each event stored, the first as `firstNumber`.
    void reportAdded(const QList<EventTexts> &added, int firstNumber)
    {
        for (qsizetype i = 0; i < added.size(); ++i) {
            const EventTexts &texts = added[i];
            const EventEntry entry { texts.name, texts.dateText, texts.code, texts.remindMinutes };
            m_out += EventsProgram::tr("Added event %1: %2\n")
                         .arg(firstNumber + int(i))
                         .arg(eventLine(entry))
                         .toUtf8();
        }
    }

    // The file's events, numbered for --select; those the list holds already are marked.
    void listChoices(const ImportPlan &plan)
    {
        for (qsizetype i = 0; i < plan.choices.size(); ++i) {
            const ImportChoice &choice = plan.choices[i];
            const EventEntry entry { choice.texts.name, choice.texts.dateText, choice.texts.code,
                choice.texts.remindMinutes };
            QString line = QString::number(i + 1) + QStringLiteral(". ") + eventLine(entry);
            if (choice.alreadyStored)
                line += QStringLiteral(" - ") + EventsProgram::tr("already in the list");
            else if (choice.event.ruleNotKept)
                line += QStringLiteral(" - ")
                    + EventsProgram::tr("next time only: its repeat cannot be kept");
            m_out += line.toUtf8() + '\n';
        }
        m_out
            += EventsProgram::tr("Places left in the list: %n. Import with --all, or with --select "
                                 "and the numbers above.\n",
                nullptr, plan.room)
                   .toUtf8();
    }

    // "1,3-5" as 1, 3, 4, 5: each number once, in the file's order; nothing when a part is
    // not a number or range within 1 to `count`.
    static std::optional<QList<int>> selectedNumbers(const QString &selection, int count)
    {
        QList<bool> selected(count + 1, false);
        for (const QString &part : selection.split(u',')) {
            const qsizetype dash = part.indexOf(u'-');
            const std::optional<int> first = plainNumber(dash < 0 ? part : part.left(dash));
            const std::optional<int> last = dash < 0 ? first : plainNumber(part.sliced(dash + 1));
            if (!first || !last || *first < 1 || *last > count || *first > *last)
                return std::nullopt;
            for (int number = *first; number <= *last; ++number)
                selected[number] = true;
        }
        QList<int> numbers;
        for (int number = 1; number <= count; ++number) {
            if (selected[number])
                numbers.append(number);
        }
        return numbers;
    }

    static QString noSuchEvent(const QString &given, int count)
    {
        const QString shown = terminalSafe(shownText(given, 20));
        if (count == 0)
            return EventsProgram::tr("There is no event %1: the list is empty.").arg(shown);
        if (count == 1)
            return EventsProgram::tr("There is no event %1: the list holds event 1 only.")
                .arg(shown);
        return EventsProgram::tr("There is no event %1: the events are numbered 1 to %2.")
            .arg(shown, QString::number(count));
    }

    // Reads a command's arguments with `parser`, which holds the command's own options, and
    // answers --help (-h) and --version, which every command takes; "-unit" is read as
    // "--unit", and "--" ends the options. The exit status when the arguments are answered
    // here or cannot be read; nothing when the command goes on.
    std::optional<int> readArguments(QCommandLineParser &parser, const QStringList &arguments)
    {
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOptions(
            { QCommandLineOption(QStringList { QStringLiteral("h"), QStringLiteral("help") }),
                QCommandLineOption(QStringLiteral("version")) });
        if (!parser.parse(QStringList { QString::fromLatin1(kProgram) } + arguments))
            return usageError(terminalSafe(parser.errorText()));
        if (parser.isSet(QStringLiteral("help"))) {
            m_out += usage().toUtf8();
            return kCommandDone;
        }
        if (parser.isSet(QStringLiteral("version"))) {
            m_out += versionText(QString::fromLatin1(kProgram)).toUtf8();
            return kCommandDone;
        }
        return std::nullopt;
    }

    // The name, the date and the options of an add; nothing, the usage error told, for a
    // value an option cannot take, or arguments other than a name and a date.
    std::optional<AddRequest> addRequest(const QCommandLineParser &parser)
    {
        const QString unit = parser.value(QStringLiteral("unit"));
        const QString repeats = parser.value(QStringLiteral("repeats"));
        const QString remind = parser.value(QStringLiteral("remind"));
        const std::optional<Repeat> repeat = repeatFromKeyword(repeats);
        const std::optional<int> minutes = plainNumber(remind);
        if (unit.size() != 1 || !isUnitLetter(unit.front()))
            return valueNotTaken("--unit", unit);
        if (!repeat)
            return valueNotTaken("--repeats", repeats);
        if (parser.isSet(QStringLiteral("remind"))
            && !(minutes && *minutes <= kLongestReminderLead))
            return valueNotTaken("--remind", remind);
        const QStringList positional = parser.positionalArguments();
        if (positional.size() != 2) {
            usageError(EventsProgram::tr("add takes a name and a date"));
            return std::nullopt;
        }
        return AddRequest { positional[0], positional[1], unit, *repeat,
            parser.isSet(QStringLiteral("remind")) ? minutes : std::nullopt };
    }

    std::nullopt_t valueNotTaken(const char *option, const QString &value)
    {
        usageError(EventsProgram::tr("%1 cannot be \"%2\"")
                       .arg(QString::fromLatin1(option), terminalSafe(value)));
        return std::nullopt;
    }

    // The file and what is done with its events; nothing, the usage error told, for other
    // than one file, or for options that each choose something else.
    std::optional<ImportRequest> importRequest(const QCommandLineParser &parser)
    {
        const QList<std::pair<QString, ImportAction>> actions = {
            { QStringLiteral("all"), ImportAction::All },
            { QStringLiteral("select"), ImportAction::Select },
            { QStringLiteral("json"), ImportAction::Json },
        };
        ImportRequest request;
        QStringList given;
        for (const auto &[option, action] : actions) {
            if (parser.isSet(option)) {
                given.append(QStringLiteral("--") + option);
                request.action = action;
            }
        }
        if (given.size() > 1) {
            usageError(
                EventsProgram::tr("%1 and %2 cannot be given together").arg(given[0], given[1]));
            return std::nullopt;
        }
        const QStringList positional = parser.positionalArguments();
        if (positional.size() != 1) {
            usageError(
                EventsProgram::tr("import takes one file, and --all, --select LIST or --json"));
            return std::nullopt;
        }
        request.file = positional.first();
        request.selection = parser.value(QStringLiteral("select"));
        return request;
    }

    int usageError(const QString &why)
    {
        if (!why.isEmpty())
            m_err += QByteArray(kProgram) + ": " + why.toUtf8() + '\n';
        m_err += usage().toUtf8();
        return kCommandUsage;
    }

    int refuse(const QString &why)
    {
        m_err += QByteArray(kProgram) + ": " + why.toUtf8() + '\n';
        return kCommandRefused;
    }

    int storeFault()
    {
        m_err += QByteArray(kProgram) + ": "
            + EventsProgram::tr("Nothing was changed: Kelvara 2 cannot write its settings file.")
                  .toUtf8()
            + '\n';
        return kCommandStoreFault;
    }

    SettingsStore &m_store;
    const Clock &m_clock;
    const UserLocale &m_locale;
    ProcessStarter &m_processes;
    QByteArray &m_out;
    QByteArray &m_err;
};

} // namespace

int runEventCommand(const QStringList &arguments, SettingsStore &store, const Clock &clock,
    const UserLocale &locale, ProcessStarter &processes, QByteArray &out, QByteArray &err)
{
    return EventCommand(store, clock, locale, processes, out, err).run(arguments);
}
