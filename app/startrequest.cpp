// SPDX-License-Identifier: MIT
#include "app/startrequest.h"

#include "platform/core/asciinumber.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <algorithm>
#include <limits>

namespace {

// Turns the arguments into a face and perhaps an event, in two steps. The joined text is first
// tried as a plain face; only when that gives the popup and some argument starts with --event- are
// the options parsed. Whatever the parsing refuses ends as the popup, without an event.
const QString kUidOption = QStringLiteral("event-uid");
const QString kNumberOption = QStringLiteral("event-number");
const QString kNameOption = QStringLiteral("event-name");

bool namesAnEvent(const QStringList &arguments)
{
    return std::any_of(arguments.cbegin(), arguments.cend(),
        [](const QString &argument) { return argument.startsWith(u"--event-"); });
}

std::optional<EventReference> eventOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOptions({ { kUidOption, QString(), QStringLiteral("uid") },
        { kNumberOption, QString(), QStringLiteral("number") },
        { kNameOption, QString(), QStringLiteral("name") } });
    // The program's name first, as the parser expects.
    if (!parser.parse(QStringList { QStringLiteral("kelvara2") } + arguments))
        return std::nullopt;
    // Options may stand on either side: "--event-number=3 /c" leaves "/c" as the one positional
    // argument.
    const QStringList face = parser.positionalArguments();
    if (face.size() != 1 || startModeFromArguments(face.constFirst()) != StartMode::FullScreen)
        return std::nullopt;
    // Each option at most once: two would leave it unclear which event is meant.
    for (const QString &option : { kUidOption, kNumberOption, kNameOption }) {
        // value() alone would quietly take the last of several.
        if (parser.values(option).size() > 1)
            return std::nullopt;
    }
    EventReference event;
    event.uid = parser.value(kUidOption);
    event.name = parser.value(kNameOption);
    // Without the option the number keeps its default, while uid and name become empty strings.
    if (parser.isSet(kNumberOption)) {
        // A number past the list's end is read, and names no event.
        const std::optional<qint64> number = asciiNumber(
            parser.value(kNumberOption), std::numeric_limits<int>::max(), MinusSign::Refused);
        // Numbers count from 1, so 0 refuses the whole request.
        if (!number || *number < 1)
            return std::nullopt;
        event.number = int(*number);
    }
    return event;
}

} // namespace

StartRequest startRequestFromArguments(const QStringList &arguments)
{
    // "/c" alone is settled here and carries no event; "/c --event-number=3" matches no face as a
    // whole, comes out as Popup and is parsed below.
    const StartMode mode = startModeFromArguments(arguments.join(u' '));
    if (mode != StartMode::Popup || !namesAnEvent(arguments))
        return { mode, std::nullopt };
    const std::optional<EventReference> event = eventOptions(arguments);
    if (!event)
        return { StartMode::Popup, std::nullopt };
    return { StartMode::FullScreen, event };
}
