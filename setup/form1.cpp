/*
 * Runs the setup window: it lists the stored events, sends each add, edit and removal to the store
 * at once, and holds the slider for the popup's duration. The constructor only builds the
 * controls, so Form_Load has to follow it to read what is stored. Row r of the list stands for
 * event r + 1 in m_events, which counts from 1; RefreshList rebuilds both from the store, and a
 * successful add appends to both. Adding and editing share one Form2, which hands back the unit
 * through m_chosenUnit.
 */
#include "setup/form1.h"

#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/messageboxes.h"
#include "platform/programend.h"
#include "platform/styleimages.h"
#include "platform/twips.h"
#include "platform/userlocale.h"
#include "platform/windowsystem.h"
#include "setup/form2.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>

namespace {

const QString kBlankName = QStringLiteral("*** BLANK ***");
// In seconds, and within the slider's range of 1 to 30. It is the slider's first value as well as
// the default for the stored setting.
constexpr int kDefaultShowFor = 7;

// Used by the full reload and by an add, so their lines look the same: "Party", "tomorrow" and "d"
// give "Party @ tomorrow (d)".
QString listLine(const QString &name, const QString &dateText, const QString &code)
{
    return name + QStringLiteral(" @ ") + dateText + QStringLiteral(" (") + code + u')';
}

} // namespace

Form1::Form1(const Services &services, QWidget *parent)
    : QDialog(parent,
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_services(services)
    , m_store(services.store)
{
    registerStyleImageReader();
    designWindow(this, "Form1", QStringLiteral("Kelvara 2"), 2010, 2445, 6090, 3945);

    auto *frame1 = control<QGroupBox>(
        this, "Frame1", twipsRect(120, 120, 4455, 2175), QStringLiteral("Current Events"));
    lstEvents = control<QListWidget>(frame1, "lstEvents", twipsRect(120, 240, 4215, 1815));
    lstEvents->setUniformItemSizes(true);

    auto *frame2 = control<QGroupBox>(
        this, "Frame2", twipsRect(120, 2400, 4455, 1455), QStringLiteral("Options"));
    control<QLabel>(
        frame2, "Label1", twipsRect(120, 240, 1215, 255), QStringLiteral("Display box for:"));
    sldShowFor
        = control<QSlider>(frame2, "sldShowFor", twipsRect(120, 480, 4215, 495), Qt::Horizontal);
    sldShowFor->setRange(1, 30);
    sldShowFor->setSingleStep(1);
    sldShowFor->setPageStep(5);
    sldShowFor->setTickInterval(1);
    sldShowFor->setTickPosition(QSlider::TicksBelow);
    // Set before valueChanged is connected below, so the label stays empty until Form_Load fills
    // it.
    sldShowFor->setValue(kDefaultShowFor);
    lblShowFor = control<QLabel>(frame2, "lblShowFor", twipsRect(240, 1080, 3975, 255));
    lblShowFor->setAlignment(Qt::AlignCenter);

    auto *btnAdd = control<QPushButton>(
        this, "btnAdd", twipsRect(4680, 240, 1335, 375), QStringLiteral("&Add"));
    auto *command1 = control<QPushButton>(
        this, "Command1", twipsRect(4680, 720, 1335, 375), QStringLiteral("&Remove"));
    auto *command2 = control<QPushButton>(
        this, "Command2", twipsRect(4680, 1200, 1335, 375), QStringLiteral("Edit"));
    auto *btnDone = control<QPushButton>(
        this, "btnDone", twipsRect(4680, 1680, 1335, 375), QStringLiteral("&Done"));
    btnDone->setDefault(true);
    auto *command3 = control<QPushButton>(
        this, "Command3", twipsRect(5760, 3480, 255, 375), QStringLiteral("?"));
    fitCaptions(this);

    connect(btnAdd, &QPushButton::clicked, this, &Form1::btnAdd_Click);
    connect(command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(btnDone, &QPushButton::clicked, this, &Form1::btnDone_Click);
    connect(sldShowFor, &QSlider::valueChanged, this, &Form1::sldShowFor_Change);
}

// Defaulted here because the header only declares Form2, and unique_ptr needs the whole type to
// delete it. Members go before the QObject base deletes its children, so the dialog, also a child
// of this window, is deleted once; m_chosenUnit is declared before it and outlives it.
Form1::~Form1() = default;

// The dialog is kept between uses, so the option last checked is still checked at the next Add,
// which does not call selectUnit.
Form2 &Form1::form2()
{
    if (!m_form2)
        m_form2 = std::make_unique<Form2>(m_services, m_chosenUnit, this);
    return *m_form2;
}

void Form1::Form_Load()
{
    show();
    letPendingEventsRun();

    const int showFor
        = ShowForSeconds(m_store.ReadShowFor(QString::number(kDefaultShowFor)), kDefaultShowFor);
    // Written directly because setValue signals only a change: a stored 7 equals the slider's
    // first value and would leave the label empty. The label goes first because the slider would
    // cut a value such as 45 to 30, and its signal then corrects the label.
    lblShowFor->setText(QString::number(showFor) + QStringLiteral(" seconds."));
    sldShowFor->setValue(showFor);
    RefreshList();
}

void Form1::RefreshList()
{
    lstEvents->clear();
    m_events = m_store.LoadList(kBlankName);
    for (int i = 1; i <= m_events.count(); ++i) {
        const EventEntry &entry = m_events[i];
        lstEvents->addItem(listLine(entry.name, entry.dateText, entry.code.text()));
    }
}

void Form1::sldShowFor_Change(int value)
{
    lblShowFor->setText(QString::number(value) + QStringLiteral(" seconds."));
}

void Form1::btnAdd_Click()
{
    if (m_events.isFull()) {
        m_services.messages.show(
            QStringLiteral("The list is full: remove an event before adding another."),
            QStringLiteral("Oops"), MessageIcon::Information, MessageButtons::Ok);
        return;
    }

    const int number = m_events.count() + 1;
    Form2 &dialog = form2();
    dialog.setWindowTitle(QStringLiteral("Add Event (Number: %1)").arg(number));
    dialog.setTexts(QString(), m_services.locale.generalDateText(m_services.clock.now()));
    if (!dialog.showModal())
        return;

    const EventEntry entry { dialog.eventText(), dialog.dateText(), m_chosenUnit.text() };
    if (!m_store.AppendEntry(number, entry.name, entry.dateText, m_chosenUnit.text())) {
        reportUnsaved();
        // Shows what the store holds after the failure; the new entry is not added to m_events by
        // hand.
        RefreshList();
        return;
    }
    // With 3 events the new one is number 4 and its line is row 3, so the list and m_events stay
    // in step without a reload.
    lstEvents->addItem(listLine(entry.name, entry.dateText, m_chosenUnit.text()));
    m_events.append(entry);
}

void Form1::Command2_Click()
{
    const int number = selectedNumber();
    if (number == 0)
        return;

    Form2 &dialog = form2();
    dialog.setTexts(m_events[number].name, m_events[number].dateText);
    // A letter that no option has selects Days, so OK then stores "d" unless the user picks
    // another unit.
    dialog.selectUnit(m_events[number].code.first());
    if (!dialog.showModal())
        return;

    if (!m_store.WriteEntry(number, dialog.eventText(), dialog.dateText(), m_chosenUnit.text()))
        reportUnsaved();
    RefreshList();
}

void Form1::Command1_Click()
{
    const int number = selectedNumber();
    if (number == 0)
        return;
    if (!m_services.messages.show(
            QStringLiteral("Clicking Yes will remove this entry from the events list."),
            QStringLiteral("Remove entry"), MessageIcon::Information, MessageButtons::YesNo))
        return;

    if (!m_store.RemoveEntry(m_events, number))
        reportUnsaved();
    // Runs after a failure too, so the lines and their numbers come from the store either way.
    RefreshList();
}

void Form1::Command3_Click()
{
    m_services.messages.show(QStringLiteral("Kelvara 2, a countdown reminder by TorvikApps."),
        QStringLiteral("About"), MessageIcon::Information, MessageButtons::Ok);
}

void Form1::btnDone_Click()
{
    // A failed save is reported but does not keep the program open.
    if (!m_store.WriteShowFor(sldShowFor->value()))
        reportUnsaved();
    m_services.programEnd.endProgram();
}

void Form1::closeEvent(QCloseEvent *event)
{
    // The close box leaves without storing the duration; the events are stored already.
    event->ignore();
    // With the event ignored, Qt does not close the window itself; ending is left to this call.
    m_services.programEnd.endProgram();
}

// QDialog calls reject for Escape, and its own version would hide the window while the program ran
// on.
void Form1::reject()
{
    // Escape does nothing here: the window has no cancel button.
}

int Form1::selectedNumber() const
{
    // The selection, not the current row: a list taking the focus makes its first line
    // current without the user choosing it.
    const QList<QListWidgetItem *> selected = lstEvents->selectedItems();
    // Row 0 is event 1, which leaves 0 free to mean no selection.
    return selected.isEmpty() ? 0 : lstEvents->row(selected.first()) + 1;
}

void Form1::reportUnsaved()
{
    m_services.messages.show(QStringLiteral("The change could not be saved: Kelvara 2 cannot "
                                            "write its settings file."),
        QStringLiteral("Curses"), MessageIcon::Critical, MessageButtons::Ok);
}
