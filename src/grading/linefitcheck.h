// SPDX-License-Identifier: MIT
#pragma once

class CDataSet;
class CLine;

// Result codes of the line-fit checks.
constexpr int kFitCorrect = 0;
constexpr int kFitWrongSlope = 12;
constexpr int kFitWrongLength = 13;
constexpr int kFitWrongPosition = 14;
constexpr int kFitRandomOnly = 15;        // the line fits; the data hold random error only
constexpr int kFitRandomSystematic = 16;  // the line fits; the data also hold systematic error
constexpr int kFitAttemptsExceeded = 18;
constexpr int kMaxFailedAttempts = 5;     // the sixth failure reveals the correct line

// Compares the student's line with a reference line by slope, length and
// midpoint height: 0, 12, 13 or 14.
int CompareLines(const CLine &student, const CLine &reference);
// Lesson 2 (screens 18, 19): 0, 12, 13, 14 or 18.
int CheckFittedLine(CDataSet &data);
// Lesson 3 (screens 27 to 30): 0, 12 to 16, or 18.
int CheckFittedLineAndErrorType(CDataSet &data, bool bRandomOnly);
// Lesson 4 (screens 38, 39, 41, 42): 0, 12, 13, 14 or 18.
int CheckLeastSquaresLine(CDataSet &data);

// The failed-attempt counter shared by the three checks.
void ResetFailedAttempts();
int FailedAttempts();
void SetFailedAttempts(int count);
