// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Lets queued repaints and input run before returning, so a window shows its new texts at once.
void letPendingEventsRun();

// The windows keep their designed sizes; where the desktop's font is too wide for the
// caption of one of the window's buttons or one-line labels, that control's font is made
// smaller until the caption fits.
void fitCaptions(QWidget *window);
