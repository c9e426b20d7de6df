#include "platform/format.h"

#include "resource.h"

/* Commented out: the layers do not see it.
#include "app/frame.h"
*/

int FormatNumber(int nValue)
{
    return nValue + kIdFrame;
}
