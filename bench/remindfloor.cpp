// SPDX-License-Identifier: MIT
// The reminder agent's floor: a bare Qt Core and Qt D-Bus program that takes a name on the
// session bus and waits, as the agent does between reminders.
#include <QCoreApplication>
#include <QDBusConnection>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (!QDBusConnection::sessionBus().registerService(
            QStringLiteral("org.torvikapps.Kelvara2.BenchFloor"))) {
        std::fputs("remindfloor: no session bus, or the name is taken\n", stderr);
        return 1;
    }
    return QCoreApplication::exec();
}
