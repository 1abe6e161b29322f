/*
 * Shows the upcoming events in a corner of the screen for a short time, then ends the program.
 * Form_Load places the window, leaves at once if nothing is stored, and otherwise starts the
 * timer, fills the list and shows it. One timer has two uses, told apart by whether Command2 is
 * enabled: at first its timeout ends the program, and after Command2 is clicked it redraws the
 * list at intervals. Closing by button or by window manager ends in the same call.
 */
#include "startup/form3.h"

#include "platform/controls.h"
#include "platform/programend.h"
#include "platform/styleimages.h"
#include "platform/twips.h"
#include "platform/windowsystem.h"
#include "startup/popupline.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

const QString kNoEntry = QStringLiteral(" - No entry - ");
constexpr int kDefaultShowFor = 5;
constexpr int kHeldRefreshMsecs = 5000;

} // namespace

// Measures back from the bottom right corner. If the two margins come to 20 and 50 pixels, a 352
// by 166 window on a 1920 by 1080 screen at 0, 0 goes to 1548, 864.
QPoint PopupPlace(const QRect &screen, const QSize &window)
{
    return { screen.x() + screen.width() - window.width() - twips(300),
        screen.y() + screen.height() - window.height() - twips(750) };
}

Form3::Form3(const Services &services, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_services(services)
    , m_store(services.store)
    , Frame1(control<QGroupBox>(
          this, "Frame1", twipsRect(120, 120, 5055, 1815), QStringLiteral("Upcoming Events")))
    , lstEvents(control<QListWidget>(Frame1, "lstEvents", twipsRect(120, 240, 4815, 1455)))
    , Command2(control<QPushButton>(
          this, "Command2", twipsRect(2520, 2040, 1455, 375), QStringLiteral("&Hold and Update")))
    , Command1(control<QPushButton>(
          this, "Command1", twipsRect(4080, 2040, 1095, 375), QStringLiteral("&Close Now")))
    , Timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("Form3"));
    registerStyleImageReader();
    setFixedSize(twips(5280), twips(2490));

    lstEvents->setUniformItemSizes(true);
    Command1->setDefault(true);
    fitCaptions(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form3::Command2_Click);
    connect(Timer1, &QTimer::timeout, this, &Form3::Timer1_Timer);
}

void Form3::Form_Load()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    move(PopupPlace(screen ? screen->geometry() : QRect(), size()));

    // Checked before the timer starts and before show(), so that with no events no window appears.
    if (m_store.ReadCount() == 0) {
        m_services.programEnd.endProgram();
        return;
    }

    // Started before the list is loaded, so the time spent loading counts towards the time shown.
    Timer1->start(ShowForMilliseconds(
        m_store.ReadShowFor(QString::number(kDefaultShowFor)), kDefaultShowFor));
    m_events = m_store.LoadList(kNoEntry);
    fillList();
    letPendingEventsRun();
    letPendingEventsRun();
    show();
}

void Form3::fillList()
{
    lstEvents->clear();
    lstEvents->addItems(PopupLines(m_events, m_services.clock, m_services.locale));
}

void Form3::Timer1_Timer()
{
    if (Command2->isEnabled()) {
        m_services.programEnd.endProgram();
        return;
    }
    // The events stay as Form_Load read them; only the countdowns are worked out again from the
    // clock.
    fillList();
    letPendingEventsRun();
}

// Disabling the button is what tells Timer1_Timer to refresh instead of ending the program; hiding
// it alone would not. Changing the interval restarts the running timer, so the first refresh comes
// 5000 ms after the click.
void Form3::Command2_Click()
{
    Command2->setEnabled(false);
    Command2->hide();
    Command1->setText(QStringLiteral("&Close"));
    Timer1->setInterval(kHeldRefreshMsecs);
}

void Form3::Command1_Click()
{
    m_services.programEnd.endProgram();
}

void Form3::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // The thin single border of a window without a title bar.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Shadow));
    // The outline is drawn one pixel beyond the rectangle's width and height, so without the -1
    // the right and bottom edges would fall outside the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Form3::closeEvent(QCloseEvent *event)
{
    // Closed by the window manager (Alt+F4, say): as Close, rather than a process left
    // running without a window.
    event->ignore();
    Command1_Click();
}

void Form3::reject()
{
    // Escape does nothing: the popup has no cancel button.
}
