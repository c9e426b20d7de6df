#include "view.h"

#include "../lesson/document.h"

int GraphView::width() const
{
    return plotWidth(Document());
}

// Written by the build beside the object file, not in the tree.
#include "moc_view.cpp"
