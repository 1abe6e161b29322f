// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>

class QWidget;

// Has screen readers announce the widget by the role given rather than by its class's: a
// picture that works as a button, a plain widget that is a window of its own. Its accessible
// name and description stay as set. A button's press action is Space on it, so it does what
// the keyboard does.
void setAccessibleRole(QWidget *widget, QAccessible::Role role);
