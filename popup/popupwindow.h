// SPDX-License-Identifier: MIT
#pragma once

#include "model/eventstore.h"
#include "platform/core/services.h"

#include <QDialog>

class ProcessStarter;
class QGroupBox;
class QListWidget;
class QPushButton;
class QTimer;

// The longest line the popup is laid out to show in full.
QString longestDesignedLine();

// Where the popup goes: its right and bottom edges 300 and 750 twips in from those of the
// screen, moved up or left only as far as it takes to lie inside the work area (the part
// of the screen that panels leave free).
QPoint popupPlace(const QRect &screen, const QRect &workArea, const QSize &window);

// The upcoming-events popup of a plain start: one countdown line per stored event near the
// bottom-right corner of the primary screen. Its first timer tick ends the program unless
// the user held it; once held it refreshes every 5 seconds until closed. Shown at log-on, it
// starts the reminder agent when a reminder lies ahead, so that one written into the settings
// by hand is served too.
class PopupWindow : public QDialog
{
    Q_OBJECT

public:
    PopupWindow(
        const WindowServices &services, ProcessStarter &processes, QWidget *parent = nullptr);

    // Loads the events and shows the popup, or ends the program when none are stored.
    void load();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private Q_SLOTS:
    void closeClicked();
    void holdClicked();
    void timerTicked();

private:
    void fillList();
    void tellCurrentLine();
    void startAgentForRemindersAhead();

    WindowServices m_services;
    ProcessStarter &m_processes;
    EventStore m_store;
    EventList m_events; // as read at load; later ticks do not read the store again

    QGroupBox *m_frame;
    QListWidget *m_eventList;
    QPushButton *m_holdButton;
    QPushButton *m_closeButton;
    QTimer *m_timer;
};
