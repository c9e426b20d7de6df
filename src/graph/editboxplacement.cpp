// SPDX-License-Identifier: MIT
#include "graph/editboxplacement.h"

#include "platform/graphfont.h"

#include <QFontMetrics>

namespace {

// A box is this many letters "E" wide.
constexpr int kEditWidthInChars = 5;

} // namespace

QFont editBoxFont()
{
    return platform::makeGraphFont(platform::screenLogPixelsY());
}

QSize editCharSize(const QFont &font)
{
    const QFontMetrics metrics(font);
    return QSize(metrics.horizontalAdvance(u'E'), metrics.height());
}

QSize editBoxSize(const QFont &font)
{
    const QSize letter = editCharSize(font);
    return QSize(kEditWidthInChars * letter.width(), letter.height());
}

QPoint xEditTopLeft(QSize box, QPoint tick)
{
    return QPoint(tick.x() - box.width() / 2, tick.y() + box.height());
}

QPoint yEditTopLeft(QSize box, QPoint tick)
{
    return QPoint(tick.x() - box.height() / 2 - box.width(), tick.y() - box.height() / 2);
}
