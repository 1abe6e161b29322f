// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

enum class MessageIcon { Information, Critical };
enum class MessageButtons { Ok, YesNo };

// Modal message boxes. A carriage return in the text starts a new line.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    // Returns once the user has answered; true only when Yes was chosen.
    virtual bool show(
        const QString &text, const QString &title, MessageIcon icon, MessageButtons buttons)
        = 0;
};
