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
