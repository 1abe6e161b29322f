// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// Where the settings files live, and making that folder.
namespace store {

// $HOME when it is an absolute path, else the home folder of the user's passwd entry; empty
// when there is none.
QByteArray homeFolder();

// $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config, else the .config folder
// in the home folder of the user's passwd entry; the path's bytes as they are. Empty when
// there is no home folder at all.
QByteArray defaultSettingsFolder();

// Makes the folder, and each missing folder on the way, private to the user; true when it
// is there; false, with the reason, when it could not be made.
bool makeSettingsFolder(const QByteArray &folder, QByteArray &why);

} // namespace store
