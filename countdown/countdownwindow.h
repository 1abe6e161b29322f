// SPDX-License-Identifier: MIT
#pragma once

#include "countdown/minimisepause.h"
#include "dates/writtenmoment.h"
#include "model/countdown.h"
#include "model/eventreference.h"
#include "model/eventstore.h"
#include "platform/core/services.h"

#include <QDateTime>
#include <QWidget>

#include <optional>

class SpeedDialog;
class SpokenNotice;
class QComboBox;
class QLabel;
class QMenu;
class QTimer;
struct CountdownTexts;

// The full-screen countdown of one event, chosen from a drop-down list, in very large
// type, updated by a timer. A click on the background or a large text ends the program;
// the check mark in the corner opens the menu of unit, pace, pause, help and exit.
class CountdownWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CountdownWindow(const WindowServices &services, QWidget *parent = nullptr);
    ~CountdownWindow() override;

    // Shows the screen maximised with the stored events, at the one named (the first when
    // none is, or the one named is not stored), or ends the program when none are stored.
    void load(const std::optional<EventReference> &shown = std::nullopt);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private Q_SLOTS:
    void timerTicked();
    void unitChosen(QChar code);
    void setDelayChosen();
    void minimiseChosen();
    void infoChosen();
    void exitChosen();

private:
    void windowResized();
    void follow(MinimisePause::Decision decision);
    void pause();
    void resume();
    void backgroundClicked(); // also a click on any of the four large labels
    void checkMarkClicked();
    void menuKeyPressed();
    QMenu *createMenu();
    void stretchLabels();
    void showTexts(const CountdownTexts &texts);
    void describe(const QString &line, const QDateTime &now, CountdownUnit unit);
    void speak(const QString &line);
    static QString caption();
    SpeedDialog &speedDialog();

    WindowServices m_services;
    EventStore m_store;
    EventList m_events;
    QList<std::optional<WrittenMoment>>
        m_eventDates; // converted once: date texts never change here
    std::unique_ptr<SpeedDialog> m_speedDialog;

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

    // What the window's accessible name last told, and when by the window's clock: a
    // screen reader hears of a new event or unit at once, of the counting on at most once
    // a minute.
    struct Described
    {
        QDateTime at;
        int number = 0;
        QChar code;
        CountdownUnit unit = CountdownUnit::Days;
    };
    Described m_described;

    MinimisePause m_minimisePause;

    QLabel *m_checkMark;
    QComboBox *m_eventCombo;
    QLabel *m_whatLabel;
    QLabel *m_numberLabel;
    QLabel *m_unitLabel;
    QLabel *m_agoLabel;
    SpokenNotice *m_spokenLine = nullptr;
    QTimer *m_timer;
    QMenu *m_menu;
};
