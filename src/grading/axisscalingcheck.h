// SPDX-License-Identifier: MIT
#pragma once

#include "lesson/resultcode.h"

#include <QList>

class DataSet;
class GraphAxes;
class Student;

// Reads the axis edit boxes, tests them against the data and, when they are
// acceptable, makes them the graph's scaling. Shows the first fault found to
// the student and returns its code (YNotNumber to XUneven), or returns
// Correct. Without boxes or points there is nothing to grade: Cancelled.
ResultCode checkAxisScaling(DataSet &data, GraphAxes &axes, Student &student);

// Two of the scaling rules, on an axis's typed values in order: whether
// neighbouring intervals are equal (within a ten-thousandth of the units
// typed), and whether the first or the last value lies more than half the
// data's span (from lo to hi) beyond the data.
bool evenlySpaced(const QList<double> &values);
bool beyondExtent(const QList<double> &values, double lo, double hi);

// 10 to the power exponent, formed by repeated squaring of 10 (exact for
// the exponents the program uses).
double powerOfTen(int exponent);
