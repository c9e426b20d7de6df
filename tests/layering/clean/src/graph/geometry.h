/*
 * Declares the plot width calculation, which reads the document without changing it.
 */
#pragma once

#include "lesson/document.h"

int PlotWidth(const CDocument &doc);
