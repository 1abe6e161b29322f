#pragma once

#include "platform/messageboxes.h"
#include "platform/services.h"
#include "setup/chosenunit.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

// The Add/Edit event dialog: a date, a name and a display unit. OK refuses a date that is
// not a date or not on a later day; it is hidden, not destroyed, between uses, so its
// caption, texts and option carry over to the next.
class Form2 : public QDialog
{
    Q_OBJECT

public:
    Form2(const Services &services, ChosenUnit &chosenUnit, QWidget *parent = nullptr);

    void setTexts(const QString &eventText, const QString &dateText);
    QString eventText() const;
    QString dateText() const;
    // Selects the option of a unit code's letter; any letter outside the options is Days.
    void selectUnit(QChar code);

    // Shows the dialog modally; true when OK took the texts, false on Cancel.
    bool showModal();

    void Command1_Click();
    void Command2_Click();

protected:
    void reject() override;

private:
    // The options with the unit code each stands for, Days first.
    QList<std::pair<QRadioButton *, QChar>> unitOptions() const;
    void refuseDate(const QString &text, MessageIcon icon);
    void takeChosenUnit();

    Services m_services;
    ChosenUnit &m_chosenUnit;

    QLineEdit *txtDate;
    QLineEdit *txtEvent;
    QRadioButton *Option1;
    QRadioButton *Option2;
    QRadioButton *Option3;
    QRadioButton *Option4;
    QRadioButton *Option5;
};
