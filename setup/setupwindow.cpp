// SPDX-License-Identifier: MIT
#include "setup/setupwindow.h"

#include "dates/userlocale.h"
#include "model/eventfilereader.h"
#include "model/eventidentity.h"
#include "model/importplan.h"
#include "platform/core/clock.h"
#include "platform/core/filechooser.h"
#include "platform/core/messageboxes.h"
#include "platform/core/processstarter.h"
#include "platform/core/programend.h"
#include "platform/core/reminderagentstart.h"
#include "platform/widgets/captionfit.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/eventpump.h"
#include "platform/widgets/taskbar.h"
#include "platform/widgets/twips.h"
#include "setup/eventdialog.h"
#include "setup/hintedlist.h"
#include "setup/importdialog.h"
#include "text/placeholdernames.h"
#include "text/showntext.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QSlider>

namespace {

constexpr int kDefaultShowFor = 7;
// A reading shorter than this shows no progress dialog, which would only flash.
constexpr int kReadingUnseen = 500;

// Builds one row of the list: the name "Dentist", the date "1/2/2030" and the code "d" give
// "Dentist @ 1/2/2030 (d)". Name and date pass through shownText for display only; m_events keeps
// them as they are.
QString listLine(const QString &name, const QString &dateText, const QString &code)
{
    return shownText(name) + QStringLiteral(" @ ") + shownText(dateText) + QStringLiteral(" (")
        + code + u')';
}

} // namespace

SetupWindow::SetupWindow(const WindowServices &services, ProcessStarter &processes,
    FileChooser &files, EventFileReader &reader, QWidget *parent)
    : QDialog(parent,
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_services(services)
    , m_processes(processes)
    , m_files(files)
    , m_reader(reader)
    , m_store(services.store)
{
    designWindow(this, "Form1", tr("Kelvara 2"), 2010, 2445, 6090, 3945);
    keepOutOfTaskBar(this);

    auto *frame1
        = control<QGroupBox>(this, "Frame1", twipsRect(120, 120, 4455, 2175), tr("Current Events"));
    m_eventList = control<HintedList>(frame1, "lstEvents", twipsRect(120, 240, 4215, 1815));
    m_eventList->setHint(tr("No events yet: choose Add"));
    m_eventList->setUniformItemSizes(true);
    m_eventList->setAccessibleName(tr("Current events"));

    auto *frame2
        = control<QGroupBox>(this, "Frame2", twipsRect(120, 2400, 4455, 1455), tr("Options"));
    auto *label1
        = control<QLabel>(frame2, "Label1", twipsRect(120, 240, 1215, 255), tr("Display box for:"));
    m_showForSlider
        = control<QSlider>(frame2, "sldShowFor", twipsRect(120, 480, 4215, 495), Qt::Horizontal);
    m_showForSlider->setRange(kShortestShowFor, kLongestShowFor);
    m_showForSlider->setSingleStep(1);
    m_showForSlider->setPageStep(5);
    m_showForSlider->setTickInterval(1);
    m_showForSlider->setTickPosition(QSlider::TicksBelow);
    m_showForSlider->setValue(kDefaultShowFor);
    label1->setBuddy(m_showForSlider);
    m_showForSlider->setAccessibleName(tr("Display box for"));
    m_showForSlider->setAccessibleDescription(
        tr("Seconds the upcoming-events popup stays on the screen"));
    m_showForLabel = control<QLabel>(frame2, "lblShowFor", twipsRect(240, 1080, 3975, 255));
    m_showForLabel->setAlignment(Qt::AlignCenter);

    auto *addButton
        = control<QPushButton>(this, "btnAdd", twipsRect(4680, 240, 1335, 375), tr("&Add"));
    auto *removeButton
        = control<QPushButton>(this, "Command1", twipsRect(4680, 720, 1335, 375), tr("&Remove"));
    auto *editButton
        = control<QPushButton>(this, "Command2", twipsRect(4680, 1200, 1335, 375), tr("Edit"));
    auto *doneButton
        = control<QPushButton>(this, "btnDone", twipsRect(4680, 1680, 1335, 375), tr("&Done"));
    doneButton->setDefault(true);
    auto *importButton = control<QPushButton>(
        this, "btnImport", twipsRect(4680, 2160, 1335, 375), tr("&Import..."));
    auto *aboutButton = control<QPushButton>(
        this, "Command3", twipsRect(5760, 3480, 255, 375), QStringLiteral("?"));
    aboutButton->setAccessibleName(tr("About"));
    // Keys for the two buttons whose captions carry none.
    //: The key of the Edit button, whose caption shows no underlined letter; a letter of the
    //: translated caption that no other control of the window takes.
    editButton->setShortcut(QKeySequence(tr("Alt+E")));
    aboutButton->setShortcut(QKeySequence(QKeySequence::HelpContents));
    m_listButtons = { addButton, removeButton, editButton, importButton };
    setTabOrderOf({ m_eventList, addButton, removeButton, editButton, doneButton, importButton,
        m_showForSlider, aboutButton });
    fitCaptions(this);

    connect(addButton, &QPushButton::clicked, this, &SetupWindow::addClicked);
    connect(removeButton, &QPushButton::clicked, this, &SetupWindow::removeClicked);
    connect(editButton, &QPushButton::clicked, this, &SetupWindow::editClicked);
    connect(aboutButton, &QPushButton::clicked, this, &SetupWindow::aboutClicked);
    connect(doneButton, &QPushButton::clicked, this, &SetupWindow::doneClicked);
    connect(importButton, &QPushButton::clicked, this, &SetupWindow::importClicked);
    connect(m_showForSlider, &QSlider::valueChanged, this, &SetupWindow::showForChanged);
}

SetupWindow::~SetupWindow()
{
    cancelReading();
}

// Makes the dialog on first use and hands out the same one afterwards, so Add and Edit must set
// its fields before each showing or the values of the previous use remain. The window is its
// parent as well, but the unique_ptr member is destroyed before the base class deletes its
// children, so the dialog is deleted once.
EventDialog &SetupWindow::eventDialog()
{
    if (!m_eventDialog)
        m_eventDialog = std::make_unique<EventDialog>(m_services, m_chosenUnit, this);
    return *m_eventDialog;
}

// Call it once after construction. The window is shown and its pending events run first, so that
// it can appear before the store is read.
void SetupWindow::load()
{
    show();
    letPendingEventsRun();

    const int showFor
        = showForSeconds(m_store.readShowFor(QString::number(kDefaultShowFor)), kDefaultShowFor);
    m_showForSlider->setValue(showFor);
    showForChanged(showFor); // the slider tells only of a change, and 7 is no change
    refreshList();
}

void SetupWindow::refreshList()
{
    m_events = m_store.loadList(blankName());
    m_addedLines.clear();
    showEvents();
}

void SetupWindow::showEvents()
{
    m_eventList->clear();
    for (int i = 1; i <= m_events.count(); ++i) {
        const EventEntry &entry = m_events[i];
        m_eventList->addItem(listLine(entry.name, entry.dateText, shownCode(i)));
    }
}

QString SetupWindow::shownCode(int number) const
{
    // A line Add appended shows its code as it was chosen, unpadded, until the list is read
    // anew (an Edit, a Remove, an import): so the design has it. The list shown after each
    // write is the file's, which may hold another program's changes, so only a line still
    // holding the event added keeps it.
    const EventEntry &entry = m_events[number];
    for (const AddedLine &added : m_addedLines) {
        if (added.number == number && added.name == entry.name && added.dateText == entry.dateText
            && UnitCodeField(added.code) == entry.code)
            return added.code;
    }
    return entry.code.text();
}

void SetupWindow::showForChanged(int seconds)
{
    //: How long the popup stays; English says "seconds" for one too.
    m_showForLabel->setText(tr("%n seconds.", nullptr, seconds));
}

void SetupWindow::addClicked()
{
    const int number = m_store.nextNumber();
    if (number > kEventCapacity) {
        reportFull();
        return;
    }

    EventDialog &dialog = eventDialog();
    dialog.setWindowTitle(tr("Add Event (Number: %1)").arg(number));
    dialog.setTexts(QString(), m_services.locale.generalDateText(m_services.clock.now()));
    // A new event is a one-off until the user says otherwise: an Edit of a birthday, even
    // a cancelled one, must not make it come back unseen.
    dialog.setRepeat(Repeat::Never);
    dialog.setReminder(std::nullopt);
    if (!dialog.showModal())
        return;

    const QString code = storedCode(m_chosenUnit.text(), dialog.repeat());
    const std::optional<int> reminder = dialog.reminder();
    // The event goes after the last one stored as the file is now, which another program
    // may have added to meanwhile; the list then shows the file's events.
    const QString name = dialog.eventText();
    const QString dateText = dialog.dateText();
    const EventWrite written = m_store.appendEvent(m_events, name, dateText, code, reminder);
    if (written)
        m_addedLines.append({ written.firstNumber, name, dateText, code });
    showEvents();
    if (written == EventWrite::NoRoom)
        reportFull();
    else if (!written)
        reportUnsaved();
    else if (reminder)
        startReminderAgent();
}

void SetupWindow::editClicked()
{
    const int number = selectedNumber();
    if (number == 0)
        return;

    EventDialog &dialog = eventDialog();
    dialog.setTexts(m_events[number].name, m_events[number].dateText);
    dialog.selectUnit(m_events[number].code.first());
    dialog.setRepeat(repeatOf(m_events[number].code));
    dialog.setReminder(m_events[number].remindMinutes);
    if (!dialog.showModal())
        return;

    const QString code = storedCode(m_chosenUnit.text(), dialog.repeat());
    const std::optional<int> reminder = dialog.reminder();
    // An event stored before identities were kept takes the UID the export gave it as it was
    // before this edit, so that calendars holding that export's copy still find it. The
    // export reads the list as the listing does, a missing name as the listing shows it.
    const QString uid = identityToKeep(
        m_store.loadList(noEntryName()), number, m_services.locale, m_services.clock.now().date());
    const EventWrite written = m_store.updateEvent(
        m_events, number, { dialog.eventText(), dialog.dateText(), code, reminder, uid });
    // Read anew, as after any Edit: every line shows the code as stored.
    m_addedLines.clear();
    showEvents();
    if (written == EventWrite::ChangedMeanwhile)
        tellOops(tr("The event was changed or removed by another program while "
                    "you edited it, so your change was not saved. The list now "
                    "shows the events as they are stored."));
    else if (!written)
        reportUnsaved();
    else if (reminder)
        startReminderAgent();
}

void SetupWindow::removeClicked()
{
    const int number = selectedNumber();
    if (number == 0)
        return;
    const EventEntry &entry = m_events[number];
    if (!m_services.messages.show(tr("Clicking Yes will remove this entry from the events list."),
            tr("Remove entry"), MessageIcon::Information, MessageButtons::YesNo, this,
            tr("Removes %1 on %2").arg(shownText(entry.name), shownText(entry.dateText))))
        return;

    const EventWrite written = m_store.removeEvent(m_events, number);
    m_addedLines.clear();
    showEvents();
    if (written == EventWrite::ChangedMeanwhile)
        tellOops(tr("The list was changed by another program meanwhile, so the "
                    "event was not removed. The list now shows the events as "
                    "they are stored."));
    else if (!written)
        reportUnsaved();
}

void SetupWindow::importClicked()
{
    if (m_readingProgress)
        return; // one import at a time
    const std::optional<QString> path = m_files.chooseFileToOpen(this,
        tr("Import from a Calendar or an Address Book"),
        tr("Calendars and address books (*.ics *.ical *.ifb *.vcs *.vcf *.vcard);;All files (*)"));
    if (!path)
        return;
    startReading(*path);
}

void SetupWindow::startReading(const QString &path)
{
    m_readingPath = path;
    m_readingStarted = m_services.clock.now();
    // The list is not changed while the file is read: the import is told apart from it.
    QWidget *focused = focusWidget();
    setListButtonsEnabled(false);
    m_focusToGiveBack = focusWidget() != focused ? focused : nullptr;

    auto *progress = new QProgressDialog(this);
    progress->setObjectName(QStringLiteral("dlgReading"));
    progress->setWindowTitle(tr("Reading File"));
    //: Shown while a calendar or an address book is read for the import; %1 is its file name.
    progress->setLabelText(tr("Reading %1...").arg(shownText(QFileInfo(path).fileName())));
    progress->setCancelButtonText(tr("Cancel"));
    progress->setWindowModality(Qt::WindowModal);
    progress->setRange(0, 0); // no measure of how far the reading has come
    progress->setAutoReset(false);
    progress->setAutoClose(false);
    progress->setMinimumDuration(kReadingUnseen);
    connect(progress, &QProgressDialog::canceled, this, &SetupWindow::cancelReading);
    // Escape cancels through the dialog's shortcut while the dialog is the active window;
    // pressed before it is, the dialog rejects itself, which must end the reading too.
    connect(progress, &QDialog::rejected, this, &SetupWindow::cancelReading);
    m_readingProgress = progress;
    progress->setValue(0); // from here on, the dialog shows itself once the moment is over

    m_reader.read(
        path, m_readingStarted, [this](const ImportReading &reading) { readingEnded(reading); });
}

void SetupWindow::cancelReading()
{
    if (!m_readingProgress)
        return;
    m_reader.cancel();
    endReading();
}

void SetupWindow::endReading()
{
    QProgressDialog *progress = m_readingProgress;
    m_readingProgress = nullptr;
    progress->disconnect(this);
    // Cancelled, which hides it, rather than only hidden: a dialog that was not yet due would
    // still show itself when its moment comes, over whatever the import opens meanwhile.
    progress->cancel();
    progress->deleteLater();
    setListButtonsEnabled(true);
    if (m_focusToGiveBack)
        m_focusToGiveBack->setFocus();
}

void SetupWindow::setListButtonsEnabled(bool enabled)
{
    for (QPushButton *button : std::as_const(m_listButtons))
        button->setEnabled(enabled);
}

void SetupWindow::readingEnded(const ImportReading &reading)
{
    endReading();
    offerImport(reading);
}

void SetupWindow::offerImport(const ImportReading &reading)
{
    const QString path = m_readingPath;
    if (reading.failed()) {
        m_services.messages.show(
            reading.error, tr("Import Events"), MessageIcon::Critical, MessageButtons::Ok, this);
        return;
    }
    if (reading.events.isEmpty()) {
        m_services.messages.show(tr("%1 holds no events, birthdays or anniversaries to import.")
                                     .arg(shownText(QFileInfo(path).fileName())),
            tr("Import Events"), MessageIcon::Information, MessageButtons::Ok, this);
        return;
    }

    // Told apart from what is stored now, which another program may have changed.
    refreshList();
    ImportDialog dialog(planImport(reading.events, m_events, m_services.locale, m_readingStarted,
                            m_chosenUnit.text()),
        path, reading.leftOut, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QList<EventTexts> chosen = dialog.chosen();
    const EventWrite written = m_store.appendEvents(m_events, chosen);
    showEvents();
    if (written == EventWrite::NoRoom)
        reportFull();
    else if (!written)
        reportUnsaved();
    else if (std::any_of(chosen.begin(), chosen.end(),
                 [](const EventTexts &texts) { return texts.remindMinutes.has_value(); }))
        startReminderAgent();
}

void SetupWindow::aboutClicked()
{
    m_services.messages.show(tr("Kelvara 2, a countdown reminder by TorvikApps."), tr("About"),
        MessageIcon::Information, MessageButtons::Ok, this);
}

void SetupWindow::doneClicked()
{
    cancelReading();
    if (!m_store.writeShowFor(m_showForSlider->value()))
        reportUnsaved();
    m_services.programEnd.endProgram();
}

void SetupWindow::closeEvent(QCloseEvent *event)
{
    // The close box leaves without storing the duration; the events are stored already.
    event->ignore();
    cancelReading();
    m_services.programEnd.endProgram();
}

// Escape reaches a dialog as reject, and the base class would hide the window.
void SetupWindow::reject()
{
    // Escape does nothing here: the window has no cancel button.
}

// Gives the event number, which is the row plus 1: the first row gives 1, and 0 is left free to
// mean that nothing is selected. Callers must check for 0 before indexing m_events.
int SetupWindow::selectedNumber() const
{
    // The selection, not the current row: a list taking the focus makes its first line
    // current without the user choosing it.
    const QList<QListWidgetItem *> selected = m_eventList->selectedItems();
    return selected.isEmpty() ? 0 : m_eventList->row(selected.first()) + 1;
}

void SetupWindow::startReminderAgent()
{
    // A start that fails goes untold: the agent also starts at log-on.
    ::startReminderAgent(m_processes);
}

// Serves Add before its dialog opens, and both Add and Import when the store answers NoRoom.
void SetupWindow::reportFull()
{
    tellOops(tr("The list is full: remove an event before adding another."));
}

void SetupWindow::tellOops(const QString &text)
{
    m_services.messages.show(text, tr("Oops"), MessageIcon::Information, MessageButtons::Ok, this);
}

// The answer to a failed write that has no more exact message of its own, and to a duration that
// Done could not store.
void SetupWindow::reportUnsaved()
{
    m_services.messages.show(
        tr("The change could not be saved: Kelvara 2 cannot write its settings file."),
        tr("Curses"), MessageIcon::Critical, MessageButtons::Ok, this);
}
