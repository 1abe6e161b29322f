// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class QLabel;
class QSlider;

// The update-speed dialog: a slider of the countdown screen's timer interval, from
// 5000 milliseconds at the slow left end to 1 at the fast right end.
class SpeedDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SpeedDialog(QWidget *parent = nullptr);

    // Shows the dialog modally with the slider at the current interval; returns the
    // interval the slider stands at when OK hides it.
    int showModal(int currentInterval);

protected:
    void reject() override;

private Q_SLOTS:
    void intervalChanged(int milliseconds);

private:
    static QString intervalText(int milliseconds);

    QSlider *m_slider;
    QLabel *m_intervalLabel;
};
