/*
 * Doubles the document's screen number: 3 gives 6, a default document 0.
 */
#include "graph/geometry.h"

int PlotWidth(const CDocument &doc)
{
    return doc.m_nScreen * 2;
}
