// SPDX-License-Identifier: MIT
#pragma once

// What tst_measurementsheet.cpp and tst_measurementsheetinput.cpp share.
//
// The student's own table: cells as typed, the rows, pasting, the points and
// why there is no line, and loading from a file.
#include "exercise/measurementsheet.h"
#include "sheetfixtures.h"

#include <QtTest>
#include <cmath>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(SheetCell)

inline MeasurementSheet sheetOf(const QStringList &rows)
{
    MeasurementSheet sheet;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QStringList cells = rows[r].split(u'|');
        for (int c = 0; c < 2 && c < cells.size(); ++c)
            sheet.setCell(r, c, cells[c]);
    }
    return sheet;
}
