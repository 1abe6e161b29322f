/*
 * Runs the full-screen countdown window. Loading puts the stored events into a list, their
 * converted dates into a second one and their names into the combo box, all in the same order, so
 * the combo box's index finds both the entry and its date. Timer ticks then turn the chosen entry
 * into the texts of the large labels. Form_Load has to follow the constructor, since it fills
 * those lists and gives the timer its first interval.
 */
#include "fullscreen/form4.h"

#include "fullscreen/countdowntexts.h"
#include "fullscreen/form5.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/messageboxes.h"
#include "platform/programend.h"
#include "platform/twips.h"
#include "platform/userlocale.h"
#include "platform/windowsystem.h"

#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {

const QString kCaption = QStringLiteral("Kelvara 2 Full-Screen Countdown");
const QString kNoEntry = QStringLiteral(" - No entry - ");
// In milliseconds; it has to stay within the 1 to 5000 of Form5's slider, or opening that dialog
// would change it.
constexpr int kDefaultInterval = 1000;

QPixmap checkMark()
{
    // Drawn at twice the size, so that it stays sharp on high-density screens.
    constexpr int size = 32;
    QPixmap pixmap(2 * size, 2 * size);
    // With the ratio at 2, the 64 by 64 pixels count as 32 by 32, so the points drawn below run
    // from 0 to 32.
    pixmap.setDevicePixelRatio(2);
    // A new pixmap holds undefined pixels until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x2e, 0x8b, 0x3a), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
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

// createMenu() runs here among the initialisers, before the constructor's body; it uses the window
// only as parent and signal receiver and reads none of the members.
Form4::Form4(const Services &services, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_services(services)
    , m_store(services.store)
    , Image1(control<QLabel>(this, "Image1", twipsRect(0, 0, 480, 480)))
    , Combo1(control<QComboBox>(this, "Combo1", twipsRect(1080, 120, 3855, 315)))
    , lblWhat(largeLabel(
          this, "lblWhat", twipsRect(1320, 720, 3975, 2295), QStringLiteral("Please wait..."), 48))
    , Label1(largeLabel(
          this, "Label1", twipsRect(1320, 3120, 225, 1935), QStringLiteral("Initalizing"), 48))
    , Label3(largeLabel(
          this, "Label3", twipsRect(600, 5160, 4695, 855), QStringLiteral("Just a sec..."), 36))
    , lblAgo(largeLabel(
          this, "lblAgo", twipsRect(720, 6120, 4575, 735), QStringLiteral("ago."), 20.25))
    , Timer1(new QTimer(this))
    , mnuPopUp(createMenu())
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(kCaption);
    setGeometry(QRect(QPoint(), QSize(twips(11715), twips(8190))));
    placeOnScreen(this, 960, 1560);

    // The design gives the width, while the height comes from the current style, so that the text
    // is not cut off.
    Combo1->resize(Combo1->width(), Combo1->sizeHint().height());
    Image1->setPixmap(checkMark());
    Image1->setCursor(Qt::PointingHandCursor);
    auto *label2
        = control<QLabel>(this, "Label2", twipsRect(360, 120, 615, 255), QStringLiteral("Event:"));
    label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label2->setAttribute(Qt::WA_NoMousePropagation); // a click on it is not one on the background
    lblAgo->hide();
    Timer1->setObjectName(QStringLiteral("Timer1"));
    fitCaptions(this);

    // Mouse releases on these labels go through eventFilter first, which tells the check mark from
    // the large texts.
    for (QLabel *clickable : { Image1, lblWhat, Label1, Label3, lblAgo })
        clickable->installEventFilter(this);
    connect(Timer1, &QTimer::timeout, this, &Form4::Timer1_Timer);
}

// Defined here, where Form5 is a complete type: the unique_ptr to it could not be destroyed from
// the header's forward declaration.
Form4::~Form4() = default;

QMenu *Form4::createMenu()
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

    QMenu *display = menu->addMenu(QStringLiteral("Display time remaning"));
    display->setObjectName(QStringLiteral("mnuPDisplay"));
    const std::tuple<const char *, const char *, char16_t> units[] = {
        { "mnuPDDays", "In Days", u'd' },
        { "mnuPDHours", "In Hours", u'h' },
        { "mnuPDMinutes", "In Minutes", u'n' },
        { "mnuPDSeconds", "In Seconds", u's' },
    };
    // Each lambda keeps its own copy of the code, because the table is gone by the time an item is
    // chosen.
    for (const auto &[name, caption, code] : units)
        connect(item(display, name, QLatin1String(caption)), &QAction::triggered, this,
            [this, code = code] { mnuPDUnit_Click(code); });
    separator(display, "mnuPDSep1");
    connect(item(display, "mnuPDAuto", QStringLiteral("Automatically")), &QAction::triggered, this,
        [this] { mnuPDUnit_Click(u'a'); });

    // Each of the other items follows a separator line.
    const std::tuple<const char *, const char *, const char *, void (Form4::*)()> items[] = {
        { "mnuPSep0", "mnuPDelay", "Set Delay", &Form4::mnuPDelay_Click },
        { "mnuPSep1", "mnuPMinimise", "Minimise", &Form4::mnuPMinimise_Click },
        { "mnuPSep3", "mnuPInfo", "Info", &Form4::mnuPInfo_Click },
        { "mnuSep4", "mnuPExit", "Exit", &Form4::mnuPExit_Click },
    };
    for (const auto &[separatorName, name, caption, action] : items) {
        separator(menu, separatorName);
        connect(item(menu, name, QLatin1String(caption)), &QAction::triggered, this, action);
    }
    return menu;
}

Form5 &Form4::form5()
{
    // Made at the first use and then kept. The window is its parent as well, but m_form5 is
    // destroyed before the QWidget base deletes its children, and the dialog then takes itself off
    // that list, so it is deleted once.
    if (!m_form5)
        m_form5 = std::make_unique<Form5>(this);
    return *m_form5;
}

void Form4::Form_Load()
{
    if (m_store.ReadCount() == 0) {
        m_services.programEnd.endProgram();
        return;
    }

    // Set before show(), so that the window is asked for as maximised from the start.
    setWindowState(Qt::WindowMaximized);
    letPendingEventsRun();
    show();
    stretchLabels();
    letPendingEventsRun();

    Timer1->start(kDefaultInterval);
    Combo1->clear();
    m_events = m_store.LoadList(kNoEntry);
    m_eventDates.clear();
    for (int i = 1; i <= m_events.count(); ++i) {
        // Entries count from 1 and dates from 0: entry 3 has its date at index 2. A text that does
        // not convert is appended as an empty optional, which keeps the two lists in step.
        m_eventDates.append(
            m_services.locale.toDateTime(m_events[i].dateText, m_services.clock.now().date()));
        Combo1->addItem(m_events[i].name);
    }
    Combo1->setCurrentIndex(0);
}

void Form4::stretchLabels()
{
    // Only the left edge and the width change; the centred texts thus move to the middle of the
    // window and keep their heights.
    for (QLabel *label : { Label1, lblWhat, Label3, lblAgo })
        label->setGeometry(0, label->y(), width(), label->height());
}

void Form4::Timer1_Timer()
{
    // With nothing selected the index is -1 and the number 0, so the tick ends before it reaches
    // the lists.
    const int number = Combo1->currentIndex() + 1;
    if (number < 1 || number > m_events.count())
        return;
    const EventEntry &entry = m_events[number];
    // The event and the unit are compared along with the time: going from 'd' to 'h' within the
    // same moment still gives new texts at the next tick.
    const Shown shown { m_services.clock.now(), number, entry.code.first() };
    if (shown == m_shown)
        return;
    // Stored before the pending events run below: a tick delivered among them for the same time,
    // event and unit returns early instead of nesting.
    m_shown = shown;
    showTexts(CountdownScreenTexts(entry.name,
        ComputeCountdown(m_eventDates[number - 1], entry.code.first(), m_services.clock),
        m_services.locale.thousandsSeparator()));
    letPendingEventsRun();
    letPendingEventsRun();
}

void Form4::showTexts(const CountdownTexts &texts)
{
    // Each text is set once, to its final value: a label told its present text again
    // is not repainted.
    lblWhat->setText(texts.what);
    Label1->setText(texts.number);
    Label3->setText(texts.unit);
    // This label's own text stays "ago."; only its visibility follows the countdown.
    lblAgo->setVisible(texts.agoVisible);
}

// Ends a pause: the timer starts again with the interval it kept, and the plain caption returns. A
// running timer is left alone, since start() would begin its wait anew and a stream of resize
// events could hold back the ticks.
void Form4::Form_Resize()
{
    // A timer without an interval yet (before the load sets it) does not tick.
    if (!Timer1->isActive() && Timer1->interval() > 0)
        Timer1->start();
    setWindowTitle(kCaption);
}

void Form4::Form_Click()
{
    m_services.programEnd.endProgram();
}

void Form4::Image1_Click()
{
    // popup() takes global coordinates, as QCursor::pos() gives them, and returns without waiting
    // for a choice; the chosen action's signal calls its handler later.
    mnuPopUp->popup(QCursor::pos());
}

// Changes the entry in m_events only and writes nothing to the store; the next tick finds a
// different unit and shows it.
void Form4::mnuPDUnit_Click(QChar code)
{
    const int number = Combo1->currentIndex() + 1;
    if (number >= 1 && number <= m_events.count())
        m_events[number].code = QString(code);
}

void Form4::mnuPDelay_Click()
{
    // The modal dialog runs an event loop of its own, in which ticks would go on arriving. A
    // stopped timer keeps its interval, so it can still be read for the slider.
    Timer1->stop();
    const int interval = form5().showModal(Timer1->interval());
    Timer1->start(interval);
}

void Form4::mnuPMinimise_Click()
{
    // This comes first because Qt delivers the state change to changeEvent before setWindowState
    // returns, and Form_Resize would restart a timer already stopped and replace the paused title.
    setWindowState(windowState() | Qt::WindowMinimized);
    Timer1->stop();
    setWindowTitle(QStringLiteral("[Paused] ") + kCaption);
}

void Form4::mnuPInfo_Click()
{
    m_services.messages.show(QStringLiteral("> Click on the check mark for options.\r"
                                            "> Choose an event from the drop-down list box.\r"
                                            "> Click on the background to quit."),
        QStringLiteral("Kelvara 2 Full-Screen"), MessageIcon::Information, MessageButtons::Ok);
}

void Form4::mnuPExit_Click()
{
    m_services.programEnd.endProgram();
}

bool Form4::eventFilter(QObject *watched, QEvent *event)
{
    // The type is tested first, as only a mouse event may be cast to QMouseEvent.
    if (event->type() != QEvent::MouseButtonRelease
        || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
        return QWidget::eventFilter(watched, event);
    if (watched == Image1)
        Image1_Click();
    else
        Form_Click();
    // The release is used up here; passed on, it would reach the window's mouseReleaseEvent, and a
    // click on the check mark would end the program.
    return true;
}

void Form4::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Form_Click();
}

void Form4::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The window manager maximises the window after it is shown, so the large texts follow
    // the window's width rather than keeping the width it had at load.
    stretchLabels();
    Form_Resize();
}

void Form4::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A restored window may come back at its old size without a resize event, so the state change
    // has to end the pause too.
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
}

void Form4::closeEvent(QCloseEvent *event)
{
    // Closed by the window manager: as Exit.
    event->ignore();
    m_services.programEnd.endProgram();
}
