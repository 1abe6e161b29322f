// SPDX-License-Identifier: MIT
// The floor for the setup window: a bare window of the setup window's size with a list,
// four buttons and a slider at the setup window's places, the list filled from the same
// keys of the same settings file with QSettings, until it is ended. The phases are
// functions of their own, so that a profile can set them beside the setup window's.
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QStandardPaths>

namespace {

QString key(const char *name, int index)
{
    return QLatin1String(name) + QString::number(index);
}

[[gnu::noinline]] QStringList readLines()
{
    QSettings settings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/TorvikApps.conf"),
        QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Kelvara v2"));
    const int count = std::min(settings.value(QStringLiteral("Number")).toInt(), 50);
    settings.value(QStringLiteral("ShowFor"));
    QStringList lines;
    for (int i = 1; i <= count; ++i) {
        lines.append(settings.value(key("E", i)).toString() + QStringLiteral(" @ ")
            + settings.value(key("Date", i)).toString() + QStringLiteral(" (")
            + settings.value(key("CDT", i)).toString() + u')');
    }
    return lines;
}

struct Window
{
    QWidget window;
    QListWidget *list;
};

// Places and sizes in pixels, those of the setup window.
[[gnu::noinline]] Window *buildWindow()
{
    auto *built = new Window;
    QWidget *window = &built->window;
    window->setWindowTitle(QStringLiteral("Kelvara 2"));
    window->setFixedSize(406, 263);
    window->move(134, 163);
    built->list = new QListWidget(window);
    built->list->setUniformItemSizes(true);
    built->list->setGeometry(16, 24, 281, 121);
    int y = 16;
    for (const char *caption : { "&Add", "&Remove", "Edit", "&Done" }) {
        auto *button = new QPushButton(QLatin1String(caption), window);
        button->setGeometry(312, y, 89, 25);
        y += 32;
    }
    auto *slider = new QSlider(Qt::Horizontal, window);
    slider->setGeometry(16, 192, 281, 33);
    slider->setRange(1, 30);
    slider->setTickInterval(1);
    slider->setTickPosition(QSlider::TicksBelow);
    return built;
}

[[gnu::noinline]] void loadWindow(Window *built)
{
    built->window.show();
    built->list->addItems(readLines());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Window *built = buildWindow();
    loadWindow(built);
    const int status = QApplication::exec();
    delete built;
    return status;
}
