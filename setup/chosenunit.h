// SPDX-License-Identifier: MIT
#pragma once

#include "model/fixedtext.h"

// The unit code that the event dialog's OK last chose, shared by the setup window and the
// dialog: empty until the user first picks a unit, then one letter.
using ChosenUnit = FixedText<1>;
