// SPDX-License-Identifier: MIT
// The floor for the popup: the least a Qt Widgets program does to show the same list.
// It reads the events with QSettings, fills a QListWidget, shows it at the bottom-right
// of the screen and ends after a second.
#include <QApplication>
#include <QListWidget>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QSettings settings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/TorvikApps.conf"),
        QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Kelvara v2"));
    QListWidget list;
    const int count = settings.value(QStringLiteral("Number")).toInt();
    for (int i = 1; i <= count; ++i)
        list.addItem(settings.value(QStringLiteral("E%1").arg(i)).toString() + QStringLiteral(" @ ")
            + settings.value(QStringLiteral("Date%1").arg(i)).toString());
    list.resize(352, 166);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    list.move(screen.right() - 372, screen.bottom() - 216);
    list.show();
    QTimer::singleShot(1000, &app, &QApplication::quit);
    return QApplication::exec();
}
