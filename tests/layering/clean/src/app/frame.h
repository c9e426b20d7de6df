/*
 * Holds the graph view by value, so the full GraphView definition must be included here.
 */
#pragma once

#include "graph/view.h"
#include "resource.h"

struct Frame
{
    GraphView m_view;
};
