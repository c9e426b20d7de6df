// SPDX-License-Identifier: MIT
#pragma once

#include "lesson/resultcode.h"

class CDataSet;
class CGraphAxes;
class CStudent;

// Reads the axis edit boxes, tests them against the data and, when they are
// acceptable, makes them the graph's scaling. Shows the first fault found to
// the student and returns its code (YNotNumber to XUneven), or returns
// Correct. Without boxes or points there is nothing to grade: Cancelled.
ResultCode CheckAxisScaling(CDataSet &data, CGraphAxes &axes, CStudent &student);

// 10 to the power nExponent, formed by repeated squaring of 10 (exact for
// the exponents the program uses).
double PowerOfTen(int nExponent);

// The factor by which the range messages multiply the typed values of an
// axis. On the exponents exercise the horizontal values are shown in real
// units, the typed value times 10 to the chosen exponent, as the data table
// writes them; everywhere else, and for the vertical axis, as typed.
double RangeFigureScale(const CDataSet &data, bool bHorizontal);
