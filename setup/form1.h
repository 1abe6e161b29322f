#pragma once

#include "model/eventstore.h"
#include "platform/services.h"
#include "setup/chosenunit.h"

#include <QDialog>

class Form2;
class QLabel;
class QListWidget;
class QSlider;

// The setup window: the list of events with Add, Remove and Edit, and how long the popup
// stays. Every change to the list is stored at once; Done stores the duration and ends
// the program.
class Form1 : public QDialog
{
    Q_OBJECT

public:
    explicit Form1(const Services &services, QWidget *parent = nullptr);
    ~Form1() override;

    // Shows the window, then reads the duration and the list.
    void Form_Load();
    void RefreshList();

    void btnAdd_Click();
    void Command1_Click(); // Remove
    void Command2_Click(); // Edit
    void Command3_Click(); // About
    void btnDone_Click();
    void sldShowFor_Change(int value);

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    Form2 &form2();
    int selectedNumber() const; // 0 when no line is selected
    void reportUnsaved();

    Services m_services;
    EventStore m_store;
    EventList m_events;
    ChosenUnit m_chosenUnit;
    std::unique_ptr<Form2> m_form2;

    QListWidget *lstEvents;
    QSlider *sldShowFor;
    QLabel *lblShowFor;
};
