// SPDX-License-Identifier: MIT
#include "exercise/statistics.h"

#include "exercise/dataset.h"
#include "exercise/linearfit.h"

void FitCorrectLine(CDataSet &data)
{
    FitReferenceLine(data);
}

std::optional<QLineF> LeastSquaresFit(const QList<QPointF> &points, int nLeftOut)
{
    const std::optional<CLinearFit> fit = FitLine(points, FitModel::WithIntercept, nLeftOut);
    if (!fit)
        return std::nullopt;
    double xFirst = 0, xLast = 0;
    bool bFirst = true;
    for (int i = 0; i < points.size(); ++i) {
        if (i == nLeftOut)
            continue;
        const double x = points[i].x();
        if (bFirst || x < xFirst)
            xFirst = x;
        if (bFirst || x > xLast)
            xLast = x;
        bFirst = false;
    }
    return QLineF(xFirst, fit->ValueAt(xFirst), xLast, fit->ValueAt(xLast));
}

void FitReferenceLine(CDataSet &data, int nLeftOut)
{
    if (const std::optional<QLineF> line = LeastSquaresFit(data.m_points.points, nLeftOut))
        data.m_correctLine = *line;
}
