/*
 * Holds the graph view by value, so its full definition is needed here.
 */
#pragma once

#include "graph/view.h"
#include "resource.h"

struct CFrame
{
    CGraphView m_view;
};
