// SPDX-License-Identifier: MIT
#include "grading/gradingsteps.h"

#include "grading/axisscalingcheck.h"
#include "grading/linefitcheck.h"
#include "grading/qualitychecks.h"
#include "lesson/plotwisedoc.h"
#include "lesson/progress.h"
#include "lesson/student.h"

#include <QCoreApplication>

// Runs the check that belongs to a screen and records how it went. gradeScreen picks the step for
// a check kind; a step that needs an answer asks for it first and returns Cancelled at once when
// there is none, so a cancelled dialog neither completes the screen nor counts as a try. Otherwise
// the document's data set, and the answer if there is one, go to the check, and its result passes
// through markPassed, which updates the document and hands the result back.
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

// The context has to match the one in the QT_TRANSLATE_NOOP markers above: with another one the
// lookup fails and the source text is shown.
QString translated(const char *text)
{
    return QCoreApplication::translate("GradingSteps", text);
}

ResultCode markPassed(PlotwiseDoc &doc, ResultCode result)
{
    // Every result but Correct is a failed try, AttemptsExceeded included, even though the correct
    // line is then in the data set.
    const bool passed = result == ResultCode::Correct;
    // The flag is only ever set here, so a wrong answer on a later visit leaves an earlier pass
    // standing.
    if (passed && factsOfScreen(doc.currentScreen()).kind == ScreenKind::Exercise)
        doc.screens()[std::size_t(doc.currentScreen())].m_completed = true;
    // The record kept between runs counts the try; it changes nothing here.
    if (doc.progress())
        doc.progress()->noteAttempt(doc.currentScreen(), passed);
    return result;
}

} // namespace

ResultCode gradeScaling(PlotwiseDoc &doc, Student &student)
{
    return markPassed(doc, checkAxisScaling(doc.dataSet(), doc.graph(), student));
}

ResultCode gradeExponent(PlotwiseDoc &doc, Student &student)
{
    const std::optional<int> exponent
        = student.askExponent(translated(kExponentInstructions), kExponentPreset);
    // Tests for an answer, not for its value: 0 is a valid exponent.
    if (!exponent)
        return ResultCode::Cancelled;
    // checkAxisScaling has no parameter for the exponent, so it must be in the data set before the
    // call.
    doc.dataSet().m_chosenExponent = *exponent;
    return markPassed(doc, checkAxisScaling(doc.dataSet(), doc.graph(), student));
}

ResultCode gradeLineFit(PlotwiseDoc &doc, Student &student)
{
    return markPassed(doc, checkFittedLine(doc.dataSet(), student));
}

ResultCode gradeErrorType(PlotwiseDoc &doc, Student &student)
{
    const std::optional<bool> randomOnly
        = student.askRandomErrorOnly(screenQuestion(doc.currentScreen()));
    if (!randomOnly)
        return ResultCode::Cancelled;
    // The question comes before the line is judged, yet a fault in the line is reported first.
    // With a good line, randomOnly true and a systematic error of 0.5, the result is
    // RandomSystematic, a failed try.
    return markPassed(doc, checkFittedLineAndErrorType(doc.dataSet(), *randomOnly, student));
}

ResultCode gradeLeastSquares(PlotwiseDoc &doc, Student &student)
{
    return markPassed(doc, checkLeastSquaresLine(doc.dataSet(), student));
}

ResultCode gradeResidualPattern(PlotwiseDoc &doc, Student &student)
{
    const std::optional<int> answer
        = student.askResidualPattern(translated(kResidualPatternQuestion));
    if (!answer)
        return ResultCode::Cancelled;
    return markPassed(doc, checkResidualPattern(doc.dataSet(), *answer, student));
}

ResultCode gradeSlope(PlotwiseDoc &doc, Student &student)
{
    const std::optional<SlopeAnswer> answer = student.askSlope(translated(kSlopeQuestion));
    if (!answer)
        return ResultCode::Cancelled;
    return markPassed(doc, checkSlope(doc.dataSet(), answer->slope, answer->uncertainty, student));
}

ResultCode gradeStraightening(PlotwiseDoc &doc, Student &student)
{
    const std::optional<StraighteningAnswer> answer
        = student.askStraightening(translated(kStraighteningQuestion));
    if (!answer)
        return ResultCode::Cancelled;
    return markPassed(doc, checkStraightening(doc.dataSet(), *answer, student));
}

ResultCode gradeScreen(PlotwiseDoc &doc, Student &student, CheckKind check)
{
    switch (check) {
    case CheckKind::Scaling:
        return gradeScaling(doc, student);
    case CheckKind::Exponent:
        return gradeExponent(doc, student);
    case CheckKind::LineFit:
        return gradeLineFit(doc, student);
    case CheckKind::ErrorType:
        return gradeErrorType(doc, student);
    case CheckKind::LeastSquares:
        return gradeLeastSquares(doc, student);
    case CheckKind::ResidualPattern:
        return gradeResidualPattern(doc, student);
    case CheckKind::SlopeUncertainty:
        return gradeSlope(doc, student);
    case CheckKind::Straightening:
        return gradeStraightening(doc, student);
    // None leaves the switch and ends as Cancelled, with no try noted.
    case CheckKind::None:
        break;
    }
    return ResultCode::Cancelled;
}
