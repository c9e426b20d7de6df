// SPDX-License-Identifier: MIT
#include "grading/linefitcheck.h"

namespace {
// One count for the whole program: it belongs to the exercise on screen and
// returns to zero whenever a screen is set up.
int g_nFailedAttempts = 0;
} // namespace

void ResetFailedAttempts()
{
    g_nFailedAttempts = 0;
}

int FailedAttempts()
{
    return g_nFailedAttempts;
}

void SetFailedAttempts(int count)
{
    g_nFailedAttempts = count;
}
