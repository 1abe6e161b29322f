/*
 * Makes the window that the start mode asks for, keeps it in a member so that it outlives start(),
 * and hands control to its Form_Load.
 */
#include "startup/dispatch.h"

#include "fullscreen/form4.h"
#include "setup/form1.h"
#include "startup/form3.h"

Startup::Startup(const Services &services)
    : m_services(services)
{ }

// Defined here because the unique_ptr members need the complete window classes to delete them.
Startup::~Startup() = default;

void Startup::start(StartMode mode)
{
    switch (mode) {
    case StartMode::Setup:
        m_setup = std::make_unique<Form1>(m_services);
        m_setup->Form_Load();
        return;
    case StartMode::FullScreen:
        m_countdown = std::make_unique<Form4>(m_services);
        m_countdown->Form_Load();
        return;
    case StartMode::Popup:
        m_popup = std::make_unique<Form3>(m_services);
        m_popup->Form_Load();
        return;
    }
}
