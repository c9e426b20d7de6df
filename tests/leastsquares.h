// SPDX-License-Identifier: MIT
#pragma once

#include <QLineF>
#include <QList>
#include <QPointF>
#include <algorithm>

// The least-squares line of the points but the one at index skip, computed
// about the means, from the smallest to the largest x: the tests' own, worked
// out apart from the program's so that it can judge the program's reference
// lines.
inline QLineF leastSquaresLine(const QList<QPointF> &points, int skip = -1)
{
    double mx = 0, my = 0;
    int n = 0;
    double xMin = 1e300, xMax = -1e300;
    for (int i = 0; i < points.size(); ++i) {
        if (i == skip)
            continue;
        mx += points[i].x();
        my += points[i].y();
        xMin = std::min(xMin, points[i].x());
        xMax = std::max(xMax, points[i].x());
        ++n;
    }
    mx /= n;
    my /= n;
    double sxy = 0, sxx = 0;
    for (int i = 0; i < points.size(); ++i) {
        if (i == skip)
            continue;
        sxy += (points[i].x() - mx) * (points[i].y() - my);
        sxx += (points[i].x() - mx) * (points[i].x() - mx);
    }
    const double b = sxy / sxx;
    return QLineF(xMin, my + b * (xMin - mx), xMax, my + b * (xMax - mx));
}
