// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// A line for screen readers alone, which they speak each time it is told: a notification
// that appears anew. Qt tells readers of no live region, and a reader speaks a change of name
// or text only where the focus is; this is how a window has a change elsewhere spoken. It
// takes no room on the screen and no clicks. Make it when there is a first line to tell:
// a notification without one is a nameless control to a reader.
class SpokenNotice : public QWidget
{
    Q_OBJECT

public:
    explicit SpokenNotice(QWidget *parent);

    void tell(const QString &line);
};
