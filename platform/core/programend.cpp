// SPDX-License-Identifier: MIT
#include "platform/core/programend.h"

#include <cstdio>
#include <cstdlib>

void ImmediateProgramEnd::endProgram()
{
    // _Exit() does not flush the C streams, so buffered output would be lost.
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}
