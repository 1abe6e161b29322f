// SPDX-License-Identifier: MIT
// A settings file of arbitrary bytes: loading its events and working out every countdown
// and popup line never crashes.
#include "model/countdown.h"
#include "model/eventstore.h"
#include "platform/core/clock.h"
#include "platform/core/settingsstore.h"
#include "platform/core/userlocale.h"
#include "text/popuplines.h"
#include "text/producttext.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

class FixedClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime(QDate(2026, 12, 22), QTime(14, 5, 9)); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    static int run = 0;
    // A new folder each run: QSettings keeps recently read files in a cache of its own.
    const QString runFolder = folder.filePath(QString::number(++run));
    QDir().mkpath(runFolder);
    {
        QFile file(runFolder + u'/' + EventStore::application() + QStringLiteral(".conf"));
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }

    static const FixedClock clock;
    static const UserLocale locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    IniSettingsStore settings(runFolder);
    EventStore store(settings);
    (void)showForMilliseconds(store.readShowFor(QStringLiteral("5")), 5);
    const EventList events = store.loadList(noEntryName());
    for (int i = 1; i <= events.count(); ++i)
        (void)popupLine(events[i].name, computeCountdown(events[i], clock, locale),
            locale.thousandsSeparator());
    QDir(runFolder).removeRecursively();
    return 0;
}
