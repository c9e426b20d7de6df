/*
 * Returns the view's width as the exit status; the default document's 0 means success.
 */
#include "app/frame.h"

int main()
{
    return CFrame().m_view.Width();
}
