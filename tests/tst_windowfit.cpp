// SPDX-License-Identifier: MIT
#include "countdown/countdownwindow.h"
#include "countdown/speeddialog.h"
#include "launcher/launchnote.h"
#include "platform/widgets/twips.h"
#include "popup/popupwindow.h"
#include "setup/eventdialog.h"
#include "setup/importdialog.h"
#include "setup/setupwindow.h"
#include "support/fakes.h"
#include "text/placeholdernames.h"
#include "text/popuplines.h"
#include "translations/language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTreeView>

#include <functional>
#include <memory>

namespace {

// Overlaps drawn so: the countdown screen's check mark is drawn in the top-left corner of a
// square that the right-aligned "Event:" label reaches into, and the setup window's "Display
// box for:" reaches a twip into the slider's row; neither text touches the other control.
bool designedOverlap(const QWidget *one, const QWidget *other)
{
    // Object names alone decide, in either order: Label2 passed before Image1 counts just like
    // Image1 before Label2. Renaming one of these controls ends its exemption, and
    // verifyNoOverlaps() then reports the pair.
    const QStringList names { one->objectName(), other->objectName() };
    auto pair = [&names](const char *first, const char *second) {
        return names.contains(QLatin1String(first)) && names.contains(QLatin1String(second));
    };
    return pair("Image1", "Label2") || pair("Label1", "sldShowFor");
}

// The designed controls directly inside a container, as shown.
QList<QWidget *> shownControls(const QWidget *container)
{
    QList<QWidget *> controls;
    for (QWidget *child : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // isHidden() asks whether the child itself was hidden, so a child counts even while its
        // window is not yet on screen. Qt gives some of its internal helper widgets names
        // beginning with "qt_"; those and unnamed children are left out, so a control needs an
        // object name to be checked for overlaps.
        if (!child->isWindow() && !child->isHidden()
            && !child->objectName().startsWith(QLatin1String("qt_"))
            && !child->objectName().isEmpty())
            controls.append(child);
    }
    return controls;
}

// The text as it is drawn: the ampersand marking a keyboard mnemonic takes no room, so "&Add" is
// measured as "Add". Widgets that are neither button nor label give an empty string, which
// verifyCaptionFits() takes as nothing to check.
QString caption(const QWidget *control)
{
    QString text;
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        text = button->text();
    else if (const auto *label = qobject_cast<const QLabel *>(control))
        text = label->text();
    return text.remove(u'&');
}

QString where(const QWidget *control, const QString &what)
{
    // The three-argument arg() fills all places in one pass, so a caption that itself contains
    // "%1" appears unchanged in the failure message.
    return QStringLiteral("%1/%2: %3")
        .arg(control->window()->objectName(), control->objectName(), what);
}

// Every text a window shows or gives a screen reader: captions, titles, items, menus, and
// accessible names and descriptions.
QStringList textsOf(const QWidget *window)
{
    // findChildren() does not return the window itself, so its own texts are gathered before the
    // loop.
    QStringList texts { window->windowTitle(), window->accessibleName(),
        window->accessibleDescription() };
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        texts << widget->accessibleName() << widget->accessibleDescription();
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts << button->text();
        else if (const auto *label = qobject_cast<const QLabel *>(widget))
            texts << label->text();
        else if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
            texts << frame->title();
        else if (const auto *box = qobject_cast<const QComboBox *>(widget)) {
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
        } else if (const auto *list = qobject_cast<const QListWidget *>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
        }
        for (const QAction *action : widget->actions())
            texts << action->text();
    }
    for (const QMenu *menu : window->findChildren<QMenu *>()) {
        for (const QAction *action : menu->actions())
            texts << action->text();
    }
    // Most widgets carry no accessible name or description and have added empty strings. Repeated
    // texts stay in the list, which does no harm to a lookup by contains().
    texts.removeAll(QString());
    return texts;
}

} // namespace

// Every window and dialog made at one application font; each is then looked over as the
// user would see it: nothing cut off, nothing drawn smaller, nothing on top of another.
class WindowFitTest : public QObject
{
    Q_OBJECT

private:
    // These are members so that they outlive the windows makeWindow() builds on them. One test
    // object serves the whole run, so what a window changes in them can still be there in the next
    // row.
    FakeServices m_fakes;
    FakeProcessStarter m_processes;
    ChosenUnit m_chosenUnit;
    // Each row of everyWindowFitsTheFont() starts from this font and changes just the size, so
    // sizes never build on one another.
    QFont m_originalFont;

    // Builds the window that a data row names, in the font and language set at that moment, and
    // hands it to the caller. The names must match those in the _data() functions: a name that no
    // branch knows falls through to the launcher note at the end, so a new window needs its own
    // branch before that.
    std::unique_ptr<QWidget> makeWindow(const QString &name)
    {
        if (name == QLatin1String("popup")) {
            auto popup = std::make_unique<PopupWindow>(m_fakes.services(), m_processes);
            popup->load();
            return popup;
        }
        if (name == QLatin1String("setup")) {
            auto setup = std::make_unique<SetupWindow>(
                m_fakes.services(), m_processes, m_fakes.files, m_fakes.reader);
            setup->load();
            return setup;
        }
        // The prefix covers two row names, "event dialog" and "event dialog, a date alone"; the
        // ending is looked at further down to choose the date text.
        if (name.startsWith(QLatin1String("event dialog"))) {
            auto dialog = std::make_unique<EventDialog>(m_fakes.services(), m_chosenUnit);
            // The title is looked up under SetupWindow's translation context, so its length is
            // that of the language under test. The number goes in after translating, because the
            // lookup needs the source text with its %1.
            dialog->setWindowTitle(
                QCoreApplication::translate("SetupWindow", "Add Event (Number: %1)").arg(50));
            // A date text with the widest digits the general form has; without a time, the
            // reminders are named by the 09:00 they come at.
            const QDateTime moment(QDate(2028, 12, 28), QTime(20, 58, 58));
            dialog->setTexts(QStringLiteral("Dentist"),
                name.endsWith(QLatin1String("a date alone"))
                    ? m_fakes.locale.generalDateText(moment.date().startOfDay())
                    : m_fakes.locale.generalDateText(moment));
            dialog->show();
            return dialog;
        }
        if (name == QLatin1String("countdown")) {
            auto countdown = std::make_unique<CountdownWindow>(m_fakes.services());
            countdown->load();
            return countdown;
        }
        if (name == QLatin1String("import dialog")) {
            // The longest texts the list and the room label show.
            const QDateTime moment(QDate(2028, 12, 28), QTime(20, 58, 58));
            ImportPlan plan { { { { QString(60, u'W'), moment, Repeat::Never, true },
                                  { QString(60, u'W'), m_fakes.locale.generalDateText(moment),
                                      QStringLiteral("d") },
                                  false } },
                48 };
            // With the two copies the plan holds three equal choices.
            plan.choices.append(plan.choices[0]);
            plan.choices.append(plan.choices[0]);
            // With the longest reasons for events it cannot take.
            const QList<LeftOutEvent> leftOut {
                { QString(60, u'W'),
                    QCoreApplication::translate("CalendarImport",
                        "It changes one date of a repeating event the file does not hold.") },
                { QString(60, u'W'),
                    QCoreApplication::translate("CalendarImport",
                        "Its repeat rule gives no date within a hundred years.") },
            };
            auto dialog
                = std::make_unique<ImportDialog>(plan, QStringLiteral("contacts.vcf"), leftOut);
            dialog->show();
            return dialog;
        }
        if (name == QLatin1String("speed dialog")) {
            auto dialog = std::make_unique<SpeedDialog>();
            // A QSlider keeps its value within its range, so a range ending below 5000 would leave
            // it at its maximum.
            dialog->findChild<QSlider *>(QStringLiteral("Slider1"))->setValue(5000);
            dialog->show();
            return dialog;
        }
        const launcher::LaunchServices services { m_fakes.messages, m_processes,
            m_fakes.programEnd };
        // Both launcher rows end up here: "launcher setup" ends in "setup" and gets kSetup,
        // "launcher full screen" gets kFullScreen. The plain "setup" was already answered above.
        auto note = std::make_unique<launcher::LaunchNote>(
            name.endsWith(QLatin1String("setup")) ? launcher::kSetup : launcher::kFullScreen,
            services, QString(), QString());
        note->show();
        return note;
    }

    // Checks width by kind of control, then height for all that have a caption. QVERIFY2 returns
    // from this helper alone, so the caller has to ask for the failure itself.
    static void verifyCaptionFits(const QWidget *control)
    {
        const QString text = caption(control);
        if (text.isEmpty())
            return;
        const QFontMetrics metrics(control->font());
        const int textWidth = metrics.horizontalAdvance(text);
        // These two draw an indicator beside the text, and the size hint includes it. They have to
        // be tested before the general button case, since both classes derive from
        // QAbstractButton.
        if (qobject_cast<const QRadioButton *>(control)
            || qobject_cast<const QCheckBox *>(control)) {
            QVERIFY2(
                control->sizeHint().width() <= control->width(), qPrintable(where(control, text)));
        } else if (qobject_cast<const QAbstractButton *>(control)) {
            // A plain button needs its text and a frame on both sides: 60 pixels of text with a
            // frame of 2 need 64. The padding a style would like to add is not demanded.
            const int frame
                = control->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control);
            QVERIFY2(textWidth + 2 * frame <= control->width(), qPrintable(where(control, text)));
        } else if (const auto *label = qobject_cast<const QLabel *>(control);
                   label && !label->wordWrap()) {
            // contentsRect() leaves out the label's frame and margin. Labels that wrap skip this
            // test, as their text may go on in a further line; for them the height of one line is
            // still checked below.
            QVERIFY2(textWidth <= label->contentsRect().width(), qPrintable(where(control, text)));
        }
        QVERIFY2(
            metrics.height() <= control->height(), qPrintable(where(control, text + " height")));
    }

    static void verifyTextBoxShowsItsText(const QLineEdit *box)
    {
        // Margins and frame are taken off on both sides. A box with contents 100 wide and a frame
        // of 2 leaves 100 - 4 - 4 = 92 pixels for its text.
        const int room = box->contentsRect().width() - 2 * 2 // the box's text margins
            - 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) <= room,
            qPrintable(where(box, box->text())));
        QVERIFY2(box->fontMetrics().height() <= box->height(), qPrintable(where(box, "height")));
    }

    // Each heading of a list's columns shows whole: the column is as wide as the heading
    // needs, however long its translation.
    static void verifyHeadingsShown(const QTreeView *list)
    {
        const QHeaderView *header = list->header();
        for (int section = 0; section < header->count(); ++section) {
            const QString heading = list->model()->headerData(section, Qt::Horizontal).toString();
            // The hint is the header's own reckoning and includes the room the style wants around
            // the text, which measuring the heading alone would miss.
            QVERIFY2(header->sectionSize(section) >= header->sectionSizeHint(section),
                qPrintable(where(list, heading)));
        }
    }

    // Each line of a drop-down fits the room the closed drop-down shows it in.
    static void verifyDropDownShowsItsLines(const QComboBox *box)
    {
        // The style knows the box just through this option. initFrom() fills in what all widgets
        // share, such as rectangle, state and font metrics; whether the box is editable or framed
        // must be added, because both can change the room left for the text.
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.frame = box->hasFrame();
        // The edit field is what remains of the closed box once the frame and the arrow have taken
        // their share.
        const QRect room = box->style()->subControlRect(
            QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        // All lines are measured, not just the current one, since the user may choose any of them.
        for (int i = 0; i < box->count(); ++i) {
            QVERIFY2(box->fontMetrics().horizontalAdvance(box->itemText(i)) <= room.width(),
                qPrintable(where(box, box->itemText(i))));
        }
        QVERIFY2(box->fontMetrics().height() <= room.height(), qPrintable(where(box, "height")));
    }

    static void verifyFrameCaptionClear(const QGroupBox *frame)
    {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        // No check box is listed, so the style places the caption as for a plain frame. A
        // checkable frame would also need SC_GroupBoxCheckBox here to get the right place.
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.textAlignment = frame->alignment();
        const QRect label = frame->style()->subControlRect(
            QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        // What is drawn of the caption: its ink, which in some texts ends short of the advance
        // of its last letter (the style sizes the caption's place to the ink).
        QString shown = frame->title();
        // remove() changes the string it is called on, so it works on the copy and the frame keeps
        // its title.
        const int titleWidth = frame->fontMetrics().boundingRect(shown.remove(u'&')).width();
        // QRect::right() is the last column inside the rectangle, hence the strict comparison: a
        // caption starting at 9 and 91 wide ends at 99, which still lies within a frame 100 wide.
        QVERIFY2(titleWidth <= label.width() && label.right() < frame->width(),
            qPrintable(where(frame, frame->title())));
        // The style's rectangle and the children's geometry are both in the frame's coordinates,
        // so they can be compared directly.
        for (const QWidget *inside : shownControls(frame))
            QVERIFY2(!inside->geometry().intersects(label),
                qPrintable(where(inside, "over " + frame->title())));
    }

    // No two controls of one container overlap, and each lies within its container.
    static void verifyNoOverlaps(const QWidget *container)
    {
        // Looks at direct children alone; what lies inside a group box is covered when the caller
        // passes that box as the container.
        const QList<QWidget *> controls = shownControls(container);
        for (int i = 0; i < controls.size(); ++i) {
            // A child's geometry counts from its parent's top-left corner, so it is held against
            // rect(), which starts at 0,0, and not against the container's own geometry().
            QVERIFY2(container->rect().contains(controls[i]->geometry()),
                qPrintable(where(controls[i], "outside its container")));
            // Starting at i + 1 compares each pair once: three controls give 0-1, 0-2 and 1-2.
            // Controls that merely touch pass, as a box covering columns 0 to 9 shares no pixel
            // with one starting at 10.
            for (int j = i + 1; j < controls.size(); ++j)
                QVERIFY2(designedOverlap(controls[i], controls[j])
                        || !controls[i]->geometry().intersects(controls[j]->geometry()),
                    qPrintable(where(controls[i], "overlaps " + controls[j]->objectName())));
        }
    }

    // The line measured is made by popupLine() and not read from the list, so the result does not
    // hang on the events init() stores. Its count is 10 x 365 x 86,400 = 315,360,000 seconds.
    static void verifyPopupLinesFit(const QWidget *popup)
    {
        const auto *list = popup->findChild<QListWidget *>(QStringLiteral("lstEvents"));
        QVERIFY(list);
        // The longest line the popup makes for an event without a name: ten years in seconds.
        const QString longest = popupLine(noEntryName(),
            CountdownValue { -315'360'000, CountdownUnit::Seconds }, QStringLiteral(","));
        // The viewport already leaves out the list's frame and any visible vertical scroll bar.
        // The style's focus margin comes off on both sides: 300 pixels with a margin of 2 leave
        // 296.
        const int room = list->viewport()->width()
            - 2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
        QVERIFY2(list->fontMetrics().horizontalAdvance(longest) <= room, qPrintable(longest));
        QVERIFY(!list->horizontalScrollBar()->isVisible());
    }

    // The countdown screen's "Event:" label reaches into the check mark's square by design;
    // its text, whatever its language, stays clear of the mark drawn there.
    // The part of a picture that is not transparent, in its device-independent pixels.
    static QRect inkOf(const QPixmap &pixmap)
    {
        // One known format lets qAlpha() read the transparency of each pixel, whatever format the
        // picture came in.
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The rectangle starts null, and uniting with a null rectangle gives the other
                // one, so the first visible pixel sets it and later ones widen it. A wholly
                // transparent picture yields an empty rectangle, which intersects nothing.
                if (qAlpha(image.pixel(x, y)) != 0)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        // Image pixels are device pixels, while widget geometry is not. toAlignedRect() rounds
        // outwards, so no ink is lost: at ratio 2, columns from 5 with width 10 become 2.5 to 7.5,
        // and then 2 to 8.
        const qreal ratio = pixmap.devicePixelRatio();
        return QRectF(ink.x() / ratio, ink.y() / ratio, ink.width() / ratio, ink.height() / ratio)
            .toAlignedRect();
    }

    static void verifyCheckMarkClear(const QWidget *window)
    {
        const auto *mark = window->findChild<QLabel *>(QStringLiteral("Image1"));
        const auto *label = window->findChild<QLabel *>(QStringLiteral("Label2"));
        // Windows without both controls pass untested, which lets the caller run this check on any
        // window.
        if (!mark || !label)
            return;
        const QPixmap pixmap = mark->pixmap();
        // Works out where the label draws its picture: aligned within its contents, then moved by
        // the label's position. The text below is placed the same way, and the two can be compared
        // as long as both labels have the same parent.
        const QRect place = QStyle::alignedRect(Qt::LeftToRight, mark->alignment(),
            pixmap.deviceIndependentSize().toSize(), mark->contentsRect())
                                .translated(mark->pos());
        const QRect drawnMark = inkOf(pixmap).translated(place.topLeft());
        const QFontMetrics metrics(label->font());
        const QSize text(metrics.horizontalAdvance(caption(label)), metrics.height());
        const QRect drawnText
            = QStyle::alignedRect(Qt::LeftToRight, label->alignment(), text, label->contentsRect())
                  .translated(label->pos());
        QVERIFY2(!drawnMark.intersects(drawnText), qPrintable(where(label, label->text())));
    }

    static void verifyTitleShown(const QWidget *window)
    {
        // A frameless window has no title bar to show a title in.
        if (window->windowFlags() & Qt::FramelessWindowHint)
            return;
        // The title bar is not drawn by the window's own widgets, so its font is estimated as the
        // window's font in bold. Each button is counted as wide as the text is high: a title of
        // 200 pixels at height 20 needs a window at least 260 wide.
        QFont bold = window->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        // The title and at least the room of three title-bar buttons.
        QVERIFY2(metrics.horizontalAdvance(window->windowTitle()) + 3 * metrics.height()
                <= window->width(),
            qPrintable(window->windowTitle()));
    }

private slots:
    // Runs before each data row. The two event names are also excused by name in
    // everyTextOfEveryWindowIsTranslated(), so a change here has to be made there as well.
    void init()
    {
        m_fakes.store.putEvents({ { QStringLiteral("Dentist"),
                                      QStringLiteral("03/01/2027 09:30:00"), QStringLiteral("d") },
            { QStringLiteral("Exam"), QStringLiteral("12/12/2026"), QStringLiteral("s") } });
    }

    // Runs after each row, failed ones included, so an installed language does not reach the next
    // row. The translation test relies on this when it gathers its English texts first.
    void cleanup() { installTranslations(QString()); }

    // The font, unlike the language, is put back just once, at the end; the tests that measure set
    // their own beforehand.
    void cleanupTestCase() { QApplication::setFont(m_originalFont); }

    void initTestCase() { m_originalFont = QApplication::font(); }

    void everyWindowFitsTheFont_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<qreal>("pointSize");
        QTest::addColumn<QString>("language");
        const char *windows[]
            = { "popup", "setup", "event dialog", "event dialog, a date alone", "countdown",
                  "speed dialog", "import dialog", "launcher full screen", "launcher setup" };
        // Four languages, nine windows and four sizes make 144 rows, each with a freshly made
        // window.
        for (const char *language : { "en", "de", "fr", "es" }) {
            for (const char *window : windows) {
                for (qreal size : { 9.0, 12.0, 14.0, 16.0 })
                    QTest::addRow("%s at %g pt, %s", window, size, language)
                        << QString::fromLatin1(window) << size
                        << (qstrcmp(language, "en") == 0 ? QString()
                                                         : QString::fromLatin1(language));
            }
        }
    }

    void everyWindowFitsTheFont()
    {
        QFETCH(QString, window);
        QFETCH(qreal, pointSize);
        QFETCH(QString, language);
        // Language and font must both be in place before makeWindow(), because the window takes
        // its texts and its twip-based sizes from them while it is being built.
        installTranslations(language);
        QFont font = m_originalFont;
        font.setPointSizeF(pointSize);
        QApplication::setFont(font);

        const std::unique_ptr<QWidget> shown = makeWindow(window);
        // The measuring waits until the window is on screen, when its layout has taken effect. It
        // also fails a window that never shows itself, as popup, setup and countdown get no show()
        // in makeWindow().
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));

        // The search goes through all levels, so controls inside frames are measured too. Unlike
        // shownControls(), it also takes in hidden and unnamed ones.
        for (const QWidget *control : shown->findChildren<QWidget *>()) {
            if (control->objectName().startsWith(QLatin1String("qt_")) || control->isWindow())
                continue;
            // Nothing drawn smaller than the desktop's font to make it fit.
            QVERIFY2(control->font().pointSizeF() >= pointSize,
                qPrintable(where(control, "font shrunk")));
            verifyCaptionFits(control);
            // A failed QVERIFY2 in a helper leaves just that helper. Without this question the
            // loop would go on and run further checks after the first failure.
            if (QTest::currentTestFailed())
                return;
            if (const auto *box = qobject_cast<const QLineEdit *>(control))
                verifyTextBoxShowsItsText(box);
            if (const auto *box = qobject_cast<const QComboBox *>(control))
                verifyDropDownShowsItsLines(box);
            if (const auto *list = qobject_cast<const QTreeView *>(control))
                verifyHeadingsShown(list);
            if (const auto *frame = qobject_cast<const QGroupBox *>(control)) {
                verifyFrameCaptionClear(frame);
                verifyNoOverlaps(frame);
            }
            if (QTest::currentTestFailed())
                return;
        }
        // The loop dealt with the insides of the frames; this covers the controls standing
        // directly in the window.
        verifyNoOverlaps(shown.get());
        verifyTitleShown(shown.get());
        verifyCheckMarkClear(shown.get());
        if (window == QLatin1String("popup"))
            verifyPopupLinesFit(shown.get());
    }

    // No window keeps an English text in German: each text a window shows in German that it
    // also shows in English is one that reads the same in both (the name, "OK", numbers).
    void everyTextOfEveryWindowIsTranslated_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *window : { "popup", "setup", "event dialog", "countdown", "speed dialog",
                 "import dialog", "launcher full screen", "launcher setup" })
            QTest::newRow(window) << QString::fromLatin1(window);
    }

    void everyTextOfEveryWindowIsTranslated()
    {
        QFETCH(QString, window);
        // The window lives until textsOf() has returned and is then destroyed. The German one is
        // built anew after the switch, so the comparison does not depend on a living window
        // changing its language.
        const QStringList english = textsOf(makeWindow(window).get());
        installTranslations(QStringLiteral("de"));
        const QStringList german = textsOf(makeWindow(window).get());
        // Anchored at both ends, so a whole text has to match: "OK" is excused, "OK now" is not.
        // W+ stands for the long names in the import dialog, and the last choice excuses texts
        // without any unaccented Latin letter, such as "09:30".
        static const QRegularExpression sameInBoth(QStringLiteral(
            "^(Kelvara 2|OK|Auto|Info|\\?|Dentist|Exam|W+|contacts\\.vcf|[^A-Za-z]*)$"));
        QStringList untranslated;
        for (const QString &text : german) {
            // contains() compares whole texts, so a German text is suspect if it equals any
            // English text of the window, wherever that stood. Lines beginning with an event name
            // and "@" are excused in full, including what follows.
            if (english.contains(text) && !sameInBoth.match(text).hasMatch()
                && !text.startsWith(QLatin1String("Dentist @"))
                && !text.startsWith(QLatin1String("Exam @")))
                untranslated << text;
        }
        // The offenders are collected first and reported together, one to a line, so a single run
        // names them all.
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
    }

    void designGeometryGrowsWithTheFont_data()
    {
        QTest::addColumn<qreal>("pointSize");
        QTest::addColumn<bool>("standard");
        QTest::newRow("9 pt") << 9.0 << true;
        QTest::newRow("10 pt") << 10.0 << true;
        QTest::newRow("14 pt") << 14.0 << false;
        QTest::newRow("16 pt") << 16.0 << false;
    }

    // At the standard sizes a twip is 1/15 pixel exactly; above them every length grows
    // by one ratio, so the setup window is the same layout, larger.
    void designGeometryGrowsWithTheFont()
    {
        QFETCH(qreal, pointSize);
        QFETCH(bool, standard);
        // A named family keeps the expected sizes from depending on the desktop's font.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(pointSize);
        QApplication::setFont(font);
        if (standard) {
            // Worked out by hand at 15 twips a pixel: 6090 / 15 = 406, and for the rectangle 4680,
            // 240, 1335 and 375 give 312, 16, 89 and 25.
            QCOMPARE(twips(6090), 406);
            QCOMPARE(twipsRect(4680, 240, 1335, 375), QRect(312, 16, 89, 25));
        } else {
            QVERIFY(twipScale() > 1.3);
            // The scale is applied before rounding, so the error stays within half a pixel. With a
            // scale of 1.4 it would be 6090 x 1.4 / 15 = 568.4, thus 568.
            QCOMPARE(twips(6090), qRound(6090 * twipScale() / 15));
        }
        // Made after setFont(), so it is laid out at the new scale. load() is not called: the
        // sizes compared below must already be set by the constructor.
        SetupWindow setup(m_fakes.services(), m_processes, m_fakes.files, m_fakes.reader);
        QCOMPARE(setup.size(), QSize(twips(6090), twips(3945)));
        const auto *add = setup.findChild<QWidget *>(QStringLiteral("btnAdd"));
        QCOMPARE(add->geometry(), twipsRect(4680, 240, 1335, 375));
    }
};

// Widgets need a QApplication, which this macro creates before running the tests.
QTEST_MAIN(WindowFitTest)
#include "tst_windowfit.moc"
