// SPDX-License-Identifier: MIT
#include "graph/editboxplacement.h"

#include "exercise/graphaxes.h"

void PlaceXEdit(CGraphAxes &axes, int i, int px, int py)
{
    if (!axes.m_pEntries)
        return;
    const QSize box = axes.m_pEntries->BoxSize();
    const int w = box.width();
    const int h = box.height();
    axes.m_pEntries->Place(Axis::Horizontal, i, QPoint(px - w / 2, py + h));
}

void PlaceYEdit(CGraphAxes &axes, int i, int px, int py)
{
    if (!axes.m_pEntries)
        return;
    const QSize box = axes.m_pEntries->BoxSize();
    const int w = box.width();
    const int h = box.height();
    axes.m_pEntries->Place(Axis::Vertical, i, QPoint(px - h / 2 - w, py - h / 2));
}
