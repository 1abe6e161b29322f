// SPDX-License-Identifier: MIT
#pragma once

#include "model/importplan.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

// Shows what a calendar or an address book holds, each event with a check box, and says how
// many the list has room for. Events the list holds already, and those beyond the room
// left, start unchecked; Import is offered while the checked ones fit. The events of the file
// that cannot be imported are named below, each with the reason.
class ImportDialog : public QDialog
{
    Q_OBJECT

public:
    ImportDialog(const ImportPlan &plan, const QString &fileName,
        const QList<LeftOutEvent> &leftOut = {}, QWidget *parent = nullptr);

    // The checked events, in the file's order, as they are to be stored.
    QList<EventTexts> chosen() const;

private:
    int chosenCount() const;
    void fillList();
    QWidget *showLeftOut(const QList<LeftOutEvent> &leftOut);
    void showChosen();

    ImportPlan m_plan;
    QTreeWidget *m_list;
    QLabel *m_roomLabel;
    QPushButton *m_importButton;
};
