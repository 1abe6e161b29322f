// SPDX-License-Identifier: MIT
#pragma once

#include "model/eventstore.h"
#include "platform/core/services.h"
#include "setup/chosenunit.h"

#include <QDateTime>
#include <QDialog>
#include <QPointer>

#include <memory>

class EventDialog;
class EventFileReader;
class FileChooser;
class HintedList;
struct ImportReading;
class ProcessStarter;
class QLabel;
class QProgressDialog;
class QPushButton;
class QSlider;

// The setup window: the list of events with Add, Remove, Edit and Import (from a calendar
// or an address book), and how long the popup stays. Every change to the list is stored at once;
// Done stores the duration and ends the program. Storing an event with a reminder starts the
// reminder agent, so that the reminder arrives without the user starting anything. The file
// to import is read in the background: the window goes on drawing and answering, and after a
// moment a progress dialog with Cancel shows the reading; closing the window ends it.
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
    QString shownCode(int number) const;
    void startReading(const QString &path);
    void readingEnded(const ImportReading &reading);
    void cancelReading();
    void endReading();
    void offerImport(const ImportReading &reading);
    void setListButtonsEnabled(bool enabled);

    WindowServices m_services;
    ProcessStarter &m_processes;
    FileChooser &m_files;
    EventFileReader &m_reader;
    EventStore m_store;
    EventList m_events;
    // The events Add stored since the list was last read anew, with the code as chosen.
    struct AddedLine
    {
        int number;
        QString name;
        QString dateText;
        QString code;
    };
    QList<AddedLine> m_addedLines;
    ChosenUnit m_chosenUnit;
    std::unique_ptr<EventDialog> m_eventDialog;

    // The reading under way, if any: the file, the moment it was chosen, the dialog that
    // shows it (hidden for its first moment), and the button that lost the focus when the
    // buttons were disabled for it.
    QString m_readingPath;
    QDateTime m_readingStarted;
    QPointer<QProgressDialog> m_readingProgress;
    QPointer<QWidget> m_focusToGiveBack;

    HintedList *m_eventList;
    QList<QPushButton *> m_listButtons; // Add, Remove, Edit and Import
    QSlider *m_showForSlider;
    QLabel *m_showForLabel;
};
