// SPDX-License-Identifier: MIT
#pragma once

#include "lesson/resultcode.h"

#include <QString>
#include <optional>

class DataSet;
class Student;
struct StraighteningAnswer;

// The checks of the lesson on how good a line is: the residual pattern, the
// slope with its uncertainty, and the straightened curve. Each shows one
// message (the pass, or the first fault with its reason) and returns Correct,
// NotYet (the same data stay), NewData (the exercise starts again with fresh
// data) or, on the slope and straightening exercises, AttemptsExceeded: the
// failure after kMaxFailedAttempts (counted in data.m_failedAttempts) shows
// the answer, and the exercise starts again with fresh data.

// A number as typed into a box: plain decimals with an optional sign ("+",
// "-" or "−") and point, no exponent, spaces around allowed. Empty when the
// text is no such number.
struct TypedDecimal
{
    double value = 0.0;
    bool point = false; // written with a decimal point
    int decimals = 0; // digits after the point
    int trailingZeros = 0; // zeros that end the digits before the point, without a point
    int significant = 0; // significant figures as written (0 for zero)
    // The place of the last significant digit as a power of ten, negated:
    // 2 for "0.25", 0 for "14", -1 for "20".
    int lastPlace() const { return point ? decimals : -trailingZeros; }
};
std::optional<TypedDecimal> parseTypedDecimal(const QString &text);

// The residual pattern exercise: answer is the pattern chosen (an index of
// ResidualPattern). Correct, or NewData after the message that says what the
// plot shows and why.
ResultCode checkResidualPattern(const DataSet &data, int answer, Student &student);
// What the residual plot of the data shows, in words: the reason the
// messages give, read from the residuals on screen.
QString residualPatternReason(const DataSet &data);

// The faults of a typed slope and uncertainty, in the order they are looked
// for.
enum class SlopeFault {
    None,
    SlopeNotNumber,
    UncertaintyNotNumber,
    UncertaintyNotPositive,
    WrongSign, // the slope would fit with the other sign
    SlopeTooHigh, // above the least-squares slope by more than its uncertainty
    SlopeTooLow,
    UncertaintyTooLarge, // more than twice the standard uncertainty
    UncertaintyTooSmall, // less than half of it
    TooManyFigures, // the uncertainty has more than two significant figures
    PlacesDiffer, // the slope is not rounded to the uncertainty's last place
};
// Judges a typed slope and uncertainty against the least-squares slope and
// its standard uncertainty.
SlopeFault judgeSlope(
    const QString &strSlope, const QString &strUncertainty, double slope, double uncertainty);
// The message for a slope fault (None: the pass), the unit in the texts.
QString slopeFaultText(
    SlopeFault fault, const QString &strSlope, const QString &strUncertainty, const QString &unit);
// The slope exercise: checks the answer against data.m_fit.
ResultCode checkSlope(
    DataSet &data, const QString &strSlope, const QString &strUncertainty, Student &student);

// The faults of a straightening answer, in the order they are looked for.
enum class StraighteningFault {
    None,
    WrongPlot, // the plot chosen leaves the points curved
    ConstantNotNumber,
    ConstantNegative, // the slope itself given for a decay's constant
    ConstantOff, // more than 5 % from the least-squares value
    WrongUnit,
};
// The straightening exercise's data (the curve's kind in data.m_pattern,
// the points in data.m_points) judged against an answer.
StraighteningFault judgeStraightening(const DataSet &data, const StraighteningAnswer &answer);
QString straighteningFaultText(const DataSet &data, StraighteningFault fault);
ResultCode checkStraightening(DataSet &data, const StraighteningAnswer &answer, Student &student);
