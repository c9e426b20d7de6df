// SPDX-License-Identifier: MIT
#include "grading/qualitychecks.h"

#include "exercise/dataset.h"
#include "exercise/qualitydata.h"
#include "grading/linefitcheck.h"
#include "lesson/screentable.h"
#include "lesson/student.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace {

// The context of the answers' messages for translation.
struct QualityChecks
{
    // This gives the struct a static tr() whose translation context is QualityChecks. The
    // QT_TRANSLATE_NOOP marks below must name the same context, or a lookup finds no translation
    // and the English text appears.
    Q_DECLARE_TR_FUNCTIONS(QualityChecks)
};

// A typed text longer than this is shown by its beginning in a message.
constexpr int kMaxShownTyped = 24;

// The text as typed, for a message: trimmed, and cut short with an ellipsis
// when it is too long to read back.
QString shownTyped(const QString &typed)
{
    // simplified() also turns each inner run of spaces or line breaks into one space, so the typed
    // text stays on one line of the message.
    const QString text = typed.simplified();
    if (text.size() <= kMaxShownTyped)
        return text;
    // A text of 24 characters is shown whole; one of 25 is shown as its first 20 and the ellipsis.
    return text.left(kMaxShownTyped - 4) + QStringLiteral("…");
}

// The constant of a straightened curve may be this far (as a fraction) from
// the least-squares value.
constexpr double kConstantTolerance = 0.05;
// A typed uncertainty within this factor of the standard one passes.
constexpr double kUncertaintyFactor = 2.0;
// The most significant figures an uncertainty may have: 0.04 and 0.043 pass, 0.0432 does not. The
// TooManyFigures message says "more than two" in words, so it has to change with this number.
constexpr int kMaxSignificant = 2;

// The macro marks the literal for the translation tools and leaves it in English; the translation
// happens where the constant is handed to QualityChecks::tr().
const char kTryAgain[]
    = QT_TRANSLATE_NOOP("QualityChecks", "\n\nClick OK, then click Forward to try again.");
const char kNewData[]
    = QT_TRANSLATE_NOOP("QualityChecks", "\n\nClick OK to try again with new data.");

const char kNextExercise[]
    = QT_TRANSLATE_NOOP("QualityChecks", "Get ready for the next exercise in this lesson.");
const char kLastExercise[] = QT_TRANSLATE_NOOP(
    "QualityChecks", "You have finished this lesson, the last one in Plotwise.");

// The closing line of a pass: the next exercise, or the end of the lesson.
QString passEnding(const DataSet &data)
{
    return QualityChecks::tr(
        factsOfScreen(data.m_screen).lastExercise ? kLastExercise : kNextExercise);
}

// Both texts go in with one arg() call, which fills the places together, so a percent sign and
// digit inside the reason would not be taken for a place to fill.
QString passed(const DataSet &data, const QString &reason)
{
    return QualityChecks::tr("Correct! %1\n\n%2").arg(reason, passEnding(data));
}

// The points of these screens hold the residual itself as y, so no line is subtracted here. When
// pX is given, the x values are appended to it in the same order, so it must come in empty for the
// indices to match.
std::vector<double> residualsOnScreen(const DataSet &data, std::vector<double> *pX)
{
    std::vector<double> r;
    for (const QPointF &p : data.m_points.points) {
        r.push_back(p.y());
        if (pX)
            pX->push_back(p.x());
    }
    return r;
}

// m_pattern is a plain int that the residual exercise reads as a ResidualPattern and the
// straightening exercise as a CurveKind. Any value other than Decay counts as Square here.
CurveKind kindOf(const DataSet &data)
{
    return data.m_pattern == int(CurveKind::Decay) ? CurveKind::Decay : CurveKind::Square;
}

// What the table shows of the curve's law, read from two of its points.
QString curveReason(const DataSet &data)
{
    // The square law's text reads the fourth point, so shorter data give an empty reason and the
    // message goes out without it.
    const QList<QPointF> &p = data.m_points.points;
    if (p.size() < 4)
        return QString();
    if (kindOf(data) == CurveKind::Square) {
        // The second and the fourth point: twice the time.
        return QualityChecks::tr(
            "Doubling the time from %1 s to %2 s takes the distance from %3 m to "
            "%4 m, about four times as far: the distance grows with the "
            "square of the time, so plot it against t².")
            .arg(decimalText(p[1].x(), 1), decimalText(p[3].x(), 1), decimalText(p[1].y(), 3),
                decimalText(p[3].y(), 3));
    }
    // The first three points are taken to be one minute apart, as the wording says. A count rate
    // going from 80 to 40 and then to 20 shows the same factor of one half twice.
    return QualityChecks::tr("Each minute takes the count rate down by about the same factor (from "
                             "%1 to %2 counts/s in the first minute, from %3 to %4 in the next): a "
                             "decay, which is straight as ln R against t.")
        .arg(decimalText(p[0].y(), 1), decimalText(p[1].y(), 1), decimalText(p[1].y(), 1),
            decimalText(p[2].y(), 1));
}

} // namespace

// Reads a plain decimal and keeps how it was written as well as its value: whether it has a point,
// its decimals, its significant figures and the zeros that end a whole number. judgeSlope needs
// these to judge the rounding, which the value alone can't show, since 1.2 and 1.20 are equal as
// doubles.
std::optional<TypedDecimal> parseTypedDecimal(const QString &text)
{
    // The sign may be a plus, a hyphen or the typographic minus U+2212. An exponent, a decimal
    // comma or a unit after the number makes the match fail.
    static const QRegularExpression kNumber(
        QStringLiteral("^\\s*([+\\-\u2212]?)([0-9]*)(?:(\\.)([0-9]*))?\\s*$"));
    const QRegularExpressionMatch match = kNumber.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QString whole = match.captured(2);
    const QString fraction = match.captured(4);
    // Each part of the pattern may be missing, so an empty text, a lone sign and a lone point
    // match it too. They are turned away here.
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    TypedDecimal typed;
    typed.point = !match.captured(3).isEmpty();
    typed.decimals = int(fraction.size());
    bool ok = false;
    // A missing side of the point is filled with a zero, so ".5" is read as 0.5 and "5." as 5.0.
    const QString plain = (whole.isEmpty() ? QStringLiteral("0") : whole) + u'.'
        + (fraction.isEmpty() ? QStringLiteral("0") : fraction);
    typed.value = plain.toDouble(&ok);
    // A row of digits too long for a double overflows and counts as no number.
    if (!ok || !std::isfinite(typed.value))
        return std::nullopt;
    if (!match.captured(1).isEmpty() && match.captured(1) != QStringLiteral("+"))
        typed.value = -typed.value;
    // The significant figures: from the first digit that is not zero to the
    // last digit written, where the zeros that end a number without a point
    // do not count.
    QString digits = whole + fraction;
    // "1200" becomes the digits 12 with two trailing zeros, hence two significant figures. "1200."
    // has a point, keeps its zeros and has four.
    if (!typed.point) {
        // One digit is always kept, so that a number made of zeros doesn't end as an empty text.
        while (digits.endsWith(u'0') && digits.size() > 1) {
            digits.chop(1);
            ++typed.trailingZeros;
        }
        // The zeros of a typed zero are no open places: "000" is cut to "0" and its count set back
        // from 2 to 0.
        if (digits == QStringLiteral("0"))
            typed.trailingZeros = 0;
    }
    // Leading zeros don't count: "0.043" gives the digits 0043, where the first nonzero digit is
    // at index 2 of 4, so two figures are significant. A zero has no such digit and gets 0
    // significant figures.
    const qsizetype first = digits.indexOf(QRegularExpression(QStringLiteral("[1-9]")));
    typed.significant = first < 0 ? 0 : int(digits.size() - first);
    return typed;
}

// Explains the pattern in words that fit the points on the screen: the pattern comes from
// m_pattern, while the direction of a curve or trend and the numbers of an outlier are worked out
// from the residuals. No points give an empty text, which also keeps the division for the mean and
// the search for the farthest point from running on nothing.
QString residualPatternReason(const DataSet &data)
{
    std::vector<double> x;
    const std::vector<double> r = residualsOnScreen(data, &x);
    const std::size_t n = r.size();
    if (n == 0)
        return QString();
    // The mean of x serves as the middle of the plot, from which the curve and trend sums measure
    // their distances.
    double mx = 0.0;
    for (double v : x)
        mx += v;
    mx /= double(n);
    switch (ResidualPattern(data.m_pattern)) {
    case ResidualPattern::Band:
        return QualityChecks::tr("The residuals scatter above and below the zero line with no "
                                 "shape: a random band, so the line suits the data.");
    case ResidualPattern::Curve: {
        // Squared distances from the middle give both ends a positive weight and the middle almost
        // none, so the sign of the sum is the side on which the ends lie. Residuals 1, -2, 1 at x
        // = 1, 2, 3 give 1 + 0 + 1 = 2: above the line at both ends.
        double s = 0.0;
        for (std::size_t i = 0; i < n; ++i)
            s += r[i] * (x[i] - mx) * (x[i] - mx);
        return s > 0 ? QualityChecks::tr("The residuals lie above the zero line at both ends and "
                                         "below it in the middle: a curve. The data bend, and a "
                                         "straight line is the wrong model for them.")
                     : QualityChecks::tr("The residuals lie below the zero line at both ends and "
                                         "above it in the middle: a curve. The data bend, and a "
                                         "straight line is the wrong model for them.");
    }
    case ResidualPattern::Trend: {
        // This sum has the sign of the slope of the residuals against x. Residuals 2, 0, -2 at x =
        // 1, 2, 3 give -2 + 0 - 2 = -4, so the text says that they fall from above the line to
        // below it.
        double s = 0.0;
        for (std::size_t i = 0; i < n; ++i)
            s += r[i] * (x[i] - mx);
        return QualityChecks::tr(
            "The residuals %1 steadily from %2 the zero line at the left to %3 "
            "it at the right: a trend. The line was forced through the "
            "origin, but these lengths have an intercept.")
            .arg(s < 0 ? QualityChecks::tr("fall") : QualityChecks::tr("rise"),
                s < 0 ? QualityChecks::tr("above") : QualityChecks::tr("below"),
                s < 0 ? QualityChecks::tr("below") : QualityChecks::tr("above"));
    }
    case ResidualPattern::Outlier: {
        // The farthest point is left out of the largest distance of the rest, so the message can
        // set the two side by side. Residuals 0.1, -0.2, 1.5 and 0.1 give 1.5 for the outlier and
        // 0.2 for the others.
        const std::size_t far = farthestResidual(r);
        double within = 0.0;
        for (std::size_t i = 0; i < n; ++i)
            if (i != far)
                within = std::fmax(within, std::fabs(r[i]));
        return QualityChecks::tr("One point, at %1 °C, lies %2 mm from the line, while the others "
                                 "stay within %3 mm of it: a lone outlier. Check that measurement.")
            .arg(decimalText(x[far], 0), decimalText(std::fabs(r[far]), 2), decimalText(within, 2));
    }
    }
    return QString();
}

// The answer is the int value of a ResidualPattern. A wrong answer is told the full reason at
// once, which gives the pattern away, so the result asks for new data; failed tries are not
// counted here, unlike in the slope and straightening exercises.
ResultCode checkResidualPattern(const DataSet &data, int answer, Student &student)
{
    const QString reason = residualPatternReason(data);
    if (answer == data.m_pattern) {
        student.showMessage(passed(data, reason));
        return ResultCode::Correct;
    }
    student.showMessage(QualityChecks::tr("Not this time. %1\n\nClick OK for a new residual plot, "
                                          "then click Forward again.")
                            .arg(reason));
    return ResultCode::NewData;
}

// Returns the first fault met, so the order of the tests decides which message the student sees:
// first whether both texts are numbers, then the slope's value, then the uncertainty's size, and
// last the rounding. The later tests rely on the earlier ones having passed.
SlopeFault judgeSlope(
    const QString &strSlope, const QString &strUncertainty, double slope, double uncertainty)
{
    const std::optional<TypedDecimal> b = parseTypedDecimal(strSlope);
    if (!b)
        return SlopeFault::SlopeNotNumber;
    const std::optional<TypedDecimal> u = parseTypedDecimal(strUncertainty);
    if (!u)
        return SlopeFault::UncertaintyNotNumber;
    // This comes before the size tests, so that a zero or negative entry is told that an
    // uncertainty is positive and not that it is too small.
    if (!(u->value > 0.0))
        return SlopeFault::UncertaintyNotPositive;
    // The slope may be off by one standard uncertainty: for 1.23 with 0.04, a typed slope from
    // about 1.19 to 1.27 goes on to the next tests.
    if (std::fabs(b->value - slope) > uncertainty) {
        // A slope that would pass with its sign turned gets its own message: -1.25 typed for 1.23
        // ± 0.04 is a wrong sign, not a slope too low. The test must come before the one for high
        // or low, which would otherwise take the case.
        if (slope != 0.0 && std::fabs(-b->value - slope) <= uncertainty)
            return SlopeFault::WrongSign;
        // The comparison keeps the sign, so for a falling line of slope -2.0 a typed -1.5 counts
        // as too high, although it is less steep.
        return b->value > slope ? SlopeFault::SlopeTooHigh : SlopeFault::SlopeTooLow;
    }
    // With a factor of 2 and a standard uncertainty of 0.04, entries between 0.02 and 0.08 pass.
    // The messages say "twice" and "half" in words, so they have to change with the factor.
    if (u->value > kUncertaintyFactor * uncertainty)
        return SlopeFault::UncertaintyTooLarge;
    if (u->value < uncertainty / kUncertaintyFactor)
        return SlopeFault::UncertaintyTooSmall;
    if (u->significant > kMaxSignificant)
        return SlopeFault::TooManyFigures;
    // The slope's last digit must sit where the uncertainty's last
    // significant digit sits; a slope without a point that ends in zeros may
    // be read to any of their places.
    const int place = u->lastPlace();
    // With a point, the decimals must match exactly: beside 0.04, the slope 1.23 or 1.20 passes
    // and 1.2 does not. Without a point, "1200" has two open zeros, so it fits an uncertainty
    // whose last digit stands in the units, tens or hundreds (place 0, -1 or -2).
    const bool samePlace
        = b->point ? b->decimals == place : place <= 0 && place >= -b->trailingZeros;
    if (!samePlace)
        return SlopeFault::PlacesDiffer;
    return SlopeFault::None;
}

// Puts a verdict of judgeSlope into words. The numbers are shown as the student typed them, not as
// parsed, because the rounding faults are about the written form.
QString slopeFaultText(
    SlopeFault fault, const QString &strSlope, const QString &strUncertainty, const QString &unit)
{
    const QString slope = shownTyped(strSlope);
    const QString u = shownTyped(strUncertainty);
    switch (fault) {
    // This text is not a fault but the reason that checkSlope hands to passed().
    case SlopeFault::None:
        return QualityChecks::tr("(%1 ± %2) %3 is the slope with its uncertainty, rounded as a "
                                 "report gives it.")
            .arg(slope, u, unit);
    case SlopeFault::SlopeNotNumber:
        return QualityChecks::tr(
            "The slope box holds \"%1\", which is no number. Type the slope in "
            "plain decimals, such as 1.23 (a minus sign for a falling line).")
            .arg(slope);
    case SlopeFault::UncertaintyNotNumber:
        return QualityChecks::tr("The uncertainty box holds \"%1\", which is no number. Type the "
                                 "uncertainty in plain decimals, such as 0.04.")
            .arg(u);
    case SlopeFault::UncertaintyNotPositive:
        return QualityChecks::tr("An uncertainty is a size: it is always greater than zero. Type "
                                 "the standard uncertainty of the slope, without a sign.");
    case SlopeFault::WrongSign:
        return QualityChecks::tr("Your slope %1 %2 has the wrong sign. Look at the line: does it "
                                 "rise or fall from left to right?")
            .arg(slope, unit);
    case SlopeFault::SlopeTooHigh:
        return QualityChecks::tr("Your slope %1 %2 is larger than the least-squares slope by more "
                                 "than its uncertainty. Take two points far apart on the yellow "
                                 "line and divide the rise by the run.")
            .arg(slope, unit);
    case SlopeFault::SlopeTooLow:
        return QualityChecks::tr("Your slope %1 %2 is smaller than the least-squares slope by more "
                                 "than its uncertainty. Take two points far apart on the yellow "
                                 "line and divide the rise by the run.")
            .arg(slope, unit);
    case SlopeFault::UncertaintyTooLarge:
        return QualityChecks::tr("Your uncertainty %1 %2 is more than twice the slope's standard "
                                 "uncertainty. Work it out as u(b) = s / √Σ(x - x̄)², with s the "
                                 "residual standard deviation.")
            .arg(u, unit);
    case SlopeFault::UncertaintyTooSmall:
        return QualityChecks::tr("Your uncertainty %1 %2 is less than half of the slope's standard "
                                 "uncertainty. Work it out as u(b) = s / √Σ(x - x̄)², with s the "
                                 "residual standard deviation.")
            .arg(u, unit);
    case SlopeFault::TooManyFigures:
        return QualityChecks::tr("Your uncertainty %1 has more than two significant figures. An "
                                 "uncertainty is itself uncertain: round it to one or two "
                                 "significant figures, then round the slope to the same decimal "
                                 "place.")
            .arg(u);
    case SlopeFault::PlacesDiffer:
        return QualityChecks::tr("Your slope %1 is not rounded to the same decimal place as your "
                                 "uncertainty %2. Its last digit must sit where the uncertainty's "
                                 "last digit sits.")
            .arg(slope, u);
    }
    // The switch has no default, so a compiler can warn when a new fault has no case; a value
    // without one ends here with an empty text.
    return QString();
}

namespace {

// A fault of the slope or straightening exercise: its message, and after
// the limit of failed tries the answer as well, and new data.
ResultCode countAnswerFailure(
    DataSet &data, const QString &fault, const QString &answer, Student &student)
{
    // The count is kept in the data set, so it carries over from one try to the next on the same
    // data. Both exercises that use this function share the field.
    ++data.m_failedAttempts;
    if (data.m_failedAttempts <= kMaxFailedAttempts) {
        student.showMessage(fault + QualityChecks::tr(kTryAgain));
        return ResultCode::NotYet;
    }
    // The count starts again at zero because the answer is about to be shown and the next tries
    // will be on new data.
    data.m_failedAttempts = 0;
    // This branch runs on the try after kMaxFailedAttempts, so the words "sixth try" fit a limit
    // of 5 and must change with it. arg() applies to the middle text alone and the fault is joined
    // with +, so percent signs in the fault or in what the student typed stay as they are.
    student.showMessage(fault + QualityChecks::tr("\n\nThat was your sixth try. %1").arg(answer)
        + QualityChecks::tr(kNewData));
    return ResultCode::AttemptsExceeded;
}

} // namespace

// Judges the typed slope against the fit stored with the data, then shows the pass or counts the
// failure. Without a fit it returns Cancelled, with no message and no try counted, before anything
// reads through m_fit.
ResultCode checkSlope(
    DataSet &data, const QString &strSlope, const QString &strUncertainty, Student &student)
{
    if (!data.m_fit)
        return ResultCode::Cancelled;
    const SlopeFault fault
        = judgeSlope(strSlope, strUncertainty, data.m_fit->m_slope, data.m_fit->m_slopeUncertainty);
    const QString unit = QStringLiteral("m/s²");
    const QString text = slopeFaultText(fault, strSlope, strUncertainty, unit);
    if (fault == SlopeFault::None) {
        student.showMessage(passed(data, text));
        return ResultCode::Correct;
    }
    // The answer is made ready on each failure, but countAnswerFailure shows it only once the
    // tries are used up. If no rounded pair can be given, that message goes out without the
    // answer.
    const auto rounded = roundedSlope(data.m_fit->m_slope, data.m_fit->m_slopeUncertainty);
    const QString answer = rounded
        ? QualityChecks::tr(
            "The least-squares slope with its standard uncertainty is (%1 ± %2) %3.")
              .arg(rounded->first, rounded->second, unit)
        : QString();
    return countAnswerFailure(data, text, answer, student);
}

// Returns the first fault in the order plot, constant, unit. The constant is judged only with the
// right plot chosen, since it is the slope of that plot or minus it.
StraighteningFault judgeStraightening(const DataSet &data, const StraighteningAnswer &answer)
{
    const CurveKind kind = kindOf(data);
    // A square law is straight against x squared; a decay is straight as the logarithm of y
    // against x.
    const Straightening right
        = kind == CurveKind::Square ? Straightening::XSquared : Straightening::LogY;
    if (answer.plot != int(right))
        return StraighteningFault::WrongPlot;
    const std::optional<TypedDecimal> typed = parseTypedDecimal(answer.constant);
    if (!typed)
        return StraighteningFault::ConstantNotNumber;
    const std::optional<double> constant = curveConstant(data.m_points.points, kind);
    if (!constant)
        return StraighteningFault::ConstantNotNumber;
    // For a decay the student may type the slope of ln R itself, which is -k. With k = 0.200, a
    // typed -0.195 is 0.005 from -k, inside the 0.010 allowed, and gets the message about the
    // sign. This must come before the next test, which would call it merely off.
    if (kind == CurveKind::Decay && typed->value < 0
        && std::fabs(-typed->value - *constant) <= kConstantTolerance * std::fabs(*constant))
        return StraighteningFault::ConstantNegative;
    // The tolerance is a fraction of the constant: for 4.91 it is about 0.25, so entries from
    // about 4.66 to 5.16 pass.
    if (std::fabs(typed->value - *constant) > kConstantTolerance * std::fabs(*constant))
        return StraighteningFault::ConstantOff;
    // The unit is judged last, so a wrong unit is reported once the number itself is right.
    const ConstantUnit unit = kind == CurveKind::Square ? ConstantUnit::MetresPerSecondSquared
                                                        : ConstantUnit::PerMinute;
    if (answer.unit != int(unit))
        return StraighteningFault::WrongUnit;
    return StraighteningFault::None;
}

// Puts a verdict of judgeStraightening into words that fit the law of the data. The typed constant
// is not repeated in the messages, so the answer is not needed here.
QString straighteningFaultText(const DataSet &data, StraighteningFault fault)
{
    const bool square = kindOf(data) == CurveKind::Square;
    switch (fault) {
    case StraighteningFault::None:
        return square ? QualityChecks::tr("Against t² the distances fall on a line through the "
                                          "origin, and its slope is a, in m/s².")
                      : QualityChecks::tr("As ln R against t the count rates fall on a line, and "
                                          "minus its slope is k, in 1/min.");
    // The reason from the table points to the right plot without giving the constant, so the
    // student still has that to work out.
    case StraighteningFault::WrongPlot:
        return QualityChecks::tr("Plotted that way the points would still curve. %1")
            .arg(curveReason(data));
    case StraighteningFault::ConstantNotNumber:
        return QualityChecks::tr("The constant box holds no number. Type the constant in plain "
                                 "decimals, such as 4.91.");
    case StraighteningFault::ConstantNegative:
        return QualityChecks::tr(
            "That is the slope of ln R against t, which is negative. The decay "
            "constant k is minus the slope: a positive number.");
    case StraighteningFault::ConstantOff:
        // The 5% in both texts repeats kConstantTolerance and has to change with it.
        return square
            ? QualityChecks::tr("Your constant is more than 5% away from the slope of the "
                                "distances plotted against t². Work out t² for two points "
                                "far apart and divide the rise in distance by the rise "
                                "in t².")
            : QualityChecks::tr("Your constant is more than 5% away from minus the slope "
                                "of ln R against t. Take ln R of two points far apart "
                                "and divide the fall by the time between them.");
    case StraighteningFault::WrongUnit:
        return square ? QualityChecks::tr("The slope's unit is the vertical quantity's unit over "
                                          "the horizontal one's: metres over seconds squared, "
                                          "m/s².")
                      : QualityChecks::tr("ln R has no unit, so its slope against time in minutes "
                                          "is per minute: 1/min.");
    }
    return QString();
}

// Follows the same path as checkSlope: judge, word the verdict, then show the pass or count the
// failure. The data can change here through the count of failed tries.
ResultCode checkStraightening(DataSet &data, const StraighteningAnswer &answer, Student &student)
{
    const StraighteningFault fault = judgeStraightening(data, answer);
    const QString text = straighteningFaultText(data, fault);
    if (fault == StraighteningFault::None) {
        student.showMessage(passed(data, text));
        return ResultCode::Correct;
    }
    const bool square = kindOf(data) == CurveKind::Square;
    // The constant is worked out again from the points for the revealed answer, as the verdict
    // carries the kind of fault and no numbers.
    const std::optional<double> constant = curveConstant(data.m_points.points, kindOf(data));
    const QString value = constant ? decimalText(*constant, square ? 2 : 3) : QString();
    // In the decay text %1 stands twice, and one arg() call fills both places, so the slope -k and
    // the constant k show the same digits.
    const QString reveal = square
        ? QualityChecks::tr("Plotted against t² the distances fall on a line of slope a = %1 m/s².")
              .arg(value)
        : QualityChecks::tr("As ln R against t the count rates fall on a line of slope -%1 per "
                            "minute: k = %1 1/min.")
              .arg(value);
    return countAnswerFailure(data, text, reveal, student);
}
