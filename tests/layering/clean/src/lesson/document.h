/*
 * Carries the screen number, which starts at 0 so that a default-made Document can be measured at
 * once.
 */
#pragma once

#include "platform/format.h"

struct Document
{
    int m_screen = 0;
};
