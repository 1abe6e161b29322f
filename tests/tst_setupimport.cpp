// SPDX-License-Identifier: MIT
#include "setup/importdialog.h"
#include "setup/setupwindow.h"
#include "support/fakes.h"
#include "support/modalwatcher.h"
#include "support/widgetchecks.h"
#include "support/windowfixture.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Three contacts: Ada's birthday is stored already; Grace's and Alan's are not. Grace's card
// has a UID.
const QByteArray kContacts = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ada Lovelace\r\nBDAY:2026-12-10\r\n"
                             "END:VCARD\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nUID:grace-1\r\n"
                             "FN:Grace Hopper\r\n"
                             "BDAY:1906-12-09\r\nEND:VCARD\r\nBEGIN:VCARD\r\nVERSION:4.0\r\n"
                             "FN:Alan Turing\r\nBDAY:--0623\r\nEND:VCARD\r\n";

} // namespace

// Import in the setup window over fakes: the file chooser chooses as told, the import
// dialog is answered as a user would, and the store is checked for what was written.
class SetupImportTest : public QObject
{
    Q_OBJECT

private:
    // Declared before m_form, so destruction in reverse order takes the window down while the
    // fakes it was built over still exist; cleanup() keeps the same order by resetting the window
    // before init() replaces the fakes.
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<SetupWindow> m_form;
    ModalWatcher m_dialogs;
    QTemporaryDir m_folder;

    // Writes the bytes to one fixed name in the scratch folder, so a second call replaces the
    // first file. The name matters, because the messages expected below begin with "contacts.vcf".
    // A failed open or a short write gives a null string instead of a path.
    QString fileHolding(const QByteArray &bytes)
    {
        const QString path = m_folder.filePath(QStringLiteral("contacts.vcf"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(bytes) != bytes.size())
            return QString();
        // The QFile is closed as it goes out of scope here, which flushes its buffer, so the whole
        // text is on disk before a caller hands the path to the window.
        return path;
    }

    // Builds the window over the current fakes and fills its list from the store. init() does not
    // do this, so each test calls it before clickImport() or lines(), at the moment that suits
    // what it stores or counts.
    void load()
    {
        m_form = std::make_unique<SetupWindow>(
            m_fakes->services(), m_fakes->processes, m_fakes->files, m_fakes->reader);
        m_form->load();
    }

    // The checks in the tests come straight after this call, so a test that expects the import
    // dialog has to register its answer with m_dialogs beforehand.
    void clickImport()
    {
        QTest::mouseClick(findNamed<QPushButton>(m_form.get(), "btnImport"), Qt::LeftButton);
    }

    // Imports the chosen file, the reader answering at once.
    void importChosenFile()
    {
        clickImport();
        m_fakes->reader.answer();
    }

    QStringList lines() const { return itemTexts(m_form->findChild<QListWidget *>("lstEvents")); }

    // Whether each of Add, Remove, Edit and Import can be clicked.
    QList<bool> listButtonsEnabled() const
    {
        QList<bool> enabled;
        for (const char *name : { "btnAdd", "Command1", "Command2", "btnImport" })
            enabled.append(findNamed<QPushButton>(m_form.get(), name)->isEnabled());
        return enabled;
    }

private Q_SLOTS:
    void init()
    {
        // New fakes for every test and data row, so no count, message or stored key carries over.
        // The store starts with one event, whose name and date (10/12/2026, day first) match Ada's
        // card in kContacts, BDAY 2026-12-10.
        m_fakes = std::make_unique<FakeServices>();
        m_fakes->store.putEvents({ { QStringLiteral("Ada Lovelace's birthday"),
            QStringLiteral("10/12/2026"), QStringLiteral("dy") } });
        m_dialogs.clear();
    }

    void cleanup()
    {
        KELVARA_VERIFY_DIALOGS(m_dialogs);
        // The window has to be gone before the next line, or it would itself be counted among the
        // top-level widgets. What is left there would be a dialog or window that outlived its
        // test.
        m_form.reset();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // The events chosen are stored after the list's in one write, each as Add stores it.
    void importStoresTheChosenEventsInOneWrite()
    {
        m_fakes->files.chosen = fileHolding(kContacts);
        load();
        QStringList offered;
        m_dialogs.expect<ImportDialog>(QStringLiteral("frmImport"), [&](ImportDialog &dialog) {
            const auto *list = findNamed<QTreeWidget>(&dialog, "lstImport");
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                const QTreeWidgetItem *item = list->topLevelItem(i);
                offered.append(
                    item->text(0) + u'|' + (item->checkState(0) == Qt::Checked ? u'x' : u' '));
            }
            // Alan's is left out.
            list->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
            QTest::mouseClick(findNamed<QPushButton>(&dialog, "btnImport"), Qt::LeftButton);
        });
        importChosenFile();

        QCOMPARE(offered,
            (QStringList { "Ada Lovelace's birthday| ", "Grace Hopper's birthday|x",
                "Alan Turing's birthday|x" }));
        QCOMPARE(m_fakes->files.asked.size(), 1);
        QCOMPARE(m_fakes->files.asked[0].owner, m_form.get());
        QVERIFY(m_fakes->files.asked[0].filter.contains(QLatin1String("*.vcf")));
        QCOMPARE(m_fakes->store.get(QStringLiteral("Number")), QStringLiteral("2"));
        QCOMPARE(
            m_fakes->store.get(QStringLiteral("E2")), QStringLiteral("Grace Hopper's birthday"));
        QCOMPARE(m_fakes->store.get(QStringLiteral("Date2")), QStringLiteral("09/12/1906"));
        QCOMPARE(m_fakes->store.get(QStringLiteral("CDT2")), QStringLiteral(" y"));
        QCOMPARE(m_fakes->store.get(QStringLiteral("Uid2")), QStringLiteral("grace-1#birthday"));
        QCOMPARE(m_fakes->store.get(QStringLiteral("E3")), std::nullopt);
        QCOMPARE(lines(),
            (QStringList { "Ada Lovelace's birthday @ 10/12/2026 (dy)",
                "Grace Hopper's birthday @ 09/12/1906 ( y)" }));
        QVERIFY(m_fakes->processes.started.isEmpty());
    }

    // Two events chosen go in as one write, the count after them.
    void twoChosenEventsAreOneWrite()
    {
        m_fakes->files.chosen = fileHolding(kContacts);
        load();
        m_dialogs.expect<ImportDialog>(QStringLiteral("frmImport"), [](ImportDialog &dialog) {
            QTest::mouseClick(findNamed<QPushButton>(&dialog, "btnImport"), Qt::LeftButton);
        });
        m_fakes->store.writes = 0;
        m_fakes->store.writtenKeys.clear();
        importChosenFile();

        QCOMPARE(m_fakes->store.writes, 1);
        QCOMPARE(m_fakes->store.writtenKeys.last(), QStringLiteral("Number"));
        QCOMPARE(m_fakes->store.get(QStringLiteral("Number")), QStringLiteral("3"));
    }

    // Nothing is written when the user does not go through with it, or the file gives
    // nothing; a file that cannot be read is told of in a sentence naming it.
    void nothingIsWrittenUnlessImportIsChosen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");

        QTest::newRow("chooser cancelled") << "no file"
                                           << "";
        QTest::newRow("dialog cancelled") << "cancel"
                                          << "";
        QTest::newRow("no dates") << "no dates"
                                  << "contacts.vcf holds no events, birthdays or anniversaries to "
                                     "import.";
        QTest::newRow("no date that can be read")
            << "unread dates"
            << "contacts.vcf holds no events, birthdays or anniversaries to import.";
        QTest::newRow("not an address book")
            << "not a card"
            << "contacts.vcf is neither a calendar (iCalendar, .ics) nor an address book (vCard, "
               ".vcf).";
    }

    void nothingIsWrittenUnlessImportIsChosen()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);

        if (how == QLatin1String("cancel")) {
            m_fakes->files.chosen = fileHolding(kContacts);
            m_dialogs.expect<ImportDialog>(QStringLiteral("frmImport"), [](ImportDialog &dialog) {
                QTest::mouseClick(
                    findNamed<QPushButton>(&dialog, "btnImportCancel"), Qt::LeftButton);
            });
        } else if (how == QLatin1String("no dates")) {
            m_fakes->files.chosen
                = fileHolding("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Nobody\r\nEND:VCARD\r\n");
        } else if (how == QLatin1String("unread dates")) {
            m_fakes->files.chosen = fileHolding(
                "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Nobody\r\nBDAY:1985\r\nEND:VCARD\r\n");
        } else if (how == QLatin1String("not a card")) {
            m_fakes->files.chosen = fileHolding("Ada, 10 December\n");
        }
        load();
        m_fakes->store.writtenKeys.clear();
        importChosenFile();

        QVERIFY(m_fakes->store.writtenKeys.isEmpty());
        QCOMPARE(m_fakes->store.get(QStringLiteral("Number")), QStringLiteral("1"));
        QStringList told;
        for (const AskedMessage &asked : m_fakes->messages.asked)
            told.append(asked.text);
        QCOMPARE(told, message.isEmpty() ? QStringList() : QStringList { message });
    }

    // The events of the file that cannot be imported are named in the import dialog, with
    // the reason.
    void theDialogNamesTheEventsLeftOut()
    {
        m_fakes->files.chosen = fileHolding(kContacts
            + "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bo\r\nBDAY:1985\r\nEND:VCARD\r\n"
            + "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Cy\r\nANNIVERSARY;VALUE=text:spring\r\n"
              "END:VCARD\r\n");
        load();
        QString caption;
        QStringList named;
        m_dialogs.expect<ImportDialog>(QStringLiteral("frmImport"), [&](ImportDialog &dialog) {
            const auto *label = dialog.findChild<QLabel *>(QStringLiteral("lblImportLeftOut"));
            const auto *list = dialog.findChild<QListWidget *>(QStringLiteral("lstImportLeftOut"));
            caption = label ? label->text() : QString();
            named = list ? itemTexts(list) : QStringList();
            QTest::mouseClick(findNamed<QPushButton>(&dialog, "btnImportCancel"), Qt::LeftButton);
        });
        importChosenFile();
        QCOMPARE(caption, QStringLiteral("2 events of the file cannot be imported:"));
        QCOMPARE(named,
            (QStringList { "Bo's birthday: Its date cannot be read.",
                "Cy's anniversary: Its date cannot be read." }));
    }

    // The list the import is told apart from is the store's as it is when the file is read,
    // not as the window last showed it.
    void eventsStoredMeanwhileCountAsStored()
    {
        m_fakes->files.chosen = fileHolding(kContacts);
        load();
        m_fakes->store.putEvents({ { QStringLiteral("Ada Lovelace's birthday"),
                                       QStringLiteral("10/12/2026"), QStringLiteral("dy") },
            { QStringLiteral("Grace Hopper's birthday"), QStringLiteral("09/12/1906"),
                QStringLiteral("dy") } });
        QList<bool> checked;
        m_dialogs.expect<ImportDialog>(QStringLiteral("frmImport"), [&](ImportDialog &dialog) {
            const auto *list = findNamed<QTreeWidget>(&dialog, "lstImport");
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                checked.append(list->topLevelItem(i)->checkState(0) == Qt::Checked);
            QTest::mouseClick(findNamed<QPushButton>(&dialog, "btnImportCancel"), Qt::LeftButton);
        });
        importChosenFile();
        QCOMPARE(checked, (QList<bool> { false, false, true }));
    }

    // While the file is read the window goes on answering, but the list is not changed and
    // no second import starts; after a moment a progress dialog, modal to the window, names
    // the file, and the answer then goes on to the import dialog.
    void theWindowAnswersWhileTheFileIsRead()
    {
        m_fakes->files.chosen = fileHolding(kContacts);
        load();
        auto *importButton = findNamed<QPushButton>(m_form.get(), "btnImport");
        importButton->setFocus();
        QString label;
        QString cancelText;
        bool busy = false;
        bool blocksTheWindow = false;
        QList<bool> buttonsWhileShown;
        m_dialogs.expectClosingItself(QStringLiteral("dlgReading"), [&](QDialog &dialog) {
            auto &progress = static_cast<QProgressDialog &>(dialog);
            label = progress.labelText();
            const QList<QPushButton *> buttons = progress.findChildren<QPushButton *>();
            cancelText = buttons.size() == 1 ? buttons[0]->text() : QString();
            busy = progress.minimum() == 0 && progress.maximum() == 0;
            blocksTheWindow = progress.windowModality() == Qt::WindowModal
                && progress.parentWidget() == m_form.get();
            buttonsWhileShown = listButtonsEnabled();
            // The file is read while the dialog shows; then it closes.
            QTimer::singleShot(0, m_form.get(), [this] { m_fakes->reader.answer(); });
        });
        m_dialogs.expect<ImportDialog>(QStringLiteral("frmImport"), [](ImportDialog &dialog) {
            QTest::mouseClick(findNamed<QPushButton>(&dialog, "btnImport"), Qt::LeftButton);
        });
        clickImport();

        QVERIFY(m_fakes->reader.reading());
        // Not yet shown: a quick reading flashes nothing.
        QVERIFY(!m_form->findChild<QProgressDialog *>()->isVisible());
        QCOMPARE(listButtonsEnabled(), (QList<bool> { false, false, false, false }));
        auto *slider = findNamed<QSlider>(m_form.get(), "sldShowFor");
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(
            findNamed<QLabel>(m_form.get(), "lblShowFor")->text(), QStringLiteral("8 seconds."));
        clickImport();
        QCOMPARE(m_fakes->reader.paths.size(), 1);
        QCOMPARE(m_fakes->files.asked.size(), 1);

        QTRY_VERIFY_WITH_TIMEOUT(!m_fakes->reader.reading(), 20000);
        QCOMPARE(label, QStringLiteral("Reading contacts.vcf..."));
        QCOMPARE(cancelText, QStringLiteral("Cancel"));
        QVERIFY(busy);
        QVERIFY(blocksTheWindow);
        QCOMPARE(buttonsWhileShown, (QList<bool> { false, false, false, false }));
        QCOMPARE(m_fakes->store.get(QStringLiteral("Number")), QStringLiteral("3"));
        QCOMPARE(listButtonsEnabled(), (QList<bool> { true, true, true, true }));
        // The window takes the focus back from the dialogs as their windows close.
        QTRY_COMPARE(m_form->focusWidget() ? m_form->focusWidget()->objectName() : QString(),
            importButton->objectName());
        QTRY_VERIFY(!m_form->findChild<QProgressDialog *>());
    }

    // Cancel, Escape or the progress dialog's close box end the reading: nothing is stored or
    // told, and the list can be changed again.
    void cancellingEndsTheReading_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close box") << "close";
    }

    void cancellingEndsTheReading()
    {
        QFETCH(QString, how);
        m_fakes->files.chosen = fileHolding(kContacts);
        load();
        m_fakes->store.writtenKeys.clear();
        m_dialogs.expect<QProgressDialog>(
            QStringLiteral("dlgReading"), [&](QProgressDialog &progress) {
                if (how == QLatin1String("cancel"))
                    QTest::mouseClick(progress.findChild<QPushButton *>(), Qt::LeftButton);
                else if (how == QLatin1String("escape"))
                    QTest::keyClick(&progress, Qt::Key_Escape);
                else
                    progress.close();
            });
        clickImport();

        QTRY_VERIFY_WITH_TIMEOUT(!m_fakes->reader.reading(), 20000);
        QCOMPARE(m_fakes->reader.cancelled, 1);
        QVERIFY(!m_fakes->reader.answer());
        QVERIFY(m_fakes->store.writtenKeys.isEmpty());
        QVERIFY(m_fakes->messages.asked.isEmpty());
        QCOMPARE(listButtonsEnabled(), (QList<bool> { true, true, true, true }));
        QVERIFY(!m_fakes->programEnd.ended());
    }

    // Leaving the window, by its close box or Done, or the window going, ends the reading.
    void leavingTheWindowEndsTheReading_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close box") << "close";
        QTest::newRow("Done") << "done";
        QTest::newRow("window gone") << "gone";
    }

    void leavingTheWindowEndsTheReading()
    {
        QFETCH(QString, how);
        m_fakes->files.chosen = fileHolding(kContacts);
        load();
        clickImport();
        QVERIFY(m_fakes->reader.reading());
        if (how == QLatin1String("close"))
            QVERIFY(!m_form->close());
        else if (how == QLatin1String("done"))
            QTest::mouseClick(findNamed<QPushButton>(m_form.get(), "btnDone"), Qt::LeftButton);
        else
            m_form.reset();

        QCOMPARE(m_fakes->reader.cancelled, 1);
        QVERIFY(!m_fakes->reader.reading());
        QCOMPARE(m_fakes->programEnd.ended(), how != QLatin1String("gone"));
        QCOMPARE(m_fakes->store.get(QStringLiteral("Number")), QStringLiteral("1"));
        QVERIFY(m_fakes->messages.asked.isEmpty());
    }
};

QTEST_MAIN(SetupImportTest)
#include "tst_setupimport.moc"
