// SPDX-License-Identifier: MIT
#include "launcher/launchnote.h"

#include "platform/core/messageboxes.h"
#include "platform/core/processstarter.h"
#include "platform/core/programend.h"
#include "platform/widgets/captionfit.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/eventpump.h"
#include "platform/widgets/taskbar.h"
#include "platform/widgets/twips.h"

#include <QLabel>

namespace launcher {

// Shows a small note, starts the main program with the mode's switch and then ends the launcher.
// The constructor only builds the window; load() does the work and is called after it. The mode
// and the services are held by reference, so they must outlive the note. The mode's texts arrive
// untranslated and are found by tr() here because they were marked with this class as their
// context.
LaunchNote::LaunchNote(const LauncherMode &mode, const LaunchServices &services,
    QString launcherFolder, QString searchPath, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_mode(mode)
    , m_services(services)
    , m_launcherFolder(std::move(launcherFolder))
    , m_searchPath(std::move(searchPath))
{
    designWindow(this, "Form1", tr("Please wait..."), 1140, 1515, mode.windowTwips.width(),
        mode.windowTwips.height());
    keepOutOfTaskBar(this);
    auto *label1 = control<QLabel>(this, "Label1",
        twipsRect(0, 120, mode.noteTwips.width(), mode.noteTwips.height()), tr(mode.note));
    label1->setAlignment(Qt::AlignCenter);
    fitCaptions(this);
}

void LaunchNote::load()
{
    // The note must be shown and its events run before the start below, since main enters its
    // event loop only after load() returns.
    show();
    letPendingEventsRun();

    const auto program = findMainProgram(m_launcherFolder, m_searchPath);
    // A failed search and a start that itself reports NotFound share one path, so both end in the
    // offer of help.
    const StartResult result
        = program ? m_services.processes.start(*program, m_mode.argument) : StartResult::NotFound;
    switch (result) {
    case StartResult::Started:
        break;
    case StartResult::NotFound:
        offerHelp();
        break;
    case StartResult::Failed:
        m_services.messages.show(
            tr("An error has occured."), tr("Curses"), MessageIcon::Critical, MessageButtons::Ok);
        break;
    }
    // Reached from each case, so the launcher ends after a failure as well as after a start.
    m_services.programEnd.endProgram();
}

// Runs before load() ends the program; the second box, with the mode's manual steps, follows only
// when the first returns true.
void LaunchNote::offerHelp()
{
    const bool wantsHelp = m_services.messages.show(
        tr("Cannot find '%1'. Make sure this file is in the same directory as this program. "
           "Would you like help on starting Setup manually?")
            .arg(QLatin1String(kMainProgram)),
        tr("Whoops"), MessageIcon::Information, MessageButtons::YesNo);
    if (wantsHelp)
        m_services.messages.show(tr(m_mode.helpText), tr("Creating manual setup icon"),
            MessageIcon::Information, MessageButtons::Ok);
}

} // namespace launcher
