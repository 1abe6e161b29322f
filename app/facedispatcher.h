// SPDX-License-Identifier: MIT
#pragma once

#include "app/programfilereader.h"
#include "app/startrequest.h"
#include "platform/core/processstarter.h"
#include "platform/core/services.h"
#include "platform/widgets/qtfilechooser.h"

#include <memory>

class CountdownWindow;
class PopupWindow;
class SetupWindow;

// Opens the window of the chosen face, which shows itself and later ends the program.
// The windows live as long as this does.
class FaceDispatcher
{
public:
    explicit FaceDispatcher(const WindowServices &services);
    ~FaceDispatcher();

    void start(const StartRequest &request);

private:
    WindowServices m_services;
    DetachedProcessStarter m_processes;
    QtFileChooser m_files;
    std::unique_ptr<ProgramFileReader> m_reader;
    std::unique_ptr<SetupWindow> m_setup;
    std::unique_ptr<PopupWindow> m_popup;
    std::unique_ptr<CountdownWindow> m_countdown;
};
