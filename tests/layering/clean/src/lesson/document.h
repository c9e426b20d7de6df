/*
 * Holds the screen number, and brings FormatNumber's declaration to document.cpp.
 */
#pragma once

#include "platform/format.h"

struct CDocument
{
    int m_nScreen = 0;
};
