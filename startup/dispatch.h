#pragma once

#include "platform/services.h"
#include "startup/startmode.h"

// Opens the window of the chosen mode, which shows itself and later ends the program.
void StartIn(StartMode mode, const Services &services);
