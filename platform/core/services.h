// SPDX-License-Identifier: MIT
#pragma once

class Clock;
class MessageBoxes;
class ProgramEnd;
class SettingsStore;
class UserLocale;

// The platform services a window works with. The program hands in the real ones,
// a test its fakes.
struct WindowServices
{
    SettingsStore &store;
    const Clock &clock;
    const UserLocale &locale;
    MessageBoxes &messages;
    ProgramEnd &programEnd;
};
