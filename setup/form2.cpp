/*
 * Asks for an event's date, name and display unit. The caller fills the dialog with setTexts, and
 * with selectUnit when editing, runs showModal and, if that returns true, reads the two texts; the
 * unit comes back through the ChosenUnit it passed in, not through a getter. OK checks the date
 * first and takes the unit only when the date is accepted, while a refusal keeps the dialog open.
 * Closing only hides the dialog, so the checked option carries over to its next use.
 */
#include "setup/form2.h"

#include "model/countdown.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/messageboxes.h"
#include "platform/twips.h"
#include "platform/userlocale.h"
#include "platform/windowsystem.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

constexpr int kLongestEventName = 60;

// chosenUnit is held by reference and must outlive the dialog.
Form2::Form2(const Services &services, ChosenUnit &chosenUnit, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_services(services)
    , m_chosenUnit(chosenUnit)
{
    designWindow(this, "Form2", QStringLiteral("Add/Edit Event"), 1380, 2160, 3630, 2370);

    auto *label1 = control<QLabel>(
        this, "Label1", twipsRect(120, 120, 855, 255), QStringLiteral("Date/Time:"));
    label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtDate = control<QLineEdit>(this, "txtDate", twipsRect(1080, 120, 2415, 285));
    auto *label2
        = control<QLabel>(this, "Label2", twipsRect(120, 480, 495, 255), QStringLiteral("Event:"));
    label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtEvent = control<QLineEdit>(this, "txtEvent", twipsRect(720, 480, 2775, 285));
    txtEvent->setMaxLength(kLongestEventName);

    auto *frame1 = control<QGroupBox>(
        this, "Frame1", twipsRect(120, 960, 2175, 1335), QStringLiteral("Display as"));
    Option1 = control<QRadioButton>(
        frame1, "Option1", twipsRect(120, 240, 855, 255), QStringLiteral("Days"));
    Option2 = control<QRadioButton>(
        frame1, "Option2", twipsRect(120, 600, 855, 255), QStringLiteral("Hours"));
    Option3 = control<QRadioButton>(
        frame1, "Option3", twipsRect(120, 960, 855, 255), QStringLiteral("Minutes"));
    Option4 = control<QRadioButton>(
        frame1, "Option4", twipsRect(1080, 240, 975, 255), QStringLiteral("Seconds"));
    Option5 = control<QRadioButton>(
        frame1, "Option5", twipsRect(1080, 600, 855, 255), QStringLiteral("Auto"));
    QFont bold = Option5->font();
    bold.setBold(true);
    Option5->setFont(bold);

    auto *command1 = control<QPushButton>(
        this, "Command1", twipsRect(2400, 1080, 1095, 375), QStringLiteral("OK"));
    command1->setDefault(true);
    auto *command2 = control<QPushButton>(
        this, "Command2", twipsRect(2400, 1560, 1095, 375), QStringLiteral("Cancel"));
    // Cancel then does not become the default button when it has the focus: Enter still presses
    // OK.
    command2->setAutoDefault(false);

    QWidget *focusOrder[]
        = { txtDate, txtEvent, command1, command2, Option1, Option2, Option3, Option4, Option5 };
    // setTabOrder links one pair at a time, so the pairs must follow one another: nine widgets
    // take eight calls, from txtDate and txtEvent up to Option4 and Option5.
    for (size_t i = 1; i < std::size(focusOrder); ++i)
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
    fitCaptions(this);

    connect(command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(command2, &QPushButton::clicked, this, &Form2::Command2_Click);
}

void Form2::setTexts(const QString &eventText, const QString &dateText)
{
    txtEvent->setText(eventText);
    txtDate->setText(dateText);
}

QString Form2::eventText() const
{
    return txtEvent->text();
}

QString Form2::dateText() const
{
    return txtDate->text();
}

QList<std::pair<QRadioButton *, QChar>> Form2::unitOptions() const
{
    return { { Option1, u'd' }, { Option2, u'h' }, { Option3, u'n' }, { Option4, u's' },
        { Option5, u'a' } };
}

void Form2::selectUnit(QChar code)
{
    for (const auto &[option, optionCode] : unitOptions()) {
        if (optionCode == code) {
            option->setChecked(true);
            return;
        }
    }
    // Reached when no option has the letter, as with a null QChar.
    Option1->setChecked(true);
}

bool Form2::showModal()
{
    txtDate->setFocus();
    return exec() == Accepted;
}

void Form2::Command1_Click()
{
    const auto date = m_services.locale.toDateTime(txtDate->text(), m_services.clock.now().date());
    if (!date) {
        refuseDate(QStringLiteral("You have not entered a valid date. Try using the "
                                  "DD/MM/YY(YY) format."),
            MessageIcon::Critical);
        return;
    }
    // The difference is in days, so today gives 0 and is refused, while tomorrow gives 1 and is
    // accepted.
    if (CalendarDiff(CountdownUnit::Days, m_services.clock.today(), *date) <= 0) {
        refuseDate(QStringLiteral("That date has already gone!"), MessageIcon::Information);
        return;
    }
    // done() ends exec(), after which the caller reads the unit, so the unit has to be set first.
    takeChosenUnit();
    done(Accepted);
}

void Form2::refuseDate(const QString &text, MessageIcon icon)
{
    m_services.messages.show(text, QStringLiteral("Oops"), icon, MessageButtons::Ok);
    txtDate->setFocus();
}

void Form2::takeChosenUnit()
{
    // In the options' order, each later selected one overriding.
    for (const auto &[option, code] : unitOptions()) {
        // With no option checked, the earlier unit stays.
        if (option->isChecked())
            m_chosenUnit = QString(code);
    }
}

void Form2::Command2_Click()
{
    txtDate->clear();
    // The user's own texts are gone after a cancel, so the getters give them only after showModal
    // has returned true.
    txtEvent->setText(QStringLiteral("CANCEL"));
    // Calls done and not reject: reject is overridden to call this method, so it would recurse
    // without end.
    done(Rejected);
}

void Form2::reject()
{
    // Escape, or the window manager closing the dialog, is Cancel.
    Command2_Click();
}
