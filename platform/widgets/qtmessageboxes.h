// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/messageboxes.h"

// Message boxes shown with QMessageBox, modal to their owner's window or the active one.
class QtMessageBoxes : public MessageBoxes
{
public:
    using MessageBoxes::show;
    bool show(const QString &text, const QString &title, MessageIcon icon, MessageButtons buttons,
        QWidget *owner, const QString &accessibleDescription) override;
};
