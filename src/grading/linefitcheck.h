// SPDX-License-Identifier: MIT
#pragma once

#include "lesson/resultcode.h"

class CDataSet;
class CLine;
class CStudent;

// The sixth failure of an exercise reveals the correct line.
constexpr int kMaxFailedAttempts = 5;

// Compares the student's line with a reference line by slope, length and
// midpoint height: Correct, WrongSlope, WrongLength or WrongPosition.
ResultCode CompareLines(const CLine &student, const CLine &reference);

// The checks of the line-fitting exercises. Each compares the student's line
// with the correct one and shows the student its message: a fault counts a
// failed attempt (data.m_nFailedAttempts), and the failure after the limit
// shows the correct line instead and returns AttemptsExceeded. A pass shows
// "Correct!", the lesson's last exercise saying that the lesson is done.
// Lesson 2 (screens 18, 19).
ResultCode CheckFittedLine(CDataSet &data, CStudent &student);
// Lesson 3 (screens 27 to 30): the line, then the error type the student
// chose (RandomOnly or RandomSystematic when it is the wrong one).
ResultCode CheckFittedLineAndErrorType(CDataSet &data, bool bRandomOnly, CStudent &student);
// Lesson 4 (screens 38, 39, 41, 42). A passed line on a screen that keeps it
// is saved for the next screen to show.
ResultCode CheckLeastSquaresLine(CDataSet &data, CStudent &student);
