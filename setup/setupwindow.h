// SPDX-License-Identifier: MIT
#pragma once

#include "model/eventstore.h"
#include "platform/core/services.h"
#include "setup/chosenunit.h"

#include <QDialog>

#include <memory>

class EventDialog;
class EventFileReader;
class FileChooser;
class HintedList;
class ProcessStarter;
class QLabel;
class QSlider;

// The setup window: the list of events with Add, Remove, Edit and Import (from a calendar
// or an address book), and how long the popup stays. Every change to the list is stored at once;
// Done stores the duration and ends the program. Storing an event with a reminder starts the
// reminder agent, so that the reminder arrives without the user starting anything.
class SetupWindow : public QDialog
{
    Q_OBJECT

public:
    SetupWindow(const WindowServices &services, ProcessStarter &processes, FileChooser &files,
        EventFileReader &reader, QWidget *parent = nullptr);
    ~SetupWindow() override;

    // Shows the window, then reads the duration and the list.
    void load();
    void refreshList();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private Q_SLOTS:
    void addClicked();
    void removeClicked();
    void editClicked();
    void importClicked();
    void aboutClicked();
    void doneClicked();
    void showForChanged(int seconds);

private:
    EventDialog &eventDialog();
    int selectedNumber() const; // 0 when no line is selected
    void reportUnsaved();
    void reportFull();
    void tellOops(const QString &text);
    void startReminderAgent();
    void showEvents();
    void showAddedLine(
        int number, const QString &name, const QString &dateText, const QString &code);

    WindowServices m_services;
    ProcessStarter &m_processes;
    FileChooser &m_files;
    EventFileReader &m_reader;
    EventStore m_store;
    EventList m_events;
    ChosenUnit m_chosenUnit;
    std::unique_ptr<EventDialog> m_eventDialog;

    HintedList *m_eventList;
    QSlider *m_showForSlider;
    QLabel *m_showForLabel;
};
