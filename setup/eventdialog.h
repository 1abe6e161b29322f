// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/messageboxes.h"
#include "platform/core/services.h"
#include "setup/chosenunit.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QRadioButton;

// The Add/Edit event dialog: a date, a name, a display unit and whether the event comes
// back every year. OK refuses a date that is not a date, and for a one-off event one that
// is not on a later day; it is hidden, not destroyed, between uses, so its
// caption, texts and option carry over to the next.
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
    // The "Every year" box; like the other contents it carries over between uses.
    void setYearly(bool yearly);
    bool isYearly() const;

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
    QCheckBox *m_yearlyBox;
};
