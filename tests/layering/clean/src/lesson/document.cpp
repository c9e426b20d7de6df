/*
 * Passes the screen number through FormatNumber, which adds kIdFrame: 0 gives 1.
 */
#include "document.h"

int ScreenOf(const CDocument &doc)
{
    return FormatNumber(doc.m_nScreen);
}
