// SPDX-License-Identifier: MIT
#include "grading/linefitcheck.h"

#include "exercise/dataset.h"
#include "grading/feedback.h"
#include "platform/activeview.h"

#include <QWidget>
#include <cmath>
#include <limits>

namespace {

constexpr double kSlopeTolerance = 0.05; // 5 percent either way
constexpr double kMinLengthFraction = 0.9; // of the reference length
constexpr double kMaxLengthFactor = 100.0; // times the reference length
constexpr double kPositionTolerance = 0.08; // of the student's own midpoint height

double Slope(const CLine &line)
{
    const double dx = line.m_end.m_x - line.m_start.m_x;
    if (dx == 0.0)
        return std::numeric_limits<double>::max();
    return (line.m_end.m_y - line.m_start.m_y) / dx;
}

double Length(const CLine &line)
{
    const double dx = line.m_end.m_x - line.m_start.m_x;
    const double dy = line.m_end.m_y - line.m_start.m_y;
    return std::sqrt(dx * dx + dy * dy);
}

// Counts a failed attempt of the exercise on screen. Up to the limit it shows
// the fault; the failure after the limit reveals the correct line instead.
int CountFailure(CDataSet &data, int nResult)
{
    SetFailedAttempts(FailedAttempts() + 1);
    if (FailedAttempts() <= kMaxFailedAttempts) {
        ShowFeedback(data.m_nScreen, {}, nResult, 0);
        return nResult;
    }
    ResetFailedAttempts();
    data.m_bShowStudentLine = 0;
    data.m_bShowCorrectLine = 1;
    data.SetStudentLine(data.m_correctLine);
    if (QWidget *pView = platform::ActiveView())
        pView->update();
    ShowFeedback(data.m_nScreen, {}, kFitAttemptsExceeded, 0);
    return kFitAttemptsExceeded;
}

} // namespace

int CompareLines(const CLine &student, const CLine &reference)
{
    const double s = Slope(student);
    const double r = Slope(reference);
    const bool bSlopeFits = r > 0
        ? (1.0 - kSlopeTolerance) * r < s && s < (1.0 + kSlopeTolerance) * r
        : (1.0 + kSlopeTolerance) * r < s && s < (1.0 - kSlopeTolerance) * r;
    if (!bSlopeFits)
        return kFitWrongSlope;

    const double ls = Length(student);
    const double lr = Length(reference);
    if (!(kMinLengthFraction * lr < ls && ls < kMaxLengthFactor * lr))
        return kFitWrongLength;

    const double ms = student.GetMidpoint().m_y;
    const double mr = reference.GetMidpoint().m_y;
    const bool bPositionFits = mr > 0
        ? mr - kPositionTolerance * ms < ms && ms < mr + kPositionTolerance * ms
        : mr + kPositionTolerance * ms < ms && ms < mr - kPositionTolerance * ms;
    if (!bPositionFits)
        return kFitWrongPosition;
    return kFitCorrect;
}

int CheckFittedLine(CDataSet &data)
{
    const int nResult = CompareLines(data.m_studentLine, data.m_correctLine);
    if (nResult != kFitCorrect)
        return CountFailure(data, nResult);
    if (data.m_nScreen == 18)
        ShowFeedback(data.m_nScreen, {}, kFeedbackCorrectNextExercise, 0);
    else if (data.m_nScreen == 19)
        ShowFeedback(data.m_nScreen, {}, kFeedbackCorrectLessonDone, 0);
    return kFitCorrect;
}

int CheckFittedLineAndErrorType(CDataSet &data, bool bRandomOnly)
{
    // The correct line is the least-squares line of the points on screen,
    // which already holds any systematic offset of the data: it is not
    // raised again. The error type is judged by the systematic error the
    // data were made with.
    const int nResult = CompareLines(data.m_studentLine, data.m_correctLine);
    if (nResult != kFitCorrect)
        return CountFailure(data, nResult);

    const bool bSystematic = data.m_systematicError != 0.0;
    if (bSystematic == bRandomOnly) {
        const int nWrongType = bSystematic ? kFitRandomSystematic : kFitRandomOnly;
        ShowFeedback(data.m_nScreen, {}, nWrongType, 0);
        return nWrongType;
    }
    if (data.m_nScreen >= 27 && data.m_nScreen <= 29)
        ShowFeedback(data.m_nScreen, {}, kFeedbackCorrectNextExercise, 0);
    else if (data.m_nScreen == 30)
        ShowFeedback(data.m_nScreen, {}, kFeedbackCorrectLessonDone, 0);
    return kFitCorrect;
}

int CheckLeastSquaresLine(CDataSet &data)
{
    const int nResult = CompareLines(data.m_studentLine, data.m_correctLine);
    if (nResult != kFitCorrect)
        return CountFailure(data, nResult);
    switch (data.m_nScreen) {
    case 38:
    case 39:
        ShowFeedback(data.m_nScreen, {}, kFeedbackCorrectNextExercise, 0);
        break;
    case 41:
        // Screen 42 shows this line beside the new one for comparison.
        data.m_savedLine = data.m_studentLine;
        ShowFeedback(data.m_nScreen, {}, kFeedbackCorrectNextExercise, 0);
        break;
    case 42:
        ShowFeedback(data.m_nScreen, {}, kFeedbackCorrectLessonDone, 0);
        break;
    default:
        break;
    }
    return kFitCorrect;
}
