// SPDX-License-Identifier: MIT
// The floor for the popup: the least a Qt Widgets program does to show what the popup shows.
// It reads the keys the popup reads from the same settings file with QSettings, and shows
// the lines it is given (the popup's own, as kelvara2-list prints them, so that both draw
// the same text) in a list of uniform item sizes inside a frame captioned as the popup's,
// with the popup's two buttons below it, in a frameless window of the popup's size at the
// popup's place, every control at the popup's place, until it is ended. The list is filled before
// the window is first drawn. The phases are functions of their own, so that a profile can set them
// beside the popup's; fillList is the one that puts the content in.
//
//   floor LINE...
#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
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

struct Window
{
    QWidget window { nullptr, Qt::Tool | Qt::FramelessWindowHint };
    QListWidget *list;
};

// Places and sizes in pixels, those of the popup.
[[gnu::noinline]] Window *buildWindow()
{
    auto *built = new Window;
    QWidget *window = &built->window;
    window->setFixedSize(kPopupSize);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window->move(screen.bottomRight() + QPoint(1, 1) - kFromCorner
        - QPoint(kPopupSize.width(), kPopupSize.height()));
    auto *frame = new QGroupBox(QStringLiteral("Upcoming Events"), window);
    frame->setGeometry(8, 8, 337, 121);
    built->list = new QListWidget(frame);
    built->list->setUniformItemSizes(true);
    built->list->setGeometry(8, 16, 321, 97);
    (new QPushButton(QStringLiteral("&Hold and Update"), window))->setGeometry(168, 136, 97, 25);
    auto *close = new QPushButton(QStringLiteral("&Close Now"), window);
    close->setGeometry(272, 136, 73, 25);
    close->setDefault(true);
    return built;
}

[[gnu::noinline]] void fillList(QListWidget *list, const QStringList &lines)
{
    if (readEvents() > 0)
        list->addItems(lines);
}

[[gnu::noinline]] void loadWindow(Window *built, const QStringList &lines)
{
    fillList(built->list, lines);
    built->window.show();
}

} // namespace

int main(int argc, char *argv[])
{
    // The popup takes no typed text and loads no input method; nor does its floor.
    qputenv("QT_IM_MODULE", "none");
    QApplication app(argc, argv);
    QStringList lines = QCoreApplication::arguments();
    lines.removeFirst();
    Window *built = buildWindow();
    loadWindow(built, lines);
    const int status = QApplication::exec();
    delete built;
    return status;
}
