// SPDX-License-Identifier: MIT
#include "popup/popupwindow.h"

#include "model/remindersahead.h"
#include "platform/core/clock.h"
#include "platform/core/programend.h"
#include "platform/core/reminderagentstart.h"
#include "platform/widgets/captionfit.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/eventpump.h"
#include "platform/widgets/readablestyle.h"
#include "platform/widgets/taskbar.h"
#include "platform/widgets/twips.h"
#include "text/placeholdernames.h"
#include "text/popuplines.h"
#include "text/productname.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kDefaultShowFor = 5;
constexpr int kHeldRefreshMsecs = 5000;

} // namespace

QString longestDesignedLine()
{
    // An event without a name, ten years away, counted in seconds.
    return popupLine(noEntryName(), CountdownValue { -315'360'000, CountdownUnit::Seconds },
        QStringLiteral(","));
}

QPoint popupPlace(const QRect &screen, const QRect &workArea, const QSize &window)
{
    const int left = screen.x() + screen.width() - window.width() - twips(300);
    const int top = screen.y() + screen.height() - window.height() - twips(750);
    if (workArea.isEmpty())
        return { left, top };
    return { std::min(left, workArea.x() + workArea.width() - window.width()),
        std::min(top, workArea.y() + workArea.height() - window.height()) };
}

PopupWindow::PopupWindow(const WindowServices &services, ProcessStarter &processes, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_services(services)
    , m_processes(processes)
    , m_store(services.store)
    , m_frame(control<QGroupBox>(
          this, "Frame1", twipsRect(120, 120, 5055, 1815), tr("Upcoming Events")))
    , m_eventList(control<QListWidget>(m_frame, "lstEvents", twipsRect(120, 240, 4815, 1455)))
    , m_holdButton(control<QPushButton>(
          this, "Command2", twipsRect(2520, 2040, 1455, 375), tr("&Hold and Update")))
    , m_closeButton(control<QPushButton>(
          this, "Command1", twipsRect(4080, 2040, 1095, 375), tr("&Close Now")))
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("Form3"));
    setFixedSize(twips(5280), twips(2490));
    keepOutOfTaskBar(this);

    m_eventList->setUniformItemSizes(true);
    // As a list box of the design: a line too long for the list is cut at its edge, and no
    // scroll bar takes the room of a line.
    m_eventList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_eventList->setProperty(kLongestLineProperty, longestDesignedLine());
    m_closeButton->setDefault(true);
    // Frameless, it shows no title; window lists name it by this one.
    setWindowTitle(programName());
    setAccessibleName(tr("Kelvara 2 upcoming events"));
    setAccessibleDescription(tr("Reminder of the stored events and their countdowns"));
    m_eventList->setAccessibleName(tr("Upcoming events"));
    m_eventList->installEventFilter(this);
    fitCaptions(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));

    connect(m_closeButton, &QPushButton::clicked, this, &PopupWindow::closeClicked);
    connect(m_holdButton, &QPushButton::clicked, this, &PopupWindow::holdClicked);
    connect(m_timer, &QTimer::timeout, this, &PopupWindow::timerTicked);
}

void PopupWindow::load()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    move(screen ? popupPlace(screen->geometry(), screen->availableGeometry(), size())
                : popupPlace(QRect(), QRect(), size()));

    if (m_store.readCount() == 0) {
        m_services.programEnd.endProgram();
        return;
    }

    m_timer->start(showForMilliseconds(
        m_store.readShowFor(QString::number(kDefaultShowFor)), kDefaultShowFor));
    m_events = m_store.loadList(noEntryName());
    fillList();
    // Twice on purpose, not a slip: the first round lays out the filled list, which queues
    // more work (its repaint), and the second round runs that.
    letPendingEventsRun();
    letPendingEventsRun();
    show();
    // Once the popup is up: its start never waits for another program's.
    QMetaObject::invokeMethod(
        this, &PopupWindow::startAgentForRemindersAhead, Qt::QueuedConnection);
}

void PopupWindow::startAgentForRemindersAhead()
{
    // A start that fails goes untold, as in the setup window.
    if (anyReminderAhead(m_events, m_services.clock.now(), m_services.locale))
        startReminderAgent(m_processes);
}

void PopupWindow::fillList()
{
    // A screen reader reads the current line, and Down moves on from it: the first line is
    // current from the start, and a refresh keeps the one the user moved to. Current only,
    // never selected, so that no line looks picked.
    const int currentRow = std::max(m_eventList->currentRow(), 0);
    m_eventList->clear();
    m_eventList->addItems(popupLines(m_events, m_services.clock, m_services.locale));
    if (m_eventList->count() > 0) {
        m_eventList->setCurrentRow(
            std::min(currentRow, m_eventList->count() - 1), QItemSelectionModel::NoUpdate);
    }
}

bool PopupWindow::eventFilter(QObject *watched, QEvent *event)
{
    // After the focus change is told, which a queued call follows.
    if (watched == m_eventList && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(this, &PopupWindow::tellCurrentLine, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, event);
}

void PopupWindow::tellCurrentLine()
{
    // Qt tells a screen reader of the current line only when the line changes in a focused
    // list; a list taking the focus is told as a list alone, which a reader speaks without
    // the line it starts on.
    const int row = m_eventList->currentRow();
    if (row < 0 || !m_eventList->hasFocus())
        return;
    QAccessibleEvent event(m_eventList, QAccessible::Focus);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

void PopupWindow::timerTicked()
{
    if (m_holdButton->isEnabled()) {
        m_services.programEnd.endProgram();
        return;
    }
    fillList();
    letPendingEventsRun();
}

void PopupWindow::holdClicked()
{
    m_holdButton->setEnabled(false);
    m_holdButton->hide();
    m_closeButton->setText(tr("&Close"));
    m_timer->setInterval(kHeldRefreshMsecs);
}

void PopupWindow::closeClicked()
{
    m_services.programEnd.endProgram();
}

void PopupWindow::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // The thin single border of a window without a title bar.
    QPainter painter(this);
    painter.setPen(markColour(palette()));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PopupWindow::closeEvent(QCloseEvent *event)
{
    // Closed by the window manager (Alt+F4, say): as Close, rather than a process left
    // running without a window.
    event->ignore();
    closeClicked();
}

void PopupWindow::reject()
{
    // Escape does nothing: the popup has no cancel button.
}
