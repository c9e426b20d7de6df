// SPDX-License-Identifier: MIT
#pragma once

#include <QLineF>
#include <QList>
#include <QPointF>
#include <optional>

class DataSet;

// The least-squares line of the points but the one at index nLeftOut, from
// the smallest to the largest x of those points; none with fewer than two
// distinct x values.
std::optional<QLineF> leastSquaresFit(const QList<QPointF> &points, int nLeftOut = -1);

// The correct line becomes the least-squares line through all of m_points,
// from the smallest to the largest x of the points (screen 41, outlier
// included).
void fitCorrectLine(DataSet &data);

// The correct line becomes the least-squares line through the points the
// student is asked to fit, all of m_points but the one at index nLeftOut (-1
// for none), with its ends at the smallest and the largest x of those
// points: the line a student finds who fits the points on screen. Any
// systematic error of the points is in it. With fewer than two distinct x
// values the correct line stays as it is.
void fitReferenceLine(DataSet &data, int nLeftOut = -1);
