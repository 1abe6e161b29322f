// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

#include <initializer_list>

// Makes a control of a designed window: its object name, its place and size, and its
// constructor's arguments before the parent, as in control<QLabel>(this, "Label1",
// twipsRect(120, 120, 855, 255), "Date/Time:").
template<typename Widget, typename... Args>
Widget *control(QWidget *parent, const char *name, const QRect &geometry, Args &&...args)
{
    auto *widget = new Widget(std::forward<Args>(args)..., parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

// Sets the keyboard focus order of a window's controls, first to last.
inline void setTabOrderOf(std::initializer_list<QWidget *> controls)
{
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}
