#pragma once

#include "platform/services.h"
#include "startup/startmode.h"

#include <memory>

class Form1;
class Form4;
class Form3;

// Opens the window of the chosen mode, which shows itself and later ends the program.
// The windows live as long as this does.
class Startup
{
public:
    explicit Startup(const Services &services);
    ~Startup();

    void start(StartMode mode);

private:
    Services m_services;
    std::unique_ptr<Form1> m_setup;
    std::unique_ptr<Form3> m_popup;
    std::unique_ptr<Form4> m_countdown;
};
