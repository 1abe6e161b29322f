// SPDX-License-Identifier: MIT
#include "setup/importdialog.h"

#include "platform/widgets/captionfit.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/twips.h"
#include "setup/remindernames.h"
#include "text/repeatwords.h"
#include "text/showntext.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The values double as column indexes in m_list. NoteColumn has to stay last, because the column
// count is taken as NoteColumn + 1, and the header labels have to follow the same order.
enum Column { NameColumn, DateColumn, RepeatColumn, ReminderColumn, NoteColumn };

// One note at most: an event that is already stored and also loses its repeat rule shows only the
// first, and an event with neither gets an empty cell.
QString noteOn(const ImportChoice &choice)
{
    if (choice.alreadyStored)
        return ImportDialog::tr("Already in the list");
    if (choice.event.ruleNotKept)
        return ImportDialog::tr("Next time only: it repeats in a way Kelvara 2 cannot");
    return QString();
}

} // namespace

// Keeps its own copy of the plan, so the caller may pass a temporary and still call chosen() after
// exec() returns.
ImportDialog::ImportDialog(const ImportPlan &plan, const QString &fileName,
    const QList<LeftOutEvent> &leftOut, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_plan(plan)
{
    designWindow(this, "frmImport", tr("Import Events"), 1500, 1800, 7200, 4800);

    auto *fileLabel = control<QLabel>(this, "lblImportFile", twipsRect(120, 120, 6960, 255),
        tr("Events in %1:").arg(shownText(QFileInfo(fileName).fileName())));
    // The events left out take the foot of the list's room.
    m_list = control<QTreeWidget>(
        this, "lstImport", twipsRect(120, 420, 6960, leftOut.isEmpty() ? 3240 : 2400));
    m_list->setColumnCount(NoteColumn + 1);
    m_list->setHeaderLabels({ tr("Event"), tr("Date"), tr("Repeats"), tr("Reminder"), tr("Note") });
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAccessibleName(tr("Events to import"));
    fileLabel->setBuddy(m_list);
    m_roomLabel = control<QLabel>(this, "lblImportRoom", twipsRect(120, 3780, 4320, 735));
    m_roomLabel->setWordWrap(true);
    m_importButton
        = control<QPushButton>(this, "btnImport", twipsRect(4560, 4260, 1215, 375), tr("&Import"));
    m_importButton->setDefault(true);
    auto *cancelButton = control<QPushButton>(
        this, "btnImportCancel", twipsRect(5865, 4260, 1215, 375), tr("Cancel"));
    // Null when nothing was left out, so the tab order below names this list only when it exists.
    QWidget *leftOutList = showLeftOut(leftOut);
    if (leftOutList)
        setTabOrderOf({ m_list, leftOutList, m_importButton, cancelButton });
    else
        setTabOrderOf({ m_list, m_importButton, cancelButton });

    // Needs the room label and the Import button to exist already, since filling ends in
    // showChosen(), which writes to both.
    fillList();
    fitCaptions(this);

    // Connected only after the list is filled; earlier, each cell set in fillList() would recount
    // the boxes.
    connect(m_list, &QTreeWidget::itemChanged, this, &ImportDialog::showChosen);
    connect(m_importButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Names each event of the file that cannot be imported, with the reason, below the list; the
// list of them, where there are any.
QWidget *ImportDialog::showLeftOut(const QList<LeftOutEvent> &leftOut)
{
    if (leftOut.isEmpty())
        return nullptr;
    // Fills the room the shorter main list leaves: that list ends at 420 + 2400 = 2820, this label
    // starts at 2880, and the list below it ends at 3150 + 510 = 3660, just where the full-height
    // main list would.
    auto *label = control<QLabel>(this, "lblImportLeftOut", twipsRect(120, 2880, 6960, 255),
        tr("%n events of the file cannot be imported:", nullptr, int(leftOut.size())));
    auto *list = control<QListWidget>(this, "lstImportLeftOut", twipsRect(120, 3150, 6960, 510));
    list->setAccessibleName(tr("Events that cannot be imported"));
    label->setBuddy(list);
    // Name and reason go into a single arg() call, so a "%2" inside an event's name is not
    // replaced by the reason.
    for (const LeftOutEvent &event : leftOut) {
        //: An event of the file that cannot be imported; %1 is its name, %2 why.
        const QString line = tr("%1: %2").arg(shownText(event.name), event.reason);
        auto *item = new QListWidgetItem(line, list);
        item->setToolTip(line);
    }
    return list;
}

// Adds one row per choice, in the plan's order. chosen() relies on row i being m_plan.choices[i],
// so the rows must not be sorted, moved or filtered.
void ImportDialog::fillList()
{
    // Read by the same index as the choices, so it must hold one entry for each of them.
    const QList<bool> chosen = initiallyChosen(m_plan);
    for (qsizetype i = 0; i < m_plan.choices.size(); ++i) {
        const ImportChoice &choice = m_plan.choices[i];
        auto *item = new QTreeWidgetItem(m_list);
        item->setText(NameColumn, shownText(choice.texts.name));
        item->setText(DateColumn, choice.texts.dateText);
        item->setText(RepeatColumn, repeatName(choice.event.repeat));
        // Without a reminder the cell stays empty; reminderName() would write "No reminder" there.
        if (choice.texts.remindMinutes)
            item->setText(ReminderColumn, reminderName(choice.texts.remindMinutes));
        item->setText(NoteColumn, noteOn(choice));
        item->setToolTip(NoteColumn, noteOn(choice));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The check box is the only record of the user's choice; m_plan is not updated when it
        // changes.
        item->setCheckState(NameColumn, chosen[i] ? Qt::Checked : Qt::Unchecked);
    }
    // Sized to their headings and texts as the list draws them, in the font the style gives
    // it once shown (a size worked out before can cut a longer translation's heading); what
    // does not fit scrolls, and the note tells itself whole as its tooltip too.
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    // No signal is connected yet during construction, so the label and the button get their first
    // state here.
    showChosen();
}

// Recounts from the check boxes on each change. With 3 places left and 4 boxes checked, the label
// reads "Places left in the list: 3. Chosen: 4, more than fit." and Import is disabled until one
// is unchecked.
void ImportDialog::showChosen()
{
    const int count = chosenCount();
    const QString room = m_plan.room == 0
        ? tr("The list is full: remove events before importing more.")
        : tr("Places left in the list: %n.", nullptr, m_plan.room);
    const QString chosen = count > m_plan.room ? tr("Chosen: %n, more than fit.", nullptr, count)
                                               : tr("Chosen: %n.", nullptr, count);
    m_roomLabel->setText(room + u' ' + chosen);
    // A full list has room 0, so no count can satisfy both conditions and Import stays disabled.
    m_importButton->setEnabled(count > 0 && count <= m_plan.room);
}

int ImportDialog::chosenCount() const
{
    int count = 0;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        count += m_list->topLevelItem(i)->checkState(NameColumn) == Qt::Checked ? 1 : 0;
    return count;
}

// Returns the plan's texts rather than the cells', which went through shownText() for display. It
// does not check the room itself; the disabled Import button does that.
QList<EventTexts> ImportDialog::chosen() const
{
    QList<EventTexts> texts;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        if (m_list->topLevelItem(i)->checkState(NameColumn) == Qt::Checked)
            texts.append(m_plan.choices[i].texts);
    }
    return texts;
}
