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
