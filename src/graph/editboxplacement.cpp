// SPDX-License-Identifier: MIT
#include "graph/editboxplacement.h"

#include "platform/graphfont.h"

#include <QFontMetrics>

namespace {

// A box is this many letters "E" wide.
constexpr int kEditWidthInChars = 5;

} // namespace

QFont EditBoxFont()
{
    return platform::MakeGraphFont(platform::ScreenLogPixelsY());
}

QSize EditCharSize(const QFont &font)
{
    const QFontMetrics metrics(font);
    return QSize(metrics.horizontalAdvance(u'E'), metrics.height());
}

QSize EditBoxSize(const QFont &font)
{
    const QSize letter = EditCharSize(font);
    return QSize(kEditWidthInChars * letter.width(), letter.height());
}

QPoint XEditTopLeft(QSize box, QPoint tick)
{
    return QPoint(tick.x() - box.width() / 2, tick.y() + box.height());
}

QPoint YEditTopLeft(QSize box, QPoint tick)
{
    return QPoint(tick.x() - box.height() / 2 - box.width(), tick.y() - box.height() / 2);
}
