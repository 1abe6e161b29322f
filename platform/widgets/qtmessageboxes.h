// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/messageboxes.h"

// Message boxes shown with QMessageBox, modal to the active window.
class QtMessageBoxes : public MessageBoxes
{
public:
    bool show(const QString &text, const QString &title, MessageIcon icon,
        MessageButtons buttons) override;
};
