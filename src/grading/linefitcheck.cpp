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

double slope(const QLineF &line)
{
    const double dx = line.x2() - line.x1();
    if (dx == 0.0)
        return std::numeric_limits<double>::max();
    return (line.y2() - line.y1()) / dx;
}

double length(const QLineF &line)
{
    const double dx = line.x2() - line.x1();
    const double dy = line.y2() - line.y1();
    return std::sqrt(dx * dx + dy * dy);
}

// The height of the line above x (its middle's height for a vertical line).
double heightAt(const QLineF &line, double x)
{
    const double dx = line.x2() - line.x1();
    if (dx == 0.0)
        return midpoint(line).y();
    return line.y1() + (line.y2() - line.y1()) / dx * (x - line.x1());
}

// Which end to move for a slope that is off: the slope grows when the right
// end rises or the left end falls.
LineAdvice slopeAdvice(double s, double r)
{
    const bool raiseRight = s < r;
    if ((r > 0 && s <= 0) || (r < 0 && s >= 0))
        return raiseRight ? LineAdvice::WrongWayRaiseRight : LineAdvice::WrongWayLowerRight;
    const bool steeper = std::fabs(s) > std::fabs(r);
    if (steeper)
        return raiseRight ? LineAdvice::SteeperRaiseRight : LineAdvice::SteeperLowerRight;
    return raiseRight ? LineAdvice::ShallowerRaiseRight : LineAdvice::ShallowerLowerRight;
}

// The position test's basis for the data set's exercise: the points the
// student is asked to fit.
PositionBasis basisOf(const DataSet &data, const QLineF &reference)
{
    return positionBasisOf(reference, data.m_points.points, data.m_leftOutPoint);
}

// Counts a failed attempt of the exercise on screen. Up to the limit it shows
// the fault and which way to go; the failure after the limit reveals the
// correct line instead, and leaves saying so to the caller, which shows the
// graph with the line first.
ResultCode countFailure(DataSet &data, const LineVerdict &verdict, Student &student)
{
    const ResultCode nResult = verdict.result;
    ++data.m_failedAttempts;
    if (data.m_failedAttempts <= kMaxFailedAttempts) {
        showLineFeedback(student, nResult, verdict.advice);
        return nResult;
    }
    data.m_failedAttempts = 0;
    data.m_showStudentLine = false;
    data.m_showCorrectLine = true;
    data.setStudentLine(data.m_correctLine);
    return ResultCode::AttemptsExceeded;
}

// A pass: "Correct!", and on the lesson's last exercise that the lesson is
// done. Screens that are no exercise say nothing.
void showPassed(const DataSet &data, Student &student)
{
    const ScreenFacts &screen = factsOfScreen(data.m_screen);
    if (screen.kind != ScreenKind::Exercise)
        return;
    showFeedback(student, data.m_screen, {},
        screen.lastExercise ? ResultCode::CorrectLessonDone : ResultCode::CorrectNextExercise, 0);
}

} // namespace

PositionBasis positionBasisOf(const QLineF &reference, const QList<QPointF> &points, int leftOut)
{
    int n = 0;
    double sumX = 0.0;
    for (int i = 0; i < points.size(); ++i) {
        if (i == leftOut)
            continue;
        sumX += points[i].x();
        ++n;
    }
    if (n == 0)
        return PositionBasis { midpoint(reference).x(), 0.0 };
    double sumDistance = 0.0;
    for (int i = 0; i < points.size(); ++i) {
        if (i != leftOut)
            sumDistance += std::fabs(points[i].y() - heightAt(reference, points[i].x()));
    }
    return PositionBasis { sumX / n, kPositionTolerance * sumDistance / n };
}

LineVerdict judgeLine(const QLineF &student, const QLineF &reference, const PositionBasis &basis)
{
    const double s = slope(student);
    const double r = slope(reference);
    const bool slopeFits = r > 0
        ? (1.0 - kSlopeTolerance) * r < s && s < (1.0 + kSlopeTolerance) * r
        : (1.0 + kSlopeTolerance) * r < s && s < (1.0 - kSlopeTolerance) * r;
    if (!slopeFits)
        return LineVerdict { ResultCode::WrongSlope, slopeAdvice(s, r) };

    const double ls = length(student);
    const double lr = length(reference);
    if (!(kMinLengthFraction * lr < ls))
        return LineVerdict { ResultCode::WrongLength, LineAdvice::Longer };
    if (!(ls < kMaxLengthFactor * lr))
        return LineVerdict { ResultCode::WrongLength, LineAdvice::Shorter };

    // Every good line passes close to the points' mean point: the height
    // there is compared, the same tolerance above and below, wherever the
    // axis zero lies.
    const double off = heightAt(student, basis.meanX) - heightAt(reference, basis.meanX);
    if (!(std::fabs(off) <= basis.tolerance))
        return LineVerdict { ResultCode::WrongPosition,
            off > 0 ? LineAdvice::MoveDown : LineAdvice::MoveUp };
    return LineVerdict {};
}

ResultCode compareLines(
    const QLineF &student, const QLineF &reference, const QList<QPointF> &points, int leftOut)
{
    return judgeLine(student, reference, positionBasisOf(reference, points, leftOut)).result;
}

ResultCode checkFittedLine(DataSet &data, Student &student)
{
    const LineVerdict verdict
        = judgeLine(data.m_studentLine, data.m_correctLine, basisOf(data, data.m_correctLine));
    if (verdict.result != ResultCode::Correct)
        return countFailure(data, verdict, student);
    showPassed(data, student);
    return ResultCode::Correct;
}

ResultCode checkFittedLineAndErrorType(DataSet &data, bool randomOnly, Student &student)
{
    // The correct line is the least-squares line of the points on screen,
    // which already holds any systematic offset of the data: it is not
    // raised again. The error type is judged by the systematic error the
    // data were made with.
    const LineVerdict verdict
        = judgeLine(data.m_studentLine, data.m_correctLine, basisOf(data, data.m_correctLine));
    if (verdict.result != ResultCode::Correct)
        return countFailure(data, verdict, student);

    const bool systematic = data.m_systematicError != 0.0;
    if (systematic == randomOnly) {
        const ResultCode wrongType
            = systematic ? ResultCode::RandomSystematic : ResultCode::RandomOnly;
        // The reason is read from the points against the line they are
        // expected to follow.
        student.showMessage(
            errorTypeText(wrongType, errorTypeReason(data.m_points.points, data.m_expectedLine)));
        return wrongType;
    }
    showPassed(data, student);
    return ResultCode::Correct;
}

ResultCode checkLeastSquaresLine(DataSet &data, Student &student)
{
    const LineVerdict verdict
        = judgeLine(data.m_studentLine, data.m_correctLine, basisOf(data, data.m_correctLine));
    if (verdict.result != ResultCode::Correct)
        return countFailure(data, verdict, student);
    // The next screen shows this line beside the new one for comparison.
    if (factsOfScreen(data.m_screen).keepsLine) {
        data.m_savedLine = data.m_studentLine;
        data.m_savedLineScreen = data.m_screen;
    }
    showPassed(data, student);
    return ResultCode::Correct;
}
