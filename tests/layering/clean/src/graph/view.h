/*
 * Measures a fresh default document on each call, so the width is 0 * 2 = 0.
 */
#pragma once

#include "graph/geometry.h"

class CGraphView
{
public:
    int Width() const;
};
