// SPDX-License-Identifier: MIT
#include "app/facedispatcher.h"

#include "countdown/countdownwindow.h"
#include "popup/popupwindow.h"
#include "setup/setupwindow.h"

#include <QCoreApplication>

// Builds the one window the request asks for and loads it; the objects sit in members, so they
// outlive start() and last through the event loop main() runs next.
FaceDispatcher::FaceDispatcher(const WindowServices &services)
    : m_services(services)
{ }

FaceDispatcher::~FaceDispatcher() = default;

void FaceDispatcher::start(const StartRequest &request)
{
    switch (request.mode) {
    case StartMode::Setup:
        // Declared before m_setup, and so destroyed after the window that was given a reference to
        // it.
        m_reader = std::make_unique<ProgramFileReader>(
            QCoreApplication::applicationDirPath() + QStringLiteral("/kelvara2-events"));
        m_setup = std::make_unique<SetupWindow>(m_services, m_processes, m_files, *m_reader);
        m_setup->load();
        return;
    case StartMode::FullScreen:
        m_countdown = std::make_unique<CountdownWindow>(m_services);
        m_countdown->load(request.event);
        return;
    case StartMode::Popup:
        m_popup = std::make_unique<PopupWindow>(m_services, m_processes);
        m_popup->load();
        return;
    }
}
