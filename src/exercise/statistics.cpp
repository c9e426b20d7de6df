// SPDX-License-Identifier: MIT
#include "exercise/statistics.h"

#include "exercise/dataset.h"
#include "exercise/linearfit.h"

void fitCorrectLine(DataSet &data)
{
    // The default leftOut of -1 matches no index, so an outlier takes part in this fit.
    fitReferenceLine(data);
}

std::optional<QLineF> leastSquaresFit(const QList<QPointF> &points, int leftOut)
{
    const std::optional<LinearFit> fit = fitLine(points, FitModel::WithIntercept, leftOut);
    if (!fit)
        return std::nullopt;
    double xFirst = 0, xLast = 0;
    bool first = true;
    for (int i = 0; i < points.size(); ++i) {
        // The point skipped here must be the one fitLine skips, or the line would end at an x that
        // had no part in its slope.
        if (i == leftOut)
            continue;
        const double x = points[i].x();
        // The flag seeds both ends from the first kept point, so the zeros play no part: x values
        // 3 and 5 give 3 to 5, not 0 to 5.
        if (first || x < xFirst)
            xFirst = x;
        if (first || x > xLast)
            xLast = x;
        first = false;
    }
    return QLineF(xFirst, fit->valueAt(xFirst), xLast, fit->valueAt(xLast));
}

void fitReferenceLine(DataSet &data, int leftOut)
{
    if (const std::optional<QLineF> line = leastSquaresFit(data.m_points.points, leftOut))
        data.m_correctLine = *line;
}
