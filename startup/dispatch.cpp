#include "startup/dispatch.h"

#include "platform/programend.h"

void StartIn(StartMode mode, const Services &services)
{
    switch (mode) {
    case StartMode::Setup:
    case StartMode::FullScreen:
    case StartMode::Popup:
        break;
    }
    // No window exists for any mode yet.
    services.programEnd.endProgram();
}
