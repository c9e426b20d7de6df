// SPDX-License-Identifier: MIT
#pragma once

#include <QLineF>
#include <QPointF>

// The middle of a line in data units, computed as p1 + (p2 - p1) * 0.5: the
// middle handle sits there and the line checks measure from it. Not
// QLineF::center(), which halves each end before adding them and can land a
// last bit away.
inline QPointF midpoint(const QLineF &line)
{
    return QPointF(
        line.x1() + (line.x2() - line.x1()) * 0.5, line.y1() + (line.y2() - line.y1()) * 0.5);
}
