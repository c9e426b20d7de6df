// SPDX-License-Identifier: MIT
#pragma once

#include "lesson/resultcode.h"
#include "lesson/screentable.h"

class PlotwiseDoc;
class Student;

// The exponent the exponent question starts from.
constexpr int kExponentPreset = 0;

// The instructions of the exponent question, as written in the source (the
// student is shown them translated, in the context "GradingSteps").
extern const char kExponentInstructions[];

// The grading steps that Forward runs on the exercise screens. Each asks the
// student what its check needs (the exponent, the error type; Cancelled when
// the student cancels), runs the check on the document's current screen, marks
// the screen's exercise as passed when the check returns Correct, tells the
// record kept between runs of the try, and returns the check's result.
ResultCode gradeScaling(PlotwiseDoc &doc, Student &student);
ResultCode gradeExponent(PlotwiseDoc &doc, Student &student);
ResultCode gradeLineFit(PlotwiseDoc &doc, Student &student);
ResultCode gradeErrorType(PlotwiseDoc &doc, Student &student);
ResultCode gradeLeastSquares(PlotwiseDoc &doc, Student &student);
ResultCode gradeResidualPattern(PlotwiseDoc &doc, Student &student);
ResultCode gradeSlope(PlotwiseDoc &doc, Student &student);
ResultCode gradeStraightening(PlotwiseDoc &doc, Student &student);

// The questions of the residual pattern, slope and straightening dialogs, as
// written in the source (shown translated in the context "GradingSteps").
extern const char kResidualPatternQuestion[];
extern const char kSlopeQuestion[];
extern const char kStraighteningQuestion[];

// The step of a check kind, as navigation runs it (Navigation::Grade);
// CheckKind::None grades nothing and returns Cancelled.
ResultCode gradeScreen(PlotwiseDoc &doc, Student &student, CheckKind check);
