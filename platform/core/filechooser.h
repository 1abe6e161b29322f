// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

class QWidget;

// The desktop's chooser of a file to open.
class FileChooser
{
public:
    virtual ~FileChooser() = default;

    // Returns once the user has chosen: the file's path, or nothing when the chooser was
    // cancelled. `filter` is a list of name patterns as Qt writes them ("Calendars (*.ics)").
    virtual std::optional<QString> chooseFileToOpen(
        QWidget *owner, const QString &title, const QString &filter)
        = 0;
};
