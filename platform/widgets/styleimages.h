// SPDX-License-Identifier: MIT
#pragma once

// Fusion draws a group box's frame from a PNG in Qt's resources that it names by file name
// alone. For such a name Qt's image reader first asks every image-format plugin (gif, ico,
// jpeg...) whether it reads PNG, loading each of them, and only then takes its own PNG
// reader. This registers a reader for the PNG files of Qt's style resources that hands them
// straight to Qt's PNG reader: the same image, without loading the plugins. Other files
// are read as before. Registers once, however often it is called.
void registerStyleImageReader();
