// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Gives each caption of a designed window the room it needs at the window's font, without
// making any text smaller: a button, one-line label, option button or check box too narrow
// for its caption, or a drop-down too narrow for its longest line, widens into the free room
// beside it (never over another control, nor past its container's edge), and a control
// under a frame's caption starts below it. Where that is not enough, the whole window grows
// by the least factor (in steps of 5 %) that makes room, every place and size alike, so the
// layout stays the designed one; only beyond twice the size would the window's font get
// smaller, all its texts together. A window with a title bar widens, if need be, until its
// title can be shown in full, and does so again whenever its title changes.
void fitCaptions(QWidget *window);

// The property of a list, or of a label whose text changes, that names the longest line it
// is designed to show in full.
inline constexpr char kLongestLineProperty[] = "longestDesignedLine";

// The room a caption needs at the control's font: its text, and the control's indicator,
// frame and margins; for a drop-down, its longest line with the frame and the arrow. Zero
// for controls without a one-line caption.
int captionWidthNeeded(const QWidget *control);

// The width a window needs for its title bar to show the title in full.
int titleWidthNeeded(const QWidget *window);
