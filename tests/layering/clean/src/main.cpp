/*
 * Exits with the width of a temporary frame's view, 0 for the default document, which means
 * success.
 */
#include "app/frame.h"

int main()
{
    return Frame().m_view.width();
}
