// SPDX-License-Identifier: MIT
#include "platform/dialogfont.h"

#include <QString>

namespace platform {

QFont dialogFont()
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

} // namespace platform
