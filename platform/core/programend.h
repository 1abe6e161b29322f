// SPDX-License-Identifier: MIT
#pragma once

// Ends the program. Callers return straight after asking, so that with a test's
// fake nothing further of the handler runs either.
class ProgramEnd
{
public:
    virtual ~ProgramEnd() = default;
    virtual void endProgram() = 0;
};

// Stops the process at once with status 0: no window is asked and nothing more runs.
// Everything worth keeping is already in the settings store, which is written at each change.
class ImmediateProgramEnd : public ProgramEnd
{
public:
    [[noreturn]] void endProgram() override;
};
