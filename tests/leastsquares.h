// SPDX-License-Identifier: MIT
#pragma once

#include "exercise/line.h"
#include "exercise/pointdata.h"

#include <algorithm>

// The least-squares line of the points but the one at index skip, computed
// about the means, from the smallest to the largest x: the tests' own, worked
// out apart from the program's so that it can judge the program's reference
// lines.
inline CLine LeastSquaresLine(const CPointData &points, int skip = -1)
{
    double mx = 0, my = 0;
    int n = 0;
    double xMin = 1e300, xMax = -1e300;
    for (int i = 0; i < points.m_nCount; ++i) {
        if (i == skip)
            continue;
        mx += points[i].m_x;
        my += points[i].m_y;
        xMin = std::min(xMin, points[i].m_x);
        xMax = std::max(xMax, points[i].m_x);
        ++n;
    }
    mx /= n;
    my /= n;
    double sxy = 0, sxx = 0;
    for (int i = 0; i < points.m_nCount; ++i) {
        if (i == skip)
            continue;
        sxy += (points[i].m_x - mx) * (points[i].m_y - my);
        sxx += (points[i].m_x - mx) * (points[i].m_x - mx);
    }
    const double b = sxy / sxx;
    return CLine(xMin, my + b * (xMin - mx), xMax, my + b * (xMax - mx));
}
