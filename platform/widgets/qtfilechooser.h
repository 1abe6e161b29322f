// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/filechooser.h"

// The desktop's own file chooser where Qt's platform theme offers one (GTK's, KDE's, the
// portal's in a sandbox), Qt's otherwise.
class QtFileChooser : public FileChooser
{
public:
    std::optional<QString> chooseFileToOpen(
        QWidget *owner, const QString &title, const QString &filter) override;
};
