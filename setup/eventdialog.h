// SPDX-License-Identifier: MIT
#pragma once

#include "model/evententry.h"
#include "platform/core/messageboxes.h"
#include "platform/core/services.h"
#include "setup/chosenunit.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLineEdit;
class QRadioButton;

// The Add/Edit event dialog: a date, a name, a display unit, whether and how often the event
// comes back, and when to be reminded of it. OK refuses a date that is not a date, and for
// a one-off event one that is not on a later day, or with a reminder one that is not still
// ahead; it is hidden, not destroyed, between uses, so its caption, texts and option carry
// over to the next (Add sets the repeat back to Never and clears the reminder).
class EventDialog : public QDialog
{
    Q_OBJECT

public:
    EventDialog(const WindowServices &services, ChosenUnit &chosenUnit, QWidget *parent = nullptr);

    void setTexts(const QString &eventText, const QString &dateText);
    // The name as given to setTexts while the user has not changed it, however long;
    // else the box's text.
    QString eventText() const;
    bool isNameEdited() const;
    QString dateText() const;
    // Selects the option of a unit code's letter; any letter outside the options is Days.
    void selectUnit(QChar code);
    // The "Repeats" drop-down.
    void setRepeat(Repeat repeat);
    Repeat repeat() const;
    // The reminder, in minutes before the moment; none for no reminder. A lead the
    // choices do not offer (a hand-edited one) shows as a choice of its own, so that an
    // Edit that leaves it alone keeps it.
    void setReminder(std::optional<int> minutes);
    std::optional<int> reminder() const;

    // Shows the dialog modally; true when OK took the texts, false on Cancel.
    bool showModal();

protected:
    void reject() override;

private Q_SLOTS:
    void okClicked();
    void cancelClicked();

private:
    // The options with the unit code each stands for, Days first.
    QList<std::pair<QRadioButton *, QChar>> unitOptions() const;
    void addRepeatChoices();
    void addReminderChoices();
    void removeUnofferedReminderChoice();
    int insertUnofferedReminderChoice(int minutes);
    void nameReminderChoices();
    void fitCaptionsWithEveryReminderName();
    void refuseDate(const QString &text, MessageIcon icon);
    void takeChosenUnit();

    WindowServices m_services;
    ChosenUnit &m_chosenUnit;

    QLineEdit *m_dateEdit;
    QLineEdit *m_nameEdit;
    QString m_givenName; // as setTexts gave it, before the box's length limit
    QRadioButton *m_daysOption;
    QRadioButton *m_hoursOption;
    QRadioButton *m_minutesOption;
    QRadioButton *m_secondsOption;
    QRadioButton *m_autoOption;
    QComboBox *m_repeatBox;
    QComboBox *m_remindBox;
};
