// SPDX-License-Identifier: MIT
#include "list/listing.h"
#include "model/eventstore.h"
#include "platform/core/clock.h"
#include "platform/core/settingsstore.h"
#include "platform/core/userlocale.h"
#include "text/producttext.h"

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
    const int status = runListing(
        arguments, events.loadList(noEntryName()), SystemClock(), UserLocale(), out, err);
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    std::fwrite(err.constData(), 1, size_t(err.size()), stderr);
    return status;
}
