// SPDX-License-Identifier: MIT
#include "grading/linefitcheck.h"

#include "exercise/dataset.h"
#include "exercise/line.h"
#include "lesson/screentable.h"
#include "lesson/student.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kSlopeTolerance = 0.05; // 5 percent either way
constexpr double kMinLengthFraction = 0.9; // of the reference length
constexpr double kMaxLengthFactor = 100.0; // times the reference length

double Slope(const QLineF &line)
{
    const double dx = line.x2() - line.x1();
    if (dx == 0.0)
        return std::numeric_limits<double>::max();
    return (line.y2() - line.y1()) / dx;
}

double Length(const QLineF &line)
{
    const double dx = line.x2() - line.x1();
    const double dy = line.y2() - line.y1();
    return std::sqrt(dx * dx + dy * dy);
}

// The height of the line above x (its middle's height for a vertical line).
double HeightAt(const QLineF &line, double x)
{
    const double dx = line.x2() - line.x1();
    if (dx == 0.0)
        return Midpoint(line).y();
    return line.y1() + (line.y2() - line.y1()) / dx * (x - line.x1());
}

// Which end to move for a slope that is off: the slope grows when the right
// end rises or the left end falls.
LineAdvice SlopeAdvice(double s, double r)
{
    const bool bRaiseRight = s < r;
    if ((r > 0 && s <= 0) || (r < 0 && s >= 0))
        return bRaiseRight ? LineAdvice::WrongWayRaiseRight : LineAdvice::WrongWayLowerRight;
    const bool bSteeper = std::fabs(s) > std::fabs(r);
    if (bSteeper)
        return bRaiseRight ? LineAdvice::SteeperRaiseRight : LineAdvice::SteeperLowerRight;
    return bRaiseRight ? LineAdvice::ShallowerRaiseRight : LineAdvice::ShallowerLowerRight;
}

// The position test's basis for the data set's exercise: the points the
// student is asked to fit.
PositionBasis BasisOf(const CDataSet &data, const QLineF &reference)
{
    return PositionBasisOf(reference, data.m_points.points, data.m_nLeftOutPoint);
}

// Counts a failed attempt of the exercise on screen. Up to the limit it shows
// the fault and which way to go; the failure after the limit reveals the
// correct line instead, and leaves saying so to the caller, which shows the
// graph with the line first.
ResultCode CountFailure(CDataSet &data, const LineVerdict &verdict, CStudent &student)
{
    const ResultCode nResult = verdict.result;
    ++data.m_nFailedAttempts;
    if (data.m_nFailedAttempts <= kMaxFailedAttempts) {
        ShowLineFeedback(student, nResult, verdict.advice);
        return nResult;
    }
    data.m_nFailedAttempts = 0;
    data.m_bShowStudentLine = false;
    data.m_bShowCorrectLine = true;
    data.SetStudentLine(data.m_correctLine);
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

PositionBasis PositionBasisOf(const QLineF &reference, const QList<QPointF> &points, int nLeftOut)
{
    int n = 0;
    double sumX = 0.0;
    for (int i = 0; i < points.size(); ++i) {
        if (i == nLeftOut)
            continue;
        sumX += points[i].x();
        ++n;
    }
    if (n == 0)
        return PositionBasis { Midpoint(reference).x(), 0.0 };
    double sumDistance = 0.0;
    for (int i = 0; i < points.size(); ++i) {
        if (i != nLeftOut)
            sumDistance += std::fabs(points[i].y() - HeightAt(reference, points[i].x()));
    }
    return PositionBasis { sumX / n, kPositionTolerance * sumDistance / n };
}

LineVerdict JudgeLine(const QLineF &student, const QLineF &reference, const PositionBasis &basis)
{
    const double s = Slope(student);
    const double r = Slope(reference);
    const bool bSlopeFits = r > 0
        ? (1.0 - kSlopeTolerance) * r < s && s < (1.0 + kSlopeTolerance) * r
        : (1.0 + kSlopeTolerance) * r < s && s < (1.0 - kSlopeTolerance) * r;
    if (!bSlopeFits)
        return LineVerdict { ResultCode::WrongSlope, SlopeAdvice(s, r) };

    const double ls = Length(student);
    const double lr = Length(reference);
    if (!(kMinLengthFraction * lr < ls))
        return LineVerdict { ResultCode::WrongLength, LineAdvice::Longer };
    if (!(ls < kMaxLengthFactor * lr))
        return LineVerdict { ResultCode::WrongLength, LineAdvice::Shorter };

    // Every good line passes close to the points' mean point: the height
    // there is compared, the same tolerance above and below, wherever the
    // axis zero lies.
    const double off = HeightAt(student, basis.meanX) - HeightAt(reference, basis.meanX);
    if (!(std::fabs(off) <= basis.tolerance))
        return LineVerdict { ResultCode::WrongPosition,
            off > 0 ? LineAdvice::MoveDown : LineAdvice::MoveUp };
    return LineVerdict {};
}

ResultCode CompareLines(
    const QLineF &student, const QLineF &reference, const QList<QPointF> &points, int nLeftOut)
{
    return JudgeLine(student, reference, PositionBasisOf(reference, points, nLeftOut)).result;
}

ResultCode CheckFittedLine(CDataSet &data, CStudent &student)
{
    const LineVerdict verdict
        = JudgeLine(data.m_studentLine, data.m_correctLine, BasisOf(data, data.m_correctLine));
    if (verdict.result != ResultCode::Correct)
        return CountFailure(data, verdict, student);
    ShowPassed(data, student);
    return ResultCode::Correct;
}

ResultCode CheckFittedLineAndErrorType(CDataSet &data, bool bRandomOnly, CStudent &student)
{
    // The correct line is the least-squares line of the points on screen,
    // which already holds any systematic offset of the data: it is not
    // raised again. The error type is judged by the systematic error the
    // data were made with.
    const LineVerdict verdict
        = JudgeLine(data.m_studentLine, data.m_correctLine, BasisOf(data, data.m_correctLine));
    if (verdict.result != ResultCode::Correct)
        return CountFailure(data, verdict, student);

    const bool bSystematic = data.m_systematicError != 0.0;
    if (bSystematic == bRandomOnly) {
        const ResultCode nWrongType
            = bSystematic ? ResultCode::RandomSystematic : ResultCode::RandomOnly;
        // The reason is read from the points against the line they are
        // expected to follow.
        student.ShowMessage(
            ErrorTypeText(nWrongType, ErrorTypeReason(data.m_points.points, data.m_expectedLine)));
        return nWrongType;
    }
    ShowPassed(data, student);
    return ResultCode::Correct;
}

ResultCode CheckLeastSquaresLine(CDataSet &data, CStudent &student)
{
    const LineVerdict verdict
        = JudgeLine(data.m_studentLine, data.m_correctLine, BasisOf(data, data.m_correctLine));
    if (verdict.result != ResultCode::Correct)
        return CountFailure(data, verdict, student);
    // The next screen shows this line beside the new one for comparison.
    if (Screen(data.m_nScreen).bKeepsLine) {
        data.m_savedLine = data.m_studentLine;
        data.m_nSavedLineScreen = data.m_nScreen;
    }
    ShowPassed(data, student);
    return ResultCode::Correct;
}
