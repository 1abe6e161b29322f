// SPDX-License-Identifier: MIT
#pragma once

#include "app/startmode.h"
#include "model/eventreference.h"

#include <QStringList>

#include <optional>

// The face to open and, for the countdown screen, the event it opens at.
struct StartRequest
{
    StartMode mode = StartMode::Popup;
    std::optional<EventReference> event;

    friend bool operator==(const StartRequest &, const StartRequest &) = default;
};

// The arguments after the program's name. "/c" (or "/C") followed or preceded by any of
// --event-uid=UID, --event-number=N and --event-name=NAME opens the countdown screen at that
// event; every other command line chooses its face as startModeFromArguments() does, one
// with these options that cannot be read the popup.
StartRequest startRequestFromArguments(const QStringList &arguments);
