// SPDX-License-Identifier: MIT
#pragma once

#include <cstdlib>
#include <ctime>

// libFuzzer's start-up hook, for a target whose inputs are read in local time: London's, with
// its changes to and from summer time, on whatever machine it runs. Included by one file of
// each target.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    setenv("TZ", "Europe/London", 1);
    tzset();
    return 0;
}
