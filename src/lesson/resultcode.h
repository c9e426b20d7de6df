// SPDX-License-Identifier: MIT
#pragma once

// What a check returns, and which message the feedback shows. The values are
// the ones the messages and the follow-up screens are numbered by.
enum class ResultCode : int {
    Correct = 0,
    // The student cancelled the exponent or error type dialog: nothing was graded.
    Cancelled = 1,
    // Faults of the vertical axis scaling.
    YNotNumber = 2,
    YReversed = 3,
    YRangeMissesData = 4,
    YRangeTooLarge = 5,
    YUneven = 6,
    // Faults of the horizontal axis scaling.
    XNotNumber = 7,
    XReversed = 8,
    XRangeMissesData = 9,
    XRangeTooLarge = 10,
    XUneven = 11,
    // Faults of the fitted line and of the error type.
    WrongSlope = 12,
    WrongLength = 13,
    WrongPosition = 14,
    RandomOnly = 15, // the line fits; the data hold random error only
    RandomSystematic = 16, // the line fits; the data also hold systematic error
    // The failed attempts ran out: the correct line is shown.
    AttemptsExceeded = 18,
    // Messages only, never returned by a check: the two "Correct!" texts.
    CorrectNextExercise = 19,
    CorrectLessonDone = 20,
    // An answer of the last lesson's exercises at fault, its message shown:
    // stay with the same data (NotYet), or with new data (NewData).
    NotYet = 21,
    NewData = 22,
};

// Whether the code is a fault of the axis scaling (2 to 11).
constexpr bool isScalingFault(ResultCode code)
{
    return code >= ResultCode::YNotNumber && code <= ResultCode::XUneven;
}
