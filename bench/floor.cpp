// SPDX-License-Identifier: MIT
// The floor for the popup: the least a Qt Widgets program does to show the popup's lines.
// It reads the keys the popup reads from the same settings file with QSettings, and shows
// the lines it is given (the popup's own, as kelvara2-list prints them, so that both draw
// the same text) in a list of uniform item sizes, in a window of the popup's size at the
// popup's place, until it is ended. The list is filled before the window is first drawn. The
// phases are functions of their own, so that a profile can set them beside the popup's;
// fillList is the one that puts the content in.
//
//   floor LINE...
#include <QApplication>
#include <QListWidget>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

namespace {

// The popup's size and its distance from the bottom-right corner, in pixels.
constexpr QSize kPopupSize(352, 166);
constexpr QPoint kFromCorner(20, 50);

QString key(const char *name, int index)
{
    return QLatin1String(name) + QString::number(index);
}

// What the popup reads: the count, the time it stays, and each event's three keys.
[[gnu::noinline]] int readEvents()
{
    QSettings settings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/TorvikApps.conf"),
        QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Kelvara v2"));
    const int count = std::min(settings.value(QStringLiteral("Number")).toInt(), 50);
    int read = settings.value(QStringLiteral("ShowFor")).toString().size();
    for (int i = 1; i <= count; ++i) {
        for (const char *name : { "E", "Date", "CDT" })
            read += settings.value(key(name, i)).toString().size();
    }
    return read;
}

[[gnu::noinline]] QListWidget *buildWindow()
{
    auto *list = new QListWidget;
    list->setUniformItemSizes(true);
    list->resize(kPopupSize);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    list->move(screen.bottomRight() + QPoint(1, 1) - kFromCorner
        - QPoint(kPopupSize.width(), kPopupSize.height()));
    return list;
}

[[gnu::noinline]] void fillList(QListWidget *list, const QStringList &lines)
{
    if (readEvents() > 0)
        list->addItems(lines);
}

[[gnu::noinline]] void loadWindow(QListWidget *list, const QStringList &lines)
{
    fillList(list, lines);
    list->show();
}

} // namespace

int main(int argc, char *argv[])
{
    // The popup takes no typed text and loads no input method; nor does its floor.
    qputenv("QT_IM_MODULE", "none");
    QApplication app(argc, argv);
    QStringList lines = QCoreApplication::arguments();
    lines.removeFirst();
    QListWidget *list = buildWindow();
    loadWindow(list, lines);
    const int status = QApplication::exec();
    delete list;
    return status;
}
