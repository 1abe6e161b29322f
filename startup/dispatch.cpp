#include "startup/dispatch.h"

#include "platform/programend.h"
#include "startup/form3.h"

Startup::Startup(const Services &services)
    : m_services(services)
{ }

Startup::~Startup() = default;

void Startup::start(StartMode mode)
{
    switch (mode) {
    case StartMode::Setup:
    case StartMode::FullScreen:
        // Their windows do not exist yet.
        m_services.programEnd.endProgram();
        return;
    case StartMode::Popup:
        m_popup = std::make_unique<Form3>(m_services);
        m_popup->Form_Load();
        return;
    }
}
