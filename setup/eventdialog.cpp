// SPDX-License-Identifier: MIT
#include "setup/eventdialog.h"

#include "dates/dateadvice.h"
#include "dates/userlocale.h"
#include "model/countdown.h"
#include "model/reminder.h"
#include "platform/core/clock.h"
#include "platform/core/messageboxes.h"
#include "platform/widgets/captionfit.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/twips.h"
#include "setup/remindernames.h"
#include "text/repeatwords.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>

#include <algorithm>

namespace {

constexpr int kMinutesPerDay = 24 * 60;

// Tells the fixed choices from one that insertUnofferedReminderChoice has added.
bool isOfferedLead(int minutes)
{
    return std::find(kReminderLeads.begin(), kReminderLeads.end(), minutes) != kReminderLeads.end();
}

} // namespace

EventDialog::EventDialog(const WindowServices &services, ChosenUnit &chosenUnit, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_services(services)
    , m_chosenUnit(chosenUnit)
{
    designWindow(this, "Form2", tr("Add/Edit Event"), 1380, 2160, 3630, 3165);

    auto *label1 = control<QLabel>(this, "Label1", twipsRect(120, 120, 855, 255), tr("Date/Time:"));
    label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_dateEdit = control<QLineEdit>(this, "txtDate", twipsRect(1080, 120, 2415, 285));
    auto *label2 = control<QLabel>(this, "Label2", twipsRect(120, 480, 495, 255), tr("Event:"));
    label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_nameEdit = control<QLineEdit>(this, "txtEvent", twipsRect(720, 480, 2775, 285));
    m_nameEdit->setMaxLength(kLongestEventName);
    label1->setBuddy(m_dateEdit);
    label2->setBuddy(m_nameEdit);

    auto *frame1
        = control<QGroupBox>(this, "Frame1", twipsRect(120, 960, 2175, 1335), tr("Display as"));
    m_daysOption
        = control<QRadioButton>(frame1, "Option1", twipsRect(120, 240, 855, 255), tr("Days"));
    m_hoursOption
        = control<QRadioButton>(frame1, "Option2", twipsRect(120, 600, 855, 255), tr("Hours"));
    m_minutesOption
        = control<QRadioButton>(frame1, "Option3", twipsRect(120, 960, 855, 255), tr("Minutes"));
    m_secondsOption
        = control<QRadioButton>(frame1, "Option4", twipsRect(1080, 240, 975, 255), tr("Seconds"));
    m_autoOption
        = control<QRadioButton>(frame1, "Option5", twipsRect(1080, 600, 855, 255), tr("Auto"));
    QFont bold = m_autoOption->font();
    bold.setBold(true);
    m_autoOption->setFont(bold);
    // Where the "Every year" box was, laid out as the reminder's row below it.
    auto *repeatsLabel
        = control<QLabel>(this, "lblRepeats", twipsRect(120, 2400, 1095, 270), tr("&Repeats"));
    repeatsLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_repeatBox = control<QComboBox>(this, "cboRepeats", twipsRect(1320, 2370, 2175, 330));
    repeatsLabel->setBuddy(m_repeatBox);
    m_repeatBox->view()->setAccessibleName(tr("Repeats"));
    addRepeatChoices();
    auto *remindLabel
        = control<QLabel>(this, "lblRemind", twipsRect(120, 2790, 1095, 270), tr("Remind &me"));
    remindLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_remindBox = control<QComboBox>(this, "cboRemind", twipsRect(1320, 2760, 2175, 330));
    remindLabel->setBuddy(m_remindBox);
    m_remindBox->view()->setAccessibleName(tr("Reminders"));
    addReminderChoices();

    auto *okButton
        = control<QPushButton>(this, "Command1", twipsRect(2400, 1080, 1095, 375), tr("OK"));
    okButton->setDefault(true);
    auto *cancelButton
        = control<QPushButton>(this, "Command2", twipsRect(2400, 1560, 1095, 375), tr("Cancel"));

    setTabOrderOf({ m_dateEdit, m_nameEdit, okButton, cancelButton, m_daysOption, m_hoursOption,
        m_minutesOption, m_secondsOption, m_autoOption, m_repeatBox, m_remindBox });
    fitCaptionsWithEveryReminderName();

    connect(m_dateEdit, &QLineEdit::textChanged, this, &EventDialog::nameReminderChoices);
    connect(m_remindBox, &QComboBox::currentIndexChanged, this, &EventDialog::nameReminderChoices);
    connect(okButton, &QPushButton::clicked, this, &EventDialog::okClicked);
    connect(cancelButton, &QPushButton::clicked, this, &EventDialog::cancelClicked);
}

// setText also clears the box's modified flag, so isNameEdited starts afresh at each call.
void EventDialog::setTexts(const QString &eventText, const QString &dateText)
{
    m_givenName = eventText;
    m_nameEdit->setText(eventText);
    m_dateEdit->setText(dateText);
}

QString EventDialog::eventText() const
{
    return isNameEdited() ? m_nameEdit->text() : m_givenName;
}

// The user's typing sets isModified, even when the same text is typed back; the comparison catches
// a change made through setText, which leaves that flag cleared.
bool EventDialog::isNameEdited() const
{
    // The box holds at most the length the user may type, so a longer given name is only
    // its start there; Cancel's "CANCEL" is a change too.
    return m_nameEdit->isModified() || m_nameEdit->text() != m_givenName.left(kLongestEventName);
}

QString EventDialog::dateText() const
{
    return m_dateEdit->text();
}

// One table serves selectUnit and takeChosenUnit, so an option is selected by the same letter that
// it stores.
QList<std::pair<QRadioButton *, QChar>> EventDialog::unitOptions() const
{
    return { { m_daysOption, u'd' }, { m_hoursOption, u'h' }, { m_minutesOption, u'n' },
        { m_secondsOption, u's' }, { m_autoOption, u'a' } };
}

void EventDialog::selectUnit(QChar code)
{
    for (const auto &[option, optionCode] : unitOptions()) {
        if (optionCode == code) {
            option->setChecked(true);
            return;
        }
    }
    m_daysOption->setChecked(true);
}

// The value is kept as the item's data, so repeat() does not depend on the translated name or the
// position.
void EventDialog::addRepeatChoices()
{
    for (const Repeat repeat : kRepeats)
        m_repeatBox->addItem(repeatName(repeat), int(repeat));
}

void EventDialog::setRepeat(Repeat repeat)
{
    // The value must be among kRepeats: findData gives -1 for another, which leaves the box
    // without a choice.
    m_repeatBox->setCurrentIndex(m_repeatBox->findData(int(repeat)));
}

Repeat EventDialog::repeat() const
{
    return Repeat(m_repeatBox->currentData().toInt());
}

void EventDialog::addReminderChoices()
{
    m_remindBox->addItem(reminderName(std::nullopt));
    for (const int lead : kReminderLeads)
        m_remindBox->addItem(reminderName(lead), lead);
}

void EventDialog::setReminder(std::optional<int> minutes)
{
    // The dialog is reused, so a choice added for an earlier event goes first, which leaves at
    // most one unoffered lead in the box. Removal can move the current index, but each path below
    // sets it anew.
    removeUnofferedReminderChoice();
    if (!minutes) {
        m_remindBox->setCurrentIndex(0);
        return;
    }
    const int offered = m_remindBox->findData(*minutes);
    m_remindBox->setCurrentIndex(offered >= 0 ? offered : insertUnofferedReminderChoice(*minutes));
}

std::optional<int> EventDialog::reminder() const
{
    const QVariant minutes = m_remindBox->currentData();
    // Validity is tested and not the number, so a lead of 0 minutes stays distinct from no
    // reminder.
    return minutes.isValid() ? std::optional(minutes.toInt()) : std::nullopt;
}

// Among the offered leads in order of their length; returns its index.
int EventDialog::insertUnofferedReminderChoice(int minutes)
{
    const int index = 1
        + int(std::count_if(kReminderLeads.begin(), kReminderLeads.end(),
            [minutes](int lead) { return lead < minutes; }));
    m_remindBox->insertItem(index, reminderName(minutes), minutes);
    nameReminderChoices();
    return index;
}

// The drop-down is fitted to the names of a date without a time of day too, given it only
// while fitting.
void EventDialog::fitCaptionsWithEveryReminderName()
{
    const int offered = m_remindBox->count();
    for (const int lead : kReminderLeads)
        m_remindBox->addItem(reminderName(lead, EventTime::DayOnly, m_services.locale));
    fitCaptions(this);
    while (m_remindBox->count() > offered)
        m_remindBox->removeItem(offered);
}

// Each choice says when its reminder comes for the date typed: an event without a time of
// day is reminded at 09:00, so its leads under a day are one choice, "At the time"'s.
void EventDialog::nameReminderChoices()
{
    const EventTime time
        = eventTimeOf(m_dateEdit->text(), m_services.clock.now().date(), m_services.locale);
    auto *view = qobject_cast<QListView *>(m_remindBox->view());
    auto *choices = qobject_cast<QStandardItemModel *>(m_remindBox->model());
    for (int i = 1; i < m_remindBox->count(); ++i) {
        const int lead = m_remindBox->itemData(i).toInt();
        m_remindBox->setItemText(i, reminderName(lead, time, m_services.locale));
        const bool sameAsAtTheTime = time == EventTime::DayOnly && lead > 0 && lead < kMinutesPerDay
            && i != m_remindBox->currentIndex();
        if (view)
            view->setRowHidden(i, sameAsAtTheTime);
        if (choices)
            choices->item(i)->setEnabled(!sameAsAtTheTime);
    }
}

void EventDialog::removeUnofferedReminderChoice()
{
    // Runs backwards so that a removal does not shift items still to be checked, and stops before
    // index 0, whose missing data would read as 0.
    for (int i = m_remindBox->count() - 1; i > 0; --i) {
        if (!isOfferedLead(m_remindBox->itemData(i).toInt()))
            m_remindBox->removeItem(i);
    }
}

bool EventDialog::showModal()
{
    m_dateEdit->setFocus();
    return exec() == Accepted;
}

void EventDialog::okClicked()
{
    // Read once, so that reading the date, checking it against the present and writing its year
    // all rest on the same moment.
    const QDateTime now = m_services.clock.now();
    const auto date = m_services.locale.toDateTime(m_dateEdit->text(), now.date());
    if (!date) {
        refuseDate(DateAdvice::invalidDateText(m_services.locale.locale()), MessageIcon::Critical);
        return;
    }
    // The date of an event that comes back may be long gone: a birthday is a date of birth,
    // and it counts to its next occurrence.
    if (repeat() == Repeat::Never && !isStillAhead(*date, now, reminder().has_value())) {
        refuseDate(tr("That date has already gone!"), MessageIcon::Information);
        return;
    }
    // Stored without its year, the date would mean a later year's once this one's is gone.
    m_dateEdit->setText(m_services.locale.withYearWritten(m_dateEdit->text(), now.date()));
    // Comes after both checks, so a refused date leaves the shared unit as it was, and before
    // done(), which ends showModal and lets the caller read the unit.
    takeChosenUnit();
    done(Accepted);
}

void EventDialog::refuseDate(const QString &text, MessageIcon icon)
{
    m_services.messages.show(text, tr("Oops"), icon, MessageButtons::Ok, this);
    m_dateEdit->setFocus();
}

void EventDialog::takeChosenUnit()
{
    // In the options' order, each later selected one overriding.
    for (const auto &[option, code] : unitOptions()) {
        // With no option checked, m_chosenUnit keeps its earlier value.
        if (option->isChecked())
            m_chosenUnit = QString(code);
    }
}

void EventDialog::cancelClicked()
{
    // "CANCEL" in the name box is how a cancel has always been told apart from an OK, so
    // it stays there on purpose: the dialog is only hidden, and the next Add or Edit
    // refills the box.
    m_dateEdit->clear();
    m_nameEdit->setText(QStringLiteral("CANCEL"));
    // Calls done and not reject, which is overridden to call this method and would recurse without
    // end.
    done(Rejected);
}

void EventDialog::reject()
{
    // Escape, or the window manager closing the dialog, is Cancel.
    cancelClicked();
}
