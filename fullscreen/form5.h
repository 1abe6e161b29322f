#pragma once

#include <QDialog>

class QLabel;
class QSlider;

// The update-speed dialog: a slider of the countdown screen's timer interval, from
// 5000 milliseconds at the slow left end to 1 at the fast right end.
class Form5 : public QDialog
{
    Q_OBJECT

public:
    explicit Form5(QWidget *parent = nullptr);

    // Shows the dialog modally with the slider at the current interval; returns the
    // interval the slider stands at when OK hides it.
    int showModal(int currentInterval);

    void Slider1_Change(int value);
    void Command1_Click();

protected:
    void reject() override;

private:
    QSlider *Slider1;
    QLabel *Label3;
};
