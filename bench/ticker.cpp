// SPDX-License-Identifier: MIT
// The floor for the countdown screen's ticks: one maximised window with one 48-point label
// that a QTimer at the given interval sets to the seconds left until a fixed moment. As
// the countdown screen, it sets the text only when the second has changed.
//
//   ticker MILLISECONDS
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int interval = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    const qint64 target = QDateTime(QDate(2040, 1, 1), QTime(0, 0)).toSecsSinceEpoch();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Ticking label"));
    QLabel label(QStringLiteral("Please wait..."), &window);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(48);
    label.setFont(font);
    label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label.setGeometry(0, 48, 1920, 153);
    window.showMaximized();

    qint64 shown = -1;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        if (now == shown)
            return;
        shown = now;
        label.setText(QString::number(target - now));
    });
    timer.start(interval);
    return QApplication::exec();
}
