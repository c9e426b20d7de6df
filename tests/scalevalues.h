// SPDX-License-Identifier: MIT
#pragma once
// The scale values a student would type into the boxes of a scaling
// exercise, for the tests with a window and those without one.

#include "exercise/dataset.h"

#include <QList>
#include <QString>
#include <cmath>
#include <functional>

namespace shelltest {

// Five evenly spaced scale values that a student would choose for data from
// lo to hi: the smallest step of 1, 2, 2.5, 3 or 5 times a power of ten whose
// four steps from a multiple of it at or below lo reach hi without leaving
// more than half the data's span over at either end, and whose values fit in
// the boxes.
inline QList<double> scaleValues(
    double lo, double hi, const std::function<bool(const QString &)> &fits)
{
    const double span = hi - lo;
    const int decade = static_cast<int>(std::floor(std::log10(span / 4))) - 1;
    for (int k = decade; k < decade + 4; ++k) {
        for (double m : { 1.0, 2.0, 2.5, 3.0, 5.0 }) {
            const double step = m * std::pow(10.0, k);
            const double start = std::floor(lo / step) * step;
            const double end = start + 4 * step;
            if (end < hi || lo - start > 0.5 * span || end - hi > 0.5 * span)
                continue;
            const QList<double> values { start, start + step, start + 2 * step, start + 3 * step,
                end };
            bool allFit = true;
            for (double value : values)
                allFit = allFit && fits(QString::number(value));
            if (allFit)
                return values;
        }
    }
    return {};
}

// The right values for both axes of the data set's points (of the saved
// points on the exponents exercise, screen 9), the horizontal ones in the
// units of the data's own exponent; empty lists when none fit.
inline std::pair<QList<double>, QList<double>> correctScaling(
    const DataSet &data, const std::function<bool(const QString &)> &fits)
{
    const QList<QPointF> &points = (data.m_screen == 9 ? data.m_savedPoints : data.m_points).points;
    if (points.size() == 0)
        return {};
    double xLo = points[0].x(), xHi = xLo, yLo = points[0].y(), yHi = yLo;
    for (int i = 1; i < points.size(); ++i) {
        xLo = qMin(xLo, points[i].x());
        xHi = qMax(xHi, points[i].x());
        yLo = qMin(yLo, points[i].y());
        yHi = qMax(yHi, points[i].y());
    }
    return { scaleValues(xLo, xHi, fits), scaleValues(yLo, yHi, fits) };
}

} // namespace shelltest
