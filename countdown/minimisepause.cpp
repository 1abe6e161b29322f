// SPDX-License-Identifier: MIT
#include "countdown/minimisepause.h"

MinimisePause::Decision MinimisePause::minimiseAsked(QSize size)
{
    m_stage = Stage::Asked;
    m_pausedSize = size;
    m_lostFocus = false;
    return Decision::Pause;
}

MinimisePause::Decision MinimisePause::stateReported(bool minimised)
{
    switch (m_stage) {
    case Stage::Running:
        return Decision::Keep;
    case Stage::Asked:
        // Any other state can only be one reported before the request took effect.
        if (minimised)
            m_stage = Stage::Gone;
        return Decision::Keep;
    case Stage::Gone:
        return minimised ? Decision::Keep : resume();
    }
    return Decision::Keep;
}

MinimisePause::Decision MinimisePause::focusLost()
{
    // Some window systems never report the minimised state (Wayland's compositors keep it
    // to themselves); there the focus leaving shows that the window went.
    if (m_stage == Stage::Running)
        return Decision::Keep;
    m_stage = Stage::Gone;
    m_lostFocus = true;
    return Decision::Keep;
}

MinimisePause::Decision MinimisePause::focusGained()
{
    // Only the focus coming back after it left: one that arrives before is the focus the
    // window had when it asked.
    if (m_stage == Stage::Gone && m_lostFocus)
        return resume();
    return Decision::Keep;
}

MinimisePause::Decision MinimisePause::resized(QSize size, bool minimised)
{
    // While the request is under way the window system may give the window its normal size
    // for a moment, and back: that is not the user's doing.
    if (m_stage == Stage::Gone && !minimised && size != m_pausedSize)
        return resume();
    return Decision::Keep;
}

MinimisePause::Decision MinimisePause::runAgain()
{
    return isPaused() ? resume() : Decision::Keep;
}

MinimisePause::Decision MinimisePause::resume()
{
    m_stage = Stage::Running;
    m_lostFocus = false;
    return Decision::Resume;
}
