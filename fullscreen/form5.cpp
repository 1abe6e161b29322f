/*
 * Lets the user choose a timer interval: the caller's value sets the slider, a modal loop runs
 * until OK is pressed, and the slider's position is the result. The label's wording follows the
 * slider through its change signal.
 */
#include "fullscreen/form5.h"

#include "platform/controls.h"
#include "platform/twips.h"
#include "platform/windowsystem.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>

Form5::Form5(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , Slider1(control<QSlider>(this, "Slider1", twipsRect(120, 120, 6255, 375), Qt::Horizontal))
    , Label3(control<QLabel>(this, "Label3", twipsRect(1800, 1200, 2895, 255)))
{
    designWindow(this, "Form5", QStringLiteral("Set update speed"), 1620, 1620, 6450, 1635);

    Slider1->setRange(1, 5000);
    Slider1->setSingleStep(10);
    Slider1->setPageStep(100);
    Slider1->setTickInterval(200);
    Slider1->setTickPosition(QSlider::TicksBelow);
    // Long intervals, the slow end, at the left; the arrow keys move the handle their way.
    Slider1->setInvertedAppearance(true);
    Slider1->setInvertedControls(true);
    Slider1->setValue(1);

    control<QLabel>(this, "Label1", twipsRect(240, 600, 2175, 495), QStringLiteral("Slow"));
    auto *fast
        = control<QLabel>(this, "Label2", twipsRect(4920, 600, 1335, 495), QStringLiteral("Fast"));
    fast->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *command1 = control<QPushButton>(
        this, "Command1", twipsRect(5280, 1200, 1095, 375), QStringLiteral("OK"));
    command1->setDefault(true);
    fitCaptions(this);

    connect(Slider1, &QSlider::valueChanged, this, &Form5::Slider1_Change);
    connect(command1, &QPushButton::clicked, this, &Form5::Command1_Click);
}

int Form5::showModal(int currentInterval)
{
    // The slider clamps to its range, so the result is from 1 to 5000 whatever comes in.
    Slider1->setValue(currentInterval);
    // Returns once accept() has hidden the dialog; the slider still exists and keeps its value for
    // the next line.
    exec();
    return Slider1->value();
}

void Form5::Slider1_Change(int value)
{
    Label3->setText(QStringLiteral("Every %1 milliseconds.").arg(value));
}

void Form5::Command1_Click()
{
    accept();
}

// QDialog also calls this when its window is asked to close, so that leaves the dialog open too.
void Form5::reject()
{
    // Escape does nothing: OK is the only way out.
}
