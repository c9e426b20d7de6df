// SPDX-License-Identifier: MIT
#include "graph/editboxplacement.h"

#include "exercise/graphaxes.h"
#include "graph/graphlayout.h"

QPoint XEditTopLeft(QSize box, QPoint tick)
{
    return QPoint(tick.x() - box.width() / 2, tick.y() + box.height());
}

QPoint YEditTopLeft(QSize box, QPoint tick)
{
    return QPoint(tick.x() - box.height() / 2 - box.width(), tick.y() - box.height() / 2);
}

void PlaceEditBoxes(CGraphAxes &axes, const GraphLayout &layout)
{
    if (!axes.m_pEntries)
        return;
    for (int i = 0; i < layout.xBoxTopLeft.size(); ++i)
        axes.m_pEntries->Place(Axis::Horizontal, i, layout.xBoxTopLeft[i]);
    for (int i = 0; i < layout.yBoxTopLeft.size(); ++i)
        axes.m_pEntries->Place(Axis::Vertical, i, layout.yBoxTopLeft[i]);
}
