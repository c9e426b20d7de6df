// SPDX-License-Identifier: MIT
#pragma once

class CDataSet;
class CGraphAxes;

// Result codes of the axis scaling check (1 is a cancelled exponent dialog).
constexpr int kScalingAccepted = 0;
constexpr int kScalingCancelled = 1;
constexpr int kScalingYNotNumber = 2;
constexpr int kScalingYReversed = 3;
constexpr int kScalingYRangeMissesData = 4;
constexpr int kScalingYRangeTooLarge = 5;
constexpr int kScalingYUneven = 6;
constexpr int kScalingXNotNumber = 7;
constexpr int kScalingXReversed = 8;
constexpr int kScalingXRangeMissesData = 9;
constexpr int kScalingXRangeTooLarge = 10;
constexpr int kScalingXUneven = 11;

// Reads the axis edit boxes, tests them against the data and, when they are
// acceptable, makes them the graph's scaling. Shows the first fault found in
// the message dialog and returns its code (2 to 11), or returns 0.
int CheckAxisScaling(CDataSet &data, CGraphAxes &axes);

// 10 to the power nExponent, formed by repeated squaring of 10 (exact for
// the exponents the program uses).
double PowerOfTen(int nExponent);

// The factor by which the range messages multiply the typed values of an
// axis. On the exponents exercise the horizontal values are shown in real
// units, the typed value times 10 to the chosen exponent, as the data table
// writes them; everywhere else, and for the vertical axis, as typed.
double RangeFigureScale(const CDataSet &data, bool bHorizontal);
