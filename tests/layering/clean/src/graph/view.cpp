#include "view.h"

#include "../lesson/document.h"

int CGraphView::Width() const
{
    return PlotWidth(CDocument());
}

// Written by the build beside the object file, not in the tree.
#include "moc_view.cpp"
