// SPDX-License-Identifier: MIT
#include "platform/widgets/captionfit.h"

#include "platform/widgets/twips.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

constexpr qreal kSmallestPointSize = 6.5;
// Kept free between a widened control and its neighbour, or its container's edge.
constexpr int kGapTwips = 60;
// A title bar's buttons, icon and margins, in lines of the title's font: openbox's icon and
// three buttons, and kwin's Breeze, which centres the title between its icon and a button,
// each need more than seven.
constexpr int kTitleBarButtonsLines = 8;

QString captionOf(const QWidget *control)
{
    QString caption;
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        caption = button->text();
    else if (const auto *label = qobject_cast<const QLabel *>(control); label && !label->wordWrap())
        caption = label->text();
    caption.remove(u'&');
    return caption;
}

QList<QWidget *> designedControls(const QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (!child->isWindow() && !child->objectName().startsWith(QLatin1String("qt_")))
            controls.append(child);
    }
    return controls;
}

int dropDownWidthNeeded(const QComboBox *box)
{
    const QFontMetrics metrics(box->font());
    int longest = 0;
    for (int i = 0; i < box->count(); ++i)
        longest = std::max(longest, metrics.horizontalAdvance(box->itemText(i)));
    if (longest == 0)
        return 0;
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    return box->style()
        ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(longest, metrics.height()), box)
        .width();
}

bool fits(const QWidget *control)
{
    return captionWidthNeeded(control) <= control->width();
}

// Which side a control grows to first: the side its caption leans away from.
enum class Grow { LeftFirst, RightFirst, BothSides };

Grow growDirection(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->alignment() & Qt::AlignRight)
            return Grow::LeftFirst;
        if (label->alignment() & Qt::AlignHCenter)
            return Grow::BothSides;
        return Grow::RightFirst;
    }
    if (qobject_cast<const QPushButton *>(control))
        return Grow::BothSides;
    return Grow::RightFirst;
}

int roomTakenFromBuddy(QWidget *control, int wanted);

// Widens the control into the free room on its row; true when its caption then fits.
bool widenIntoFreeRoom(QWidget *control)
{
    const int extra = captionWidthNeeded(control) - control->width();
    if (extra <= 0)
        return true;
    const QWidget *container = control->parentWidget();
    const int gap = twips(kGapTwips);
    const QRect own = control->geometry();
    int leftLimit = gap;
    int rightLimit = container->width() - gap;
    for (const QWidget *sibling : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect other = sibling->geometry();
        if (sibling == control || sibling->isWindow() || other.top() > own.bottom()
            || other.bottom() < own.top())
            continue;
        if (other.right() < own.left())
            leftLimit = std::max(leftLimit, other.right() + 1 + gap);
        else if (other.left() > own.right())
            rightLimit = std::min(rightLimit, other.left() - gap);
        // A control the design lets reach into this one's side (the countdown screen's check
        // mark into the start of "Event:") holds it where it is on that side.
        else if (other.left() < own.left() && other.right() < own.right())
            leftLimit = std::max(leftLimit, own.left());
        else if (other.right() > own.right() && other.left() > own.left())
            rightLimit = std::min(rightLimit, own.right());
    }
    const int roomLeft = std::max(0, own.left() - leftLimit);
    const int roomRight = std::max(0, rightLimit - own.right() - 1);

    int left = 0;
    int right = 0;
    switch (growDirection(control)) {
    case Grow::LeftFirst:
        left = std::min(extra, roomLeft);
        right = std::min(extra - left, roomRight);
        break;
    case Grow::RightFirst:
        right = std::min(extra, roomRight);
        left = std::min(extra - right, roomLeft);
        break;
    case Grow::BothSides:
        left = std::min((extra + 1) / 2, roomLeft);
        right = std::min(extra - left, roomRight);
        left = std::min(extra - right, roomLeft);
        break;
    }
    right += roomTakenFromBuddy(control, extra - left - right);
    control->setGeometry(own.adjusted(-left, 0, right, 0));
    return left + right >= extra;
}

// A label short of room may take it from the control it names, when that control follows it
// on its row and keeps enough for its own longest line: the countdown screen's "Event:"
// beside its wide event box, say. Returns the room taken.
int roomTakenFromBuddy(QWidget *control, int wanted)
{
    const auto *label = qobject_cast<const QLabel *>(control);
    QWidget *buddy = label ? label->buddy() : nullptr;
    if (wanted <= 0 || !buddy || buddy->parentWidget() != control->parentWidget())
        return 0;
    const QRect own = control->geometry();
    const QRect next = buddy->geometry();
    const int gap = twips(kGapTwips);
    if (next.left() <= own.right() || next.top() > own.bottom() || next.bottom() < own.top())
        return 0;
    // The gap the design left between the two stays.
    const int spare = next.width() - std::max(captionWidthNeeded(buddy), gap);
    const int taken = std::clamp(wanted, 0, std::max(0, spare));
    buddy->setGeometry(next.adjusted(taken, 0, 0, 0));
    return taken;
}

// The last resort: the window's own font, which every control without a font of its own
// takes, gets smaller until each caption fits.
void shrinkWindowFont(QWidget *window, const QList<QWidget *> &controls)
{
    QFont font = window->font();
    auto allFit = [&controls] { return std::all_of(controls.begin(), controls.end(), fits); };
    while (!allFit() && font.pointSizeF() > kSmallestPointSize) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        window->setFont(font);
    }
}

// The bottom edge of a frame's caption, in the frame's coordinates.
int captionBottom(const QGroupBox *frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return frame->style()
        ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame)
        .bottom();
}

// A control that would start under its frame's caption starts just below it instead,
// keeping its bottom edge.
void clearFrameCaptions(const QWidget *window)
{
    for (const QGroupBox *frame : window->findChildren<QGroupBox *>()) {
        const int top = captionBottom(frame) + 1;
        for (QWidget *inside : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            QRect geometry = inside->geometry();
            if (!inside->isWindow() && geometry.top() < top) {
                geometry.setTop(top);
                inside->setGeometry(geometry);
            }
        }
    }
}

QRect scaled(const QRect &rect, double factor)
{
    return QRect(qRound(rect.x() * factor), qRound(rect.y() * factor),
        qRound(rect.width() * factor), qRound(rect.height() * factor));
}

// Lays the window out at its designed places and sizes times the factor, then gives the
// captions the room beside them; true when every caption fits.
bool layOut(QWidget *window, const QSize &designedSize, const QHash<QWidget *, QRect> &designed,
    double factor)
{
    if (factor != 1.0) {
        const QSize size = scaled(QRect(QPoint(), designedSize), factor).size();
        if (window->minimumSize() == window->maximumSize())
            window->setFixedSize(size);
        else
            window->resize(size);
    }
    for (auto it = designed.begin(); it != designed.end(); ++it)
        it.key()->setGeometry(scaled(it.value(), factor));
    clearFrameCaptions(window);
    bool allFit = true;
    for (auto it = designed.begin(); it != designed.end(); ++it)
        allFit = widenIntoFreeRoom(it.key()) && allFit;
    return allFit;
}

// Keeps a window wide enough for its title, now and whenever the title changes.
// Whether the title fits a width with room to spare, told from the window's own font: bold
// letters are well under a quarter wider than regular ones, so a title that fits at that
// margin needs no bold font loaded (a font costs millions of instructions at start-up).
bool titleSurelyFits(const QWidget *window, int width)
{
    const QFontMetrics regular = window->fontMetrics();
    return regular.horizontalAdvance(window->windowTitle()) * 5 / 4
        + kTitleBarButtonsLines * regular.height()
        <= width;
}

class TitleFitter : public QObject
{
public:
    TitleFitter(QWidget *window, int designedWidth)
        : QObject(window)
        , m_designedWidth(designedWidth)
    {
        setObjectName(name());
        window->installEventFilter(this);
        fit(window);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowTitleChange)
            fit(static_cast<QWidget *>(watched));
        return QObject::eventFilter(watched, event);
    }

    // Found by name: a class without its own meta-object cannot be told apart by type.
    static QString name() { return QStringLiteral("kelvara-title-fitter"); }

private:
    void fit(QWidget *window) const
    {
        // A window the user can resize keeps the width the user gave it: widening it at a
        // change of title ("[Paused] ") would read as the user's own resize.
        if (window->minimumWidth() != window->maximumWidth())
            return;
        window->setFixedWidth(titleSurelyFits(window, m_designedWidth)
                ? m_designedWidth
                : std::max(m_designedWidth, titleWidthNeeded(window)));
    }

    int m_designedWidth;
};

bool hasTitleBar(const QWidget *window)
{
    return window->isWindow() && !(window->windowFlags() & Qt::FramelessWindowHint);
}

} // namespace

int captionWidthNeeded(const QWidget *control)
{
    if (const auto *list = qobject_cast<const QAbstractScrollArea *>(control)) {
        // A list told the longest line it is designed to show, with room for a scroll bar.
        const QString line = list->property(kLongestLineProperty).toString();
        if (line.isEmpty())
            return 0;
        return list->fontMetrics().horizontalAdvance(line) + 2 * list->frameWidth()
            + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list)
            + 2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list);
    }
    if (const auto *box = qobject_cast<const QComboBox *>(control))
        return dropDownWidthNeeded(box);
    const QFontMetrics metrics(control->font());
    // A label whose text changes as it is used is told the longest text it shows.
    const QString caption = captionOf(control);
    const QString longest = control->property(kLongestLineProperty).toString();
    const int text
        = std::max(metrics.horizontalAdvance(caption), metrics.horizontalAdvance(longest));
    if (text == 0)
        return 0;
    const QStyle *style = control->style();
    if (qobject_cast<const QPushButton *>(control))
        return text + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control)
            + metrics.averageCharWidth();
    if (qobject_cast<const QRadioButton *>(control) || qobject_cast<const QCheckBox *>(control))
        return control->sizeHint().width();
    const auto *label = static_cast<const QLabel *>(control);
    return text + control->width() - label->contentsRect().width() + 2 * label->margin();
}

int titleWidthNeeded(const QWidget *window)
{
    if (!hasTitleBar(window) || window->windowTitle().isEmpty())
        return 0;
    QFont font = window->font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(window->windowTitle())
        + kTitleBarButtonsLines * metrics.height();
}

void fitCaptions(QWidget *window)
{
    const QList<QWidget *> controls = designedControls(window);
    QHash<QWidget *, QRect> designed;
    for (QWidget *control : controls)
        designed.insert(control, control->geometry());
    const QSize designedSize = window->size();

    // A window whose captions do not fit its design at this font grows as a whole, every
    // place and size by one factor, by the least step that makes room for them all.
    constexpr double kStep = 0.05;
    constexpr double kLargestGrowth = 2.0;
    double factor = 1.0;
    while (!layOut(window, designedSize, designed, factor) && factor < kLargestGrowth)
        factor += kStep;
    if (factor >= kLargestGrowth)
        shrinkWindowFont(window, controls);
    if (hasTitleBar(window)
        && !window->findChild<QObject *>(TitleFitter::name(), Qt::FindDirectChildrenOnly))
        new TitleFitter(window, window->width());
}
