// SPDX-License-Identifier: MIT
#include "countdown/speeddialog.h"

#include "platform/widgets/captionfit.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/taskbar.h"
#include "platform/widgets/twips.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>

// Lets the user pick an interval in milliseconds with a slider and returns the choice as an int.
// The constructor builds the controls and connects the slider to the label that spells out its
// value. showModal then loads the current interval, blocks in exec until OK accepts, and reads the
// slider, which holds the only copy of the value.
SpeedDialog::SpeedDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_slider(control<QSlider>(this, "Slider1", twipsRect(120, 120, 6255, 375), Qt::Horizontal))
    , m_intervalLabel(control<QLabel>(this, "Label3", twipsRect(1800, 1200, 2895, 255)))
{
    designWindow(this, "Form5", tr("Set update speed"), 1620, 1620, 6450, 1635);
    keepOutOfTaskBar(this);

    m_slider->setRange(1, 5000);
    m_slider->setSingleStep(10);
    m_slider->setPageStep(100);
    m_slider->setTickInterval(200);
    m_slider->setTickPosition(QSlider::TicksBelow);
    // Long intervals, the slow end, at the left; the arrow keys move the handle their way.
    m_slider->setInvertedAppearance(true);
    m_slider->setInvertedControls(true);
    m_slider->setValue(1);
    m_slider->setAccessibleName(tr("Update interval"));
    m_slider->setAccessibleDescription(tr("Milliseconds between two updates of the countdown"));

    control<QLabel>(this, "Label1", twipsRect(240, 600, 2175, 495), tr("Slow"));
    auto *fast = control<QLabel>(this, "Label2", twipsRect(4920, 600, 1335, 495), tr("Fast"));
    fast->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *okButton
        = control<QPushButton>(this, "Command1", twipsRect(5280, 1200, 1095, 375), tr("OK"));
    okButton->setDefault(true);
    // Must come before fitCaptions: the text for 5000 has four digits, the most this label ever
    // shows.
    m_intervalLabel->setProperty(kLongestLineProperty, intervalText(m_slider->maximum()));
    fitCaptions(this);

    connect(m_slider, &QSlider::valueChanged, this, &SpeedDialog::intervalChanged);
    connect(okButton, &QPushButton::clicked, this, &SpeedDialog::accept);
}

int SpeedDialog::showModal(int currentInterval)
{
    // The slider clamps to its range, so 0 becomes 1 and 6000 becomes 5000.
    m_slider->setValue(currentInterval);
    exec();
    return m_slider->value();
}

QString SpeedDialog::intervalText(int milliseconds)
{
    //: English says "milliseconds" for one too.
    return tr("Every %n milliseconds.", nullptr, milliseconds);
}

void SpeedDialog::intervalChanged(int milliseconds)
{
    m_intervalLabel->setText(intervalText(milliseconds));
}

// QDialog's close event calls reject too, so a close request from the window system also leaves
// the dialog open.
void SpeedDialog::reject()
{
    // Escape does nothing: OK is the only way out.
}
