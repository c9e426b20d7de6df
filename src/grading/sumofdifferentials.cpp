// SPDX-License-Identifier: MIT
#include "grading/sumofdifferentials.h"

#include "exercise/dataset.h"
#include "platform/format.h"

#include <QCoreApplication>

namespace {

constexpr double kLargestShown = 999999.9;

} // namespace

double meanSquaredDifference(const DataSet &data)
{
    const QPointF start = data.m_studentLine.p1();
    const QPointF end = data.m_studentLine.p2();
    if (end.x() - start.x() == 0.0)
        return -1.0;
    const double slope = (end.y() - start.y()) / (end.x() - start.x());
    const double intercept = start.y() - slope * start.x();
    double sum = 0.0;
    const QList<QPointF> &points = data.m_points.points;
    const int n = points.size();
    for (int i = 0; i < n; ++i) {
        const double difference = intercept + slope * points[i].x() - points[i].y();
        sum += difference * difference;
    }
    return sum / n;
}

QString sumOfDifferentialsText(const DataSet &data)
{
    return sumOfDifferentialsTextOf(meanSquaredDifference(data));
}

QString sumOfDifferentialsTextOf(double value)
{
    if (value > kLargestShown)
        value = kLargestShown;
    return platform::format(
        QCoreApplication::translate("SumOfDifferentials", "Mean squared residual = %7.7g"), value);
}
