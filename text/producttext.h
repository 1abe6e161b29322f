// SPDX-License-Identifier: MIT
#pragma once

// The placeholder names under the header's former name, which kelvara2-events still includes.
#include "text/placeholdernames.h"
