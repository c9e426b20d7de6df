// SPDX-License-Identifier: MIT
#pragma once

#include "exercise/measurementsheet.h"

#include <QStringList>

#include <vector>

// The sheet's cells as texts, row by row, "a|b".
inline QStringList Rows(const CMeasurementSheet &sheet)
{
    QStringList rows;
    for (qsizetype r = 0; r < sheet.RowCount(); ++r)
        rows << sheet.Text(r, 0) + u'|' + sheet.Text(r, 1);
    return rows;
}

// Points as a sheet gives them, the i-th from row i.
inline SheetPoints PointsOf(const std::vector<double> &x, const std::vector<double> &y)
{
    SheetPoints points;
    points.x = x;
    points.y = y;
    for (std::size_t i = 0; i < x.size(); ++i)
        points.rows.push_back(qsizetype(i));
    return points;
}
