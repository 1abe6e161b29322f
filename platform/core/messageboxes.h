// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

enum class MessageIcon { Information, Critical };
enum class MessageButtons { Ok, YesNo };

class QWidget;

// Modal message boxes. A carriage return in the text starts a new line.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    // Returns once the user has answered; true only when Yes was chosen. The box belongs to
    // the owner's window, when one is given, so that answering it leaves that window open;
    // otherwise to the active window. A screen reader tells the description, when there is
    // one, after the box's title.
    virtual bool show(const QString &text, const QString &title, MessageIcon icon,
        MessageButtons buttons, QWidget *owner, const QString &accessibleDescription)
        = 0;
    bool show(const QString &text, const QString &title, MessageIcon icon, MessageButtons buttons,
        QWidget *owner)
    {
        return show(text, title, icon, buttons, owner, QString());
    }
    bool show(const QString &text, const QString &title, MessageIcon icon, MessageButtons buttons)
    {
        return show(text, title, icon, buttons, nullptr);
    }
};
