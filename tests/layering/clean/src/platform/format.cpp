#include "platform/format.h"

#include "resource.h"

/* Commented out: the layers do not see it.
#include "app/frame.h"
*/

int formatNumber(int value)
{
    return value + kIdFrame;
}
