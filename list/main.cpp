#include "list/listing.h"
#include "model/eventstore.h"
#include "platform/clock.h"
#include "platform/settingsstore.h"
#include "platform/userlocale.h"

#include <QCoreApplication>

#include <cstdio>

// Prints the popup's lines in a terminal; needs no display.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();

    IniSettingsStore store;
    EventStore events(store);
    QByteArray out, err;
    const int status = RunListing(arguments, events.LoadList(QStringLiteral(" - No entry - ")),
        SystemClock(), UserLocale(), out, err);
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    std::fwrite(err.constData(), 1, size_t(err.size()), stderr);
    return status;
}
