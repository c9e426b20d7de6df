// SPDX-License-Identifier: MIT
#pragma once

#include "lesson/resultcode.h"
#include "lesson/screentable.h"

class CPlotwiseDoc;
class CStudent;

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
ResultCode GradeScaling(CPlotwiseDoc &doc, CStudent &student);
ResultCode GradeExponent(CPlotwiseDoc &doc, CStudent &student);
ResultCode GradeLineFit(CPlotwiseDoc &doc, CStudent &student);
ResultCode GradeErrorType(CPlotwiseDoc &doc, CStudent &student);
ResultCode GradeLeastSquares(CPlotwiseDoc &doc, CStudent &student);
ResultCode GradeResidualPattern(CPlotwiseDoc &doc, CStudent &student);
ResultCode GradeSlope(CPlotwiseDoc &doc, CStudent &student);
ResultCode GradeStraightening(CPlotwiseDoc &doc, CStudent &student);

// The questions of the residual pattern, slope and straightening dialogs, as
// written in the source (shown translated in the context "GradingSteps").
extern const char kResidualPatternQuestion[];
extern const char kSlopeQuestion[];
extern const char kStraighteningQuestion[];

// The step of a check kind, as navigation runs it (CNavigation::Grade);
// CheckKind::None grades nothing and returns Cancelled.
ResultCode GradeScreen(CPlotwiseDoc &doc, CStudent &student, CheckKind check);
