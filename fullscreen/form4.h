#pragma once

#include "model/eventstore.h"
#include "platform/services.h"

#include <QDateTime>
#include <QWidget>

#include <optional>

class Form5;
class QComboBox;
class QLabel;
class QMenu;
class QTimer;
struct CountdownTexts;

// The full-screen countdown of one event, chosen from a drop-down list, in very large
// type, updated by a timer. A click on the background or a large text ends the program;
// the check mark in the corner opens the menu of unit, pace, pause, help and exit.
class Form4 : public QWidget
{
    Q_OBJECT

public:
    explicit Form4(const Services &services, QWidget *parent = nullptr);
    ~Form4() override;

    // Shows the screen maximised with the stored events, or ends the program when none
    // are stored.
    void Form_Load();

    void Timer1_Timer();
    void Form_Resize();
    void Form_Click(); // also a click on any of the four large labels
    void Image1_Click();

    void mnuPDUnit_Click(QChar code);
    void mnuPDelay_Click();
    void mnuPMinimise_Click();
    void mnuPInfo_Click();
    void mnuPExit_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QMenu *createMenu();
    void stretchLabels();
    void showTexts(const CountdownTexts &texts);
    Form5 &form5();

    Services m_services;
    EventStore m_store;
    EventList m_events;
    QList<std::optional<QDateTime>> m_eventDates; // converted once: date texts never change here
    std::unique_ptr<Form5> m_form5;

    // What the screen shows was worked out for this second, event and unit; ticks in
    // between have nothing new to show.
    struct Shown
    {
        QDateTime now;
        int number = 0;
        QChar code;
        friend bool operator==(const Shown &, const Shown &) = default;
    };
    Shown m_shown;

    QLabel *Image1;
    QComboBox *Combo1;
    QLabel *lblWhat;
    QLabel *Label1;
    QLabel *Label3;
    QLabel *lblAgo;
    QTimer *Timer1;
    QMenu *mnuPopUp;
};
