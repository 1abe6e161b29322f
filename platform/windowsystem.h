#pragma once

class QAbstractButton;

// Lets queued repaints and input run before returning, so a window shows its new texts at once.
void letPendingEventsRun();

// The windows keep their designed sizes; where the desktop's font is too wide for a
// button's caption, the caption's font is made smaller until it fits.
void fitCaption(QAbstractButton *button);
