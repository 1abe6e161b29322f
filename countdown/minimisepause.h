// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>

// Whether the countdown screen is paused after its Minimise entry, told what the window
// system reports and answering when the ticking stops and starts again.
//
// The window system answers a minimise request some time later, and notifications it queued
// before may still arrive first: a report of the old state, the size that goes with it, the
// focus it had. So the pause ends only once the window has really gone (reported minimised,
// or lost the focus) and then comes back (reported not minimised, or given the focus again),
// or when its size changes to one other than it had when paused.
class MinimisePause
{
public:
    enum class Decision { Keep, Pause, Resume };

    // The window has asked to be minimised, at this size.
    Decision minimiseAsked(QSize size);
    // The window system reports the window's state.
    Decision stateReported(bool minimised);
    Decision focusGained();
    Decision focusLost();
    // The window has this size now, and is or is not minimised.
    Decision resized(QSize size, bool minimised);
    // The screen runs again for another reason than the window coming back.
    Decision runAgain();

    bool isPaused() const { return m_stage != Stage::Running; }

private:
    enum class Stage { Running, Asked, Gone };

    Decision resume();

    Stage m_stage = Stage::Running;
    QSize m_pausedSize;
    bool m_lostFocus = false;
};
