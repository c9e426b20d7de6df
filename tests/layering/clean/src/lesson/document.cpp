/*
 * Passes the screen number through formatNumber(), so screen 0 comes back as kIdFrame, not 0.
 */
#include "document.h"

int screenOf(const Document &doc)
{
    return formatNumber(doc.m_screen);
}
