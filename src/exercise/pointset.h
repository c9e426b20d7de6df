// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QList>
#include <QPointF>

// Data points in data units with the size and colour of their markers.
struct PointSet
{
    static constexpr int kDefaultMarkerSize = 8;
    static constexpr QColor kDefaultMarkerColor = QColor(0, 255, 0); // green

    QList<QPointF> points;
    int markerSize = kDefaultMarkerSize; // diameter of a marker in screen pixels
    QColor markerColor = kDefaultMarkerColor; // black hides the markers on the black plot
};
