// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QStringList>

class Clock;
class ProcessStarter;
class SettingsStore;
class UserLocale;

// How kelvara2-events ends.
enum EventCommandStatus {
    kCommandDone = 0,
    kCommandRefused = 1, // a date, name, number or list the change cannot take
    kCommandUsage = 2, // arguments it does not know; the usage goes to standard error
    kCommandStoreFault = 3, // the settings file could not be written
};

// What kelvara2-events does with its arguments (after the program's name): adds or removes
// an event in the store with the event dialog's rules, prints what it did to `out`, or why
// not to `err`, and returns the exit status. Storing a reminder starts the reminder agent.
int runEventCommand(const QStringList &arguments, SettingsStore &store, const Clock &clock,
    const UserLocale &locale, ProcessStarter &processes, QByteArray &out, QByteArray &err);
