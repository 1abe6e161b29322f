// SPDX-License-Identifier: MIT
#include "countdown/countdownwindow.h"

#include "countdown/speeddialog.h"
#include "dates/userlocale.h"
#include "platform/core/clock.h"
#include "platform/core/messageboxes.h"
#include "platform/core/programend.h"
#include "platform/widgets/accessiblerole.h"
#include "platform/widgets/captionfit.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/eventpump.h"
#include "platform/widgets/spokennotice.h"
#include "platform/widgets/twips.h"
#include "text/countdowntexts.h"
#include "text/placeholdernames.h"
#include "text/showntext.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QTimer>

namespace {

constexpr int kDefaultInterval = 1000;
// No close box. Window managers that go by the Motif hints (mutter, KWin) refuse to
// maximise or minimise a window that declares no minimise and maximise buttons, and the
// screen needs both, so it declares them.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

// A green check mark in a square of the given side, dark green on a light window and light
// green on a dark one.
QPixmap checkMark(int size, const QPalette &palette)
{
    // Drawn at twice the size, so that it stays sharp on high-density screens.
    QPixmap pixmap(2 * size, 2 * size);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool darkWindow = palette.color(QPalette::Window).lightness() < 128;
    const QColor green = darkWindow ? QColor(0x6f, 0xdc, 0x7c) : QColor(0x2e, 0x8b, 0x3a);
    painter.scale(size / 32.0, size / 32.0);
    painter.setPen(QPen(green, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({ QPointF(6, 17), QPointF(13, 24), QPointF(26, 8) }));
    return pixmap;
}

QLabel *largeLabel(
    QWidget *parent, const char *name, const QRect &geometry, const QString &text, qreal pointSize)
{
    auto *label = control<QLabel>(parent, name, geometry, text);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(pointSize);
    label->setFont(font);
    return label;
}

} // namespace

CountdownWindow::CountdownWindow(const WindowServices &services, QWidget *parent)
    : QWidget(parent, kWindowFlags)
    , m_services(services)
    , m_store(services.store)
    , m_checkMark(control<QLabel>(this, "Image1", twipsRect(0, 0, 480, 480)))
    , m_eventCombo(control<QComboBox>(this, "Combo1", twipsRect(1080, 120, 3855, 315)))
    , m_whatLabel(
          largeLabel(this, "lblWhat", twipsRect(1320, 720, 3975, 2295), tr("Please wait..."), 48))
    , m_numberLabel(
          largeLabel(this, "Label1", twipsRect(1320, 3120, 225, 1935), tr("Initalizing"), 48))
    , m_unitLabel(
          largeLabel(this, "Label3", twipsRect(600, 5160, 4695, 855), tr("Just a sec..."), 36))
    , m_agoLabel(largeLabel(
          this, "lblAgo", twipsRect(720, 6120, 4575, 735), pastLine(QString()).after, 20.25))
    , m_timer(new QTimer(this))
    , m_menu(createMenu())
{
    setObjectName(QStringLiteral("Form4"));
    // To a screen reader, a check mark that opens a menu is a button.
    setAccessibleRole(m_checkMark, QAccessible::Button);
    setWindowTitle(caption());
    setGeometry(QRect(QPoint(), QSize(twips(11715), twips(8190))));
    placeOnScreen(this, 960, 1560);

    m_eventCombo->resize(m_eventCombo->width(), m_eventCombo->sizeHint().height());
    // The mark keeps to the part of its square left of the "Event:" label, which reaches
    // into the square.
    m_checkMark->setPixmap(checkMark(twips(360), palette()));
    m_checkMark->setCursor(Qt::PointingHandCursor);
    // The check mark takes the focus, and Space or Enter on it opens the menu as a click does.
    m_checkMark->setFocusPolicy(Qt::StrongFocus);
    m_checkMark->setAccessibleName(tr("Options"));
    m_checkMark->setAccessibleDescription(tr("Opens the menu of options"));
    auto *label2 = control<QLabel>(this, "Label2", twipsRect(360, 120, 615, 255), tr("Event:"));
    label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label2->setAttribute(Qt::WA_NoMousePropagation); // a click on it is not one on the background
    label2->setBuddy(m_eventCombo);
    m_eventCombo->setAccessibleName(tr("Event"));
    m_eventCombo->view()->setAccessibleName(tr("Events"));
    setTabOrderOf({ m_checkMark, m_eventCombo });
    // The keyboard's ways to a context menu open the options menu.
    for (const QKeySequence &keys :
        { QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10) })
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
            &CountdownWindow::menuKeyPressed);
    m_agoLabel->hide();
    m_timer->setObjectName(QStringLiteral("Timer1"));
    fitCaptions(this);

    for (QLabel *clickable : { m_checkMark, m_whatLabel, m_numberLabel, m_unitLabel, m_agoLabel })
        clickable->installEventFilter(this);
    connect(m_timer, &QTimer::timeout, this, &CountdownWindow::timerTicked);
}

CountdownWindow::~CountdownWindow() = default;

QMenu *CountdownWindow::createMenu()
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("mnuPopUp"));
    auto item = [](QMenu *into, const char *name, const QString &caption) {
        QAction *action = into->addAction(caption);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    auto separator = [](QMenu *into, const char *name) {
        into->addSeparator()->setObjectName(QLatin1String(name));
    };

    QMenu *display = menu->addMenu(tr("Display time remaning"));
    display->setObjectName(QStringLiteral("mnuPDisplay"));
    const std::tuple<const char *, const char *, char16_t> units[] = {
        { "mnuPDDays", QT_TR_NOOP("In Days"), u'd' },
        { "mnuPDHours", QT_TR_NOOP("In Hours"), u'h' },
        { "mnuPDMinutes", QT_TR_NOOP("In Minutes"), u'n' },
        { "mnuPDSeconds", QT_TR_NOOP("In Seconds"), u's' },
    };
    for (const auto &[name, caption, code] : units)
        connect(item(display, name, tr(caption)), &QAction::triggered, this,
            [this, code = code] { unitChosen(code); });
    separator(display, "mnuPDSep1");
    connect(item(display, "mnuPDAuto", tr("Automatically")), &QAction::triggered, this,
        [this] { unitChosen(u'a'); });

    // Each of the other items follows a separator line.
    const std::tuple<const char *, const char *, const char *, void (CountdownWindow::*)()> items[]
        = {
              { "mnuPSep0", "mnuPDelay", QT_TR_NOOP("Set Delay"),
                  &CountdownWindow::setDelayChosen },
              { "mnuPSep1", "mnuPMinimise", QT_TR_NOOP("Minimise"),
                  &CountdownWindow::minimiseChosen },
              { "mnuPSep3", "mnuPInfo", QT_TR_NOOP("Info"), &CountdownWindow::infoChosen },
              { "mnuSep4", "mnuPExit", QT_TR_NOOP("Exit"), &CountdownWindow::exitChosen },
          };
    for (const auto &[separatorName, name, caption, action] : items) {
        separator(menu, separatorName);
        connect(item(menu, name, tr(caption)), &QAction::triggered, this, action);
    }
    return menu;
}

SpeedDialog &CountdownWindow::speedDialog()
{
    if (!m_speedDialog)
        m_speedDialog = std::make_unique<SpeedDialog>(this);
    return *m_speedDialog;
}

void CountdownWindow::load(const std::optional<EventReference> &shown)
{
    if (m_store.readCount() == 0) {
        m_services.programEnd.endProgram();
        return;
    }

    setWindowState(Qt::WindowMaximized);
    letPendingEventsRun();
    show();
    stretchLabels();
    letPendingEventsRun();

    m_timer->start(kDefaultInterval);
    m_eventCombo->clear();
    m_events = m_store.loadList(noEntryName());
    m_eventDates.clear();
    for (int i = 1; i <= m_events.count(); ++i) {
        m_eventDates.append(
            m_services.locale.toWrittenMoment(m_events[i].dateText, m_services.clock.now().date()));
        m_eventCombo->addItem(shownText(m_events[i].name));
    }
    const int number = shown ? findEvent(m_events, *shown) : 0;
    m_eventCombo->setCurrentIndex(number > 0 ? number - 1 : 0);
}

void CountdownWindow::stretchLabels()
{
    for (QLabel *label : { m_numberLabel, m_whatLabel, m_unitLabel, m_agoLabel })
        label->setGeometry(0, label->y(), width(), label->height());
}

void CountdownWindow::timerTicked()
{
    const int number = m_eventCombo->currentIndex() + 1;
    if (number < 1 || number > m_events.count())
        return;
    const EventEntry &entry = m_events[number];
    const Shown shown { m_services.clock.now(), number, entry.code.first() };
    if (shown == m_shown)
        return;
    m_shown = shown;
    const CountdownValue countdown
        = computeCountdown(countedMoment(m_eventDates[number - 1], entry.code, shown.now),
            entry.code.first(), shown.now);
    const CountdownTexts texts
        = countdownScreenTexts(entry.name, countdown, m_services.locale.thousandsSeparator());
    showTexts(texts);
    // The large texts as one line; the "?" that stands in for a number is not read out.
    QString line
        = texts.what + u' ' + (countdown.hasValidDate ? texts.number + texts.unit : texts.unit);
    if (!texts.ago.isEmpty())
        line += u' ' + texts.ago;
    describe(line, shown.now, countdown.unit);
    // Twice on purpose, not a slip: the first round relays out the labels whose texts
    // changed, the second runs the repaints that queued.
    letPendingEventsRun();
    letPendingEventsRun();
}

void CountdownWindow::showTexts(const CountdownTexts &texts)
{
    // Each text is set once, to its final value: a label told its present text again
    // is not repainted.
    m_whatLabel->setText(texts.what);
    m_numberLabel->setText(texts.number);
    m_unitLabel->setText(texts.unit);
    m_agoLabel->setText(texts.ago);
    m_agoLabel->setVisible(!texts.ago.isEmpty());
}

void CountdownWindow::describe(const QString &line, const QDateTime &now, CountdownUnit unit)
{
    const int number = m_shown.number;
    const QChar code = m_shown.code;
    const bool sameCount
        = number == m_described.number && code == m_described.code && unit == m_described.unit;
    // A clock set back counts as due, or the line would wait for it to catch up.
    if (sameCount && m_described.at.isValid() && now >= m_described.at
        && m_described.at.secsTo(now) < 60)
        return;
    m_described = { now, number, code, unit };
    setAccessibleName(line);
    setAccessibleDescription(tr("%1: %2").arg(caption(), line));
    // Spoken as the screen shows it, and when the event or unit changes, not as it counts on.
    if (!sameCount)
        speak(line);
}

void CountdownWindow::speak(const QString &line)
{
    // Made with the first line: until then there is nothing to read, and an empty
    // notification would be a nameless control to a screen reader.
    if (!m_spokenLine) {
        m_spokenLine = new SpokenNotice(this);
        m_spokenLine->setObjectName(QStringLiteral("SpokenLine"));
    }
    m_spokenLine->tell(line);
}

void CountdownWindow::windowResized()
{
    // A timer without an interval yet (before the load sets it) does not tick.
    if (!m_timer->isActive() && m_timer->interval() > 0)
        m_timer->start();
    setWindowTitle(caption());
}

void CountdownWindow::backgroundClicked()
{
    m_services.programEnd.endProgram();
}

void CountdownWindow::checkMarkClicked()
{
    m_menu->popup(QCursor::pos());
}

void CountdownWindow::menuKeyPressed()
{
    // Under the check mark, where the mouse would open it.
    m_menu->popup(m_checkMark->mapToGlobal(QPoint(0, m_checkMark->height())));
}

void CountdownWindow::unitChosen(QChar code)
{
    const int number = m_eventCombo->currentIndex() + 1;
    if (number >= 1 && number <= m_events.count()) {
        // The unit changes; whether and how often the event comes back does not.
        UnitCodeField &field = m_events[number].code;
        field = QString(code) + field.text().mid(1);
    }
}

void CountdownWindow::setDelayChosen()
{
    m_timer->stop();
    const int interval = speedDialog().showModal(m_timer->interval());
    m_timer->start(interval);
    follow(m_minimisePause.runAgain()); // the timer runs again, so the caption says so
}

void CountdownWindow::minimiseChosen()
{
    // The window's own report of the state it asked for arrives at once, while the screen
    // still runs; the pause follows it.
    setWindowState(windowState() | Qt::WindowMinimized);
    follow(m_minimisePause.minimiseAsked(size()));
}

void CountdownWindow::follow(MinimisePause::Decision decision)
{
    switch (decision) {
    case MinimisePause::Decision::Keep:
        return;
    case MinimisePause::Decision::Pause:
        pause();
        return;
    case MinimisePause::Decision::Resume:
        resume();
        return;
    }
}

QString CountdownWindow::caption()
{
    return tr("Kelvara 2 Full-Screen Countdown");
}

void CountdownWindow::pause()
{
    m_timer->stop();
    setWindowTitle(tr("[Paused] Kelvara 2 Full-Screen Countdown"));
}

void CountdownWindow::resume()
{
    windowResized();
}

void CountdownWindow::infoChosen()
{
    m_services.messages.show(tr("> Click on the check mark for options.\r"
                                "> Choose an event from the drop-down list box.\r"
                                "> Click on the background to quit."),
        tr("Kelvara 2 Full-Screen"), MessageIcon::Information, MessageButtons::Ok);
}

void CountdownWindow::exitChosen()
{
    m_services.programEnd.endProgram();
}

bool CountdownWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_checkMark && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            menuKeyPressed();
            return true;
        }
    }
    if (event->type() != QEvent::MouseButtonRelease
        || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
        return QWidget::eventFilter(watched, event);
    if (watched == m_checkMark)
        checkMarkClicked();
    else
        backgroundClicked();
    return true;
}

void CountdownWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        backgroundClicked();
}

void CountdownWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The window manager maximises the window after it is shown, so the large texts follow
    // the window's width rather than keeping the width it had at load.
    stretchLabels();
    if (m_minimisePause.isPaused())
        follow(m_minimisePause.resized(size(), isMinimized()));
    else
        windowResized();
}

void CountdownWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        if (m_minimisePause.isPaused())
            follow(m_minimisePause.stateReported(isMinimized()));
        else
            windowResized();
    } else if (event->type() == QEvent::ActivationChange) {
        follow(isActiveWindow() ? m_minimisePause.focusGained() : m_minimisePause.focusLost());
    }
}

void CountdownWindow::closeEvent(QCloseEvent *event)
{
    // Closed by the window manager: as Exit.
    event->ignore();
    m_services.programEnd.endProgram();
}
