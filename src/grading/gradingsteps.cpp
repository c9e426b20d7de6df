// SPDX-License-Identifier: MIT
#include "grading/gradingsteps.h"

#include "grading/axisscalingcheck.h"
#include "grading/linefitcheck.h"
#include "grading/qualitychecks.h"
#include "lesson/plotwisedoc.h"
#include "lesson/progress.h"
#include "lesson/student.h"

#include <QCoreApplication>

const char kExponentInstructions[] = QT_TRANSLATE_NOOP("GradingSteps",
    "Choose a common exponent for the horizontal axis (x-axis) scaling values you entered.");

const char kResidualPatternQuestion[]
    = QT_TRANSLATE_NOOP("GradingSteps", "Which pattern does this residual plot show?");
const char kSlopeQuestion[] = QT_TRANSLATE_NOOP("GradingSteps",
    "Type the slope of the least-squares line and its standard uncertainty, both in m/s² and "
    "rounded as a report gives them.");
const char kStraighteningQuestion[] = QT_TRANSLATE_NOOP("GradingSteps",
    "What do you plot to make these points fall on a straight line, and what constant does its "
    "slope give?");

namespace {

QString Translated(const char *text)
{
    return QCoreApplication::translate("GradingSteps", text);
}

ResultCode MarkPassed(CPlotwiseDoc &doc, ResultCode result)
{
    const bool bPassed = result == ResultCode::Correct;
    if (bPassed && Screen(doc.m_nScreen).kind == ScreenKind::Exercise)
        doc.m_screens[std::size_t(doc.m_nScreen)].m_bCompleted = 1;
    // The record kept between runs counts the try; it changes nothing here.
    if (doc.m_pProgress)
        doc.m_pProgress->NoteAttempt(doc.m_nScreen, bPassed);
    return result;
}

} // namespace

ResultCode GradeScaling(CPlotwiseDoc &doc, CStudent &student)
{
    return MarkPassed(doc, CheckAxisScaling(doc.m_dataSet, doc.m_graph, student));
}

ResultCode GradeExponent(CPlotwiseDoc &doc, CStudent &student)
{
    const std::optional<int> exponent
        = student.AskExponent(Translated(kExponentInstructions), kExponentPreset);
    if (!exponent)
        return ResultCode::Cancelled;
    doc.m_dataSet.m_nChosenExponent = *exponent;
    return MarkPassed(doc, CheckAxisScaling(doc.m_dataSet, doc.m_graph, student));
}

ResultCode GradeLineFit(CPlotwiseDoc &doc, CStudent &student)
{
    return MarkPassed(doc, CheckFittedLine(doc.m_dataSet, student));
}

ResultCode GradeErrorType(CPlotwiseDoc &doc, CStudent &student)
{
    const std::optional<bool> randomOnly
        = student.AskRandomErrorOnly(ScreenQuestion(doc.m_nScreen));
    if (!randomOnly)
        return ResultCode::Cancelled;
    return MarkPassed(doc, CheckFittedLineAndErrorType(doc.m_dataSet, *randomOnly, student));
}

ResultCode GradeLeastSquares(CPlotwiseDoc &doc, CStudent &student)
{
    return MarkPassed(doc, CheckLeastSquaresLine(doc.m_dataSet, student));
}

ResultCode GradeResidualPattern(CPlotwiseDoc &doc, CStudent &student)
{
    const std::optional<int> answer
        = student.AskResidualPattern(Translated(kResidualPatternQuestion));
    if (!answer)
        return ResultCode::Cancelled;
    return MarkPassed(doc, CheckResidualPattern(doc.m_dataSet, *answer, student));
}

ResultCode GradeSlope(CPlotwiseDoc &doc, CStudent &student)
{
    const std::optional<SlopeAnswer> answer = student.AskSlope(Translated(kSlopeQuestion));
    if (!answer)
        return ResultCode::Cancelled;
    return MarkPassed(
        doc, CheckSlope(doc.m_dataSet, answer->strSlope, answer->strUncertainty, student));
}

ResultCode GradeStraightening(CPlotwiseDoc &doc, CStudent &student)
{
    const std::optional<StraighteningAnswer> answer
        = student.AskStraightening(Translated(kStraighteningQuestion));
    if (!answer)
        return ResultCode::Cancelled;
    return MarkPassed(doc, CheckStraightening(doc.m_dataSet, *answer, student));
}

ResultCode GradeScreen(CPlotwiseDoc &doc, CStudent &student, CheckKind check)
{
    switch (check) {
    case CheckKind::Scaling:
        return GradeScaling(doc, student);
    case CheckKind::Exponent:
        return GradeExponent(doc, student);
    case CheckKind::LineFit:
        return GradeLineFit(doc, student);
    case CheckKind::ErrorType:
        return GradeErrorType(doc, student);
    case CheckKind::LeastSquares:
        return GradeLeastSquares(doc, student);
    case CheckKind::ResidualPattern:
        return GradeResidualPattern(doc, student);
    case CheckKind::SlopeUncertainty:
        return GradeSlope(doc, student);
    case CheckKind::Straightening:
        return GradeStraightening(doc, student);
    case CheckKind::None:
        break;
    }
    return ResultCode::Cancelled;
}
