// SPDX-License-Identifier: MIT
// The floor for the setup window: the least a Qt Widgets program does to show what the setup
// window shows. Its window has the setup window's size, place and title, a window icon drawn
// at the sizes the program's icon offers, the two frames with the list, the labels, the six
// buttons and the slider at the setup window's places and sizes (measured from a running
// setup window at the benchmark's font), the list filled from the same keys of the same
// settings file with QSettings and the slider set to the stored time, before the window is
// first drawn. It runs until it is ended. The phases are functions of their own, so that a
// profile can set them beside the setup window's; fillList is the one that puts the content
// in.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QStandardPaths>

#include <algorithm>

namespace {

QString key(const char *name, int index)
{
    return QLatin1String(name) + QString::number(index);
}

QString text(const char *source)
{
    return QCoreApplication::translate("SetupFloor", source);
}

struct Stored
{
    QStringList lines;
    int showFor = 7;
};

[[gnu::noinline]] Stored readSettings()
{
    QSettings settings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/TorvikApps.conf"),
        QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Kelvara v2"));
    Stored stored;
    stored.showFor = std::clamp(settings.value(QStringLiteral("ShowFor"), 7).toInt(), 1, 30);
    const int count = std::min(settings.value(QStringLiteral("Number")).toInt(), 50);
    for (int i = 1; i <= count; ++i) {
        stored.lines.append(settings.value(key("E", i)).toString() + QStringLiteral(" @ ")
            + settings.value(key("Date", i)).toString() + QStringLiteral(" (")
            + settings.value(key("CDT", i)).toString() + u')');
    }
    return stored;
}

// A calendar leaf with a tick, as plain as a program's own icon drawn at run time can be.
QPixmap drawnIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = size / 16.0;
    const QRectF leaf(1.5 * unit, 2.5 * unit, 13 * unit, 12 * unit);
    painter.setPen(QPen(Qt::darkGray, unit / 2));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(leaf, 2 * unit, 2 * unit);
    QPainterPath header;
    header.addRoundedRect(leaf, 2 * unit, 2 * unit);
    QPainterPath upperPart;
    upperPart.addRect(leaf.adjusted(0, 0, 0, -8.5 * unit));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::red);
    painter.drawPath(header.intersected(upperPart));
    painter.setBrush(Qt::darkGray);
    for (const qreal left : { 4.0, 10.5 })
        painter.drawRoundedRect(QRectF(left * unit, unit, 1.5 * unit, 3 * unit), unit, unit);
    painter.setPen(QPen(Qt::darkGreen, 1.5 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF({ QPointF(4.5 * unit, 10 * unit), QPointF(7 * unit, 12.5 * unit),
        QPointF(11.5 * unit, 7.5 * unit) }));
    return pixmap;
}

QIcon windowIcon()
{
    QIcon icon;
    for (const int size : { 16, 32, 48 })
        icon.addPixmap(drawnIcon(size));
    return icon;
}

struct Window
{
    QWidget window;
    QListWidget *list = nullptr;
    QSlider *slider = nullptr;
    QLabel *showFor = nullptr;
};

QPushButton *addButton(QWidget *window, const char *caption, const QRect &place)
{
    auto *button = new QPushButton(text(caption), window);
    button->setGeometry(place);
    return button;
}

// Places and sizes in pixels, those of the setup window at the benchmark's font.
[[gnu::noinline]] Window *buildWindow()
{
    auto *built = new Window;
    QWidget *window = &built->window;
    window->setWindowTitle(QStringLiteral("Kelvara 2"));
    window->setWindowIcon(windowIcon());
    window->setFixedSize(406, 263);
    window->move(134, 163);

    auto *events = new QGroupBox(text("Current Events"), window);
    events->setGeometry(8, 8, 297, 145);
    built->list = new QListWidget(events);
    built->list->setUniformItemSizes(true);
    built->list->setGeometry(8, 17, 281, 120);

    auto *options = new QGroupBox(text("Options"), window);
    options->setGeometry(8, 160, 297, 97);
    auto *caption = new QLabel(text("Display box for:"), options);
    caption->setGeometry(8, 17, 94, 16);
    built->slider = new QSlider(Qt::Horizontal, options);
    built->slider->setGeometry(8, 32, 281, 33);
    built->slider->setRange(1, 30);
    built->slider->setPageStep(5);
    built->slider->setTickInterval(1);
    built->slider->setTickPosition(QSlider::TicksBelow);
    caption->setBuddy(built->slider);
    built->showFor = new QLabel(options);
    built->showFor->setGeometry(16, 72, 265, 17);
    built->showFor->setAlignment(Qt::AlignCenter);

    addButton(window, "&Add", QRect(312, 16, 89, 25));
    addButton(window, "&Remove", QRect(312, 48, 89, 25));
    addButton(window, "Edit", QRect(312, 80, 89, 25));
    addButton(window, "&Done", QRect(312, 112, 89, 25))->setDefault(true);
    addButton(window, "&Import...", QRect(312, 144, 89, 25));
    addButton(window, "?", QRect(384, 232, 17, 25));
    return built;
}

[[gnu::noinline]] void fillList(Window *built)
{
    const Stored stored = readSettings();
    built->list->addItems(stored.lines);
    built->slider->setValue(stored.showFor);
    built->showFor->setText(
        QCoreApplication::translate("SetupFloor", "%n seconds.", nullptr, stored.showFor));
}

[[gnu::noinline]] void loadWindow(Window *built)
{
    fillList(built);
    built->window.show();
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
