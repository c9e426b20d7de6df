/*
 * A view without state: width() measures a fresh Document each time, so it returns 0 * 2 = 0.
 */
#pragma once

#include "graph/geometry.h"

class GraphView
{
public:
    int width() const;
};
