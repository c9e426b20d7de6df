/*
 * Derives the width as twice the document's screen number: screen 3 gives 6.
 */
#include "graph/geometry.h"

int plotWidth(const Document &doc)
{
    return doc.m_screen * 2;
}
