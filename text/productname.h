// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The program's name as window lists and screen readers give it.
QString programName();
