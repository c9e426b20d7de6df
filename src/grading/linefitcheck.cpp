// SPDX-License-Identifier: MIT
#include "grading/linefitcheck.h"

#include "exercise/dataset.h"
#include "grading/feedback.h"
#include "lesson/screentable.h"
#include "lesson/student.h"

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
ResultCode CountFailure(CDataSet &data, ResultCode nResult, CStudent &student)
{
    ++data.m_nFailedAttempts;
    if (data.m_nFailedAttempts <= kMaxFailedAttempts) {
        ShowFeedback(student, data.m_nScreen, {}, nResult, 0);
        return nResult;
    }
    data.m_nFailedAttempts = 0;
    data.m_bShowStudentLine = 0;
    data.m_bShowCorrectLine = 1;
    data.SetStudentLine(data.m_correctLine);
    student.Repaint();
    ShowFeedback(student, data.m_nScreen, {}, ResultCode::AttemptsExceeded, 0);
    return ResultCode::AttemptsExceeded;
}

// A pass: "Correct!", and on the lesson's last exercise that the lesson is
// done. Screens that are no exercise say nothing.
void ShowPassed(const CDataSet &data, CStudent &student)
{
    const ScreenFacts &screen = Screen(data.m_nScreen);
    if (screen.kind != ScreenKind::Exercise)
        return;
    ShowFeedback(student, data.m_nScreen, {},
        screen.bLastExercise ? ResultCode::CorrectLessonDone : ResultCode::CorrectNextExercise, 0);
}

} // namespace

ResultCode CompareLines(const CLine &student, const CLine &reference)
{
    const double s = Slope(student);
    const double r = Slope(reference);
    const bool bSlopeFits = r > 0
        ? (1.0 - kSlopeTolerance) * r < s && s < (1.0 + kSlopeTolerance) * r
        : (1.0 + kSlopeTolerance) * r < s && s < (1.0 - kSlopeTolerance) * r;
    if (!bSlopeFits)
        return ResultCode::WrongSlope;

    const double ls = Length(student);
    const double lr = Length(reference);
    if (!(kMinLengthFraction * lr < ls && ls < kMaxLengthFactor * lr))
        return ResultCode::WrongLength;

    const double ms = student.GetMidpoint().m_y;
    const double mr = reference.GetMidpoint().m_y;
    const bool bPositionFits = mr > 0
        ? mr - kPositionTolerance * ms < ms && ms < mr + kPositionTolerance * ms
        : mr + kPositionTolerance * ms < ms && ms < mr - kPositionTolerance * ms;
    if (!bPositionFits)
        return ResultCode::WrongPosition;
    return ResultCode::Correct;
}

ResultCode CheckFittedLine(CDataSet &data, CStudent &student)
{
    const ResultCode nResult = CompareLines(data.m_studentLine, data.m_correctLine);
    if (nResult != ResultCode::Correct)
        return CountFailure(data, nResult, student);
    ShowPassed(data, student);
    return ResultCode::Correct;
}

ResultCode CheckFittedLineAndErrorType(CDataSet &data, bool bRandomOnly, CStudent &student)
{
    // The correct line is the least-squares line of the points on screen,
    // which already holds any systematic offset of the data: it is not
    // raised again. The error type is judged by the systematic error the
    // data were made with.
    const ResultCode nResult = CompareLines(data.m_studentLine, data.m_correctLine);
    if (nResult != ResultCode::Correct)
        return CountFailure(data, nResult, student);

    const bool bSystematic = data.m_systematicError != 0.0;
    if (bSystematic == bRandomOnly) {
        const ResultCode nWrongType
            = bSystematic ? ResultCode::RandomSystematic : ResultCode::RandomOnly;
        ShowFeedback(student, data.m_nScreen, {}, nWrongType, 0);
        return nWrongType;
    }
    ShowPassed(data, student);
    return ResultCode::Correct;
}

ResultCode CheckLeastSquaresLine(CDataSet &data, CStudent &student)
{
    const ResultCode nResult = CompareLines(data.m_studentLine, data.m_correctLine);
    if (nResult != ResultCode::Correct)
        return CountFailure(data, nResult, student);
    // The next screen shows this line beside the new one for comparison.
    if (Screen(data.m_nScreen).bKeepsLine) {
        data.m_savedLine = data.m_studentLine;
        data.m_nSavedLineScreen = data.m_nScreen;
    }
    ShowPassed(data, student);
    return ResultCode::Correct;
}
