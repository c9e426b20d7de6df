// SPDX-License-Identifier: MIT
#pragma once

#include "exercise/measurementsheet.h"

#include <QStringList>

#include <vector>

// The sheet's cells as texts, row by row, "a|b".
inline QStringList rows(const MeasurementSheet &sheet)
{
    QStringList rows;
    for (qsizetype r = 0; r < sheet.rowCount(); ++r)
        rows << sheet.text(r, 0) + u'|' + sheet.text(r, 1);
    return rows;
}

// Points as a sheet gives them, the i-th from row i.
inline SheetPoints pointsOf(const std::vector<double> &x, const std::vector<double> &y)
{
    SheetPoints points;
    points.x = x;
    points.y = y;
    for (std::size_t i = 0; i < x.size(); ++i)
        points.rows.push_back(qsizetype(i));
    return points;
}
