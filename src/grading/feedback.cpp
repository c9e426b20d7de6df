// SPDX-License-Identifier: MIT
#include "grading/feedback.h"

#include "lesson/screentable.h"
#include "lesson/student.h"
#include "platform/format.h"
#include "platform/strtod.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// The context of the grading messages' translations.
struct Feedback
{
    // The macro gives the struct a static tr() whose translation context is the struct's name. The
    // free functions below borrow it, and renaming the struct would cut their texts off from
    // translations stored under that context.
    Q_DECLARE_TR_FUNCTIONS(Feedback)
};

// A text that would be a number with a decimal point in place of its comma
// ("3,0", as many countries write it) gets a paragraph that says how to write
// it; any other text gets nothing.
QString decimalCommaHint(const QString &boxText)
{
    // One comma can stand for a decimal point; with two, as in "1,234,5", no single number is
    // meant and no hint is given.
    if (boxText.count(u',') != 1)
        return QString();
    // Spaces around the number are dropped first, so they neither spoil the test that the whole
    // text converts nor show up in the hint.
    QString pointed = boxText.trimmed();
    pointed.replace(u',', u'.');
    qsizetype end = 0;
    bool overflow = false;
    platform::strToD(pointed, &end, &overflow);
    // The same test as in readBoxes: the conversion must use up the whole text without overflow.
    // "3,0x" becomes "3.0x", of which the x is left over, so it gets no hint.
    if (end != pointed.size() || overflow)
        return QString();
    // The hint brings its own blank line because notANumberText puts it directly before its
    // closing sentence. An empty hint therefore leaves no gap there.
    return Feedback::tr("Write a decimal point, not a comma: type %1 for %2.\n\n")
        .arg(pointed, boxText.trimmed());
}

// Where the box with index index sits: the boxes count from the one in the
// lower left corner of the graph, upwards on the vertical axis and to the
// right on the horizontal one.
QString notANumberText(bool vertical, const QString &boxText, int index)
{
    const QString axis = vertical ? Feedback::tr("vertical") : Feedback::tr("horizontal");
    QString where;
    // Index 0 is the corner on either axis, so it is tested before the axis is. Index 1 has a text
    // of its own for the singular "place"; from 2 on the number is filled in.
    if (index == 0) {
        where = Feedback::tr("in the lower left corner of the graph");
    } else if (vertical) {
        where = index == 1
            ? Feedback::tr("1 place above the lower left corner of the graph")
            : Feedback::tr("%1 places above the lower left corner of the graph").arg(index);
    } else {
        where = index == 1
            ? Feedback::tr("1 place to the right of the lower left corner of the graph")
            : Feedback::tr("%1 places to the right of the lower left corner of the graph")
                  .arg(index);
    }
    // All four texts go into one arg() call, which fills the markers in a single pass. In a chain
    // of calls, a "%2" typed by the student would be taken for a marker and replaced.
    return Feedback::tr("The text \"%1\" you entered in the %2 axis box %3 does not represent a "
                        "number.\n\n%4Delete this text and type in a valid number.")
        .arg(boxText, axis, where, decimalCommaHint(boxText));
}

// " × 10⁻⁴" for the power -4: the way the screens write a power of ten.
QString powerText(int nPower)
{
    // The leading space belongs to the result, so that namedFigure can append it directly to the
    // digits.
    return QStringLiteral(" × ") + platform::powerOfTen(nPower);
}

// The points on one side of the expected line are "most" of them from this
// share on.
constexpr double kMostShare = 0.75;

// The height of the line above x; a vertical line has none.
std::optional<double> lineHeightAt(const QLineF &line, double x)
{
    // Equal x values at both ends would mean a division by zero. The result is then no height at
    // all, which errorTypeReason passes on as an empty reason.
    const double dx = line.x2() - line.x1();
    if (dx == 0.0)
        return std::nullopt;
    // The line is extended beyond its ends, so points outside them have a height too: a line from
    // (0, 1) to (4, 9) has the height 1 + 8 / 4 * 6 = 13 at x = 6. Swapping the two ends gives the
    // same line.
    return line.y1() + (line.y2() - line.y1()) / dx * (x - line.x1());
}

// The line shown after the last failed attempt, as the screen's lesson
// names it.
QString revealedLineName(int nScreen)
{
    if (factsOfScreen(nScreen).lesson == 4)
        return Feedback::tr("the least-squares line of the points you were asked to fit");
    return Feedback::tr("the best fit line of these points");
}

// The last exercise of a lesson is followed by the lesson's end, or by an
// example before it.
QString lessonDoneText(int nScreen)
{
    const ScreenFacts &facts = factsOfScreen(nScreen);
    // isScreen comes first so that factsOfScreen is not asked about a next value that is no
    // screen. Such a value leads to the text that closes the lesson, as a LessonEnd screen does.
    if (isScreen(facts.next) && factsOfScreen(facts.next).kind != ScreenKind::LessonEnd)
        return Feedback::tr("Correct! You have successfully completed the last exercise of this "
                            "lesson.\n\nOne more example follows before the end of the lesson.");
    return Feedback::tr("Correct! You have successfully completed this exercise.\n\nYou have "
                        "finished this lesson. Get ready for the next lesson.");
}

// A value named in a sentence: as typed, with the axis's power of ten.
QString namedFigure(double value, const std::optional<int> &power)
{
    // A power of 0 is left out, since a factor of 1 tells the student nothing: 0.3 with the power
    // -3 reads "0.3 × 10⁻³", with the power 0 just "0.3".
    return typedNumber(value) + (power && *power != 0 ? powerText(*power) : QString());
}

// A value of the axis in the range messages: as typed, with the axis's power
// of ten, on an axis that has one; else with "%.1f".
QString rangeFigure(double value, const std::optional<int> &power)
{
    // What counts is that a power is set, not its value: an axis with the power 0 still shows its
    // figures as typed instead of rounded to one decimal.
    if (power)
        return namedFigure(value, power);
    return platform::format(QStringLiteral("%.1f"), value);
}

// The sentences naming the ends at fault, the lower end first.
QString endsAtFault(bool tooLarge, const AxisRangeFacts &f)
{
    const QString letter = f.horizontal ? QStringLiteral("x") : QStringLiteral("y");
    const QString lowBox = f.horizontal ? Feedback::tr("leftmost") : Feedback::tr("bottom");
    const QString highBox = f.horizontal ? Feedback::tr("rightmost") : Feedback::tr("top");
    const QString below = f.horizontal ? Feedback::tr("to the left of") : Feedback::tr("below");
    const QString above = f.horizontal ? Feedback::tr("to the right of") : Feedback::tr("above");
    // The data's values can carry the same power as the typed ones because checkAxisScaling brings
    // the points to the chosen exponent before it fills in the facts.
    const QString lo = namedFigure(f.dataLo, f.power);
    const QString hi = namedFigure(f.dataHi, f.power);
    const QString first = namedFigure(f.first, f.power);
    const QString last = namedFigure(f.last, f.power);
    QString text;
    if (!tooLarge) {
        // Strict comparisons, as in checkAxisScaling: a value exactly at the box lies inside the
        // range. Both ends can be named; data from 1 to 9 with boxes from 2 to 8 gets both
        // sentences. Each starts with a space because it is joined to the sentence before it.
        if (f.dataLo < f.first) {
            text += Feedback::tr(" The smallest %1 value, %2, lies %3 your %4 box, %5.")
                        .arg(letter, lo, below, lowBox, first);
        }
        if (f.dataHi > f.last) {
            text += Feedback::tr(" The largest %1 value, %2, lies %3 your %4 box, %5.")
                        .arg(letter, hi, above, highBox, last);
        }
        return text;
    }
    // This must stay the same share of the span as kExtentFraction in beyondExtent, or a range
    // could be refused without an end being named. Data from 2 to 10 gives 4: a first box of -3
    // lies 5 away and is named, a last box of 12 lies 2 away and is not. A single point has the
    // span 0, so each end box that differs from its value is named.
    const double half = 0.5 * std::fabs(f.dataHi - f.dataLo);
    const QString halfText = namedFigure(half, f.power);
    // The distance counts in both directions, so the sentence has to choose its word. After the
    // earlier tests of checkAxisScaling the boxes enclose the data and the outward word results;
    // the other one serves facts whose end lies inside the data.
    if (std::fabs(f.first - f.dataLo) > half) {
        text += Feedback::tr(" Your %1 box, %2, lies %3 %4 the smallest %5 value, %6, more than "
                             "half the span of the %5 values (%7).")
                    .arg(lowBox, first, namedFigure(std::fabs(f.dataLo - f.first), f.power),
                        f.first <= f.dataLo ? below : above, letter, lo, halfText);
    }
    if (std::fabs(f.last - f.dataHi) > half) {
        text += Feedback::tr(" Your %1 box, %2, lies %3 %4 the largest %5 value, %6, more than "
                             "half the span of the %5 values (%7).")
                    .arg(highBox, last, namedFigure(std::fabs(f.last - f.dataHi), f.power),
                        f.last >= f.dataHi ? above : below, letter, hi, halfText);
    }
    return text;
}

// Puts the figures between the axis's name and the tail, then inserts the ends into the tail
// before its first blank line. Both tails must therefore keep that blank line after their first
// sentence, in a translation too.
QString rangeText(
    const QString &axis, const QString &tail, const AxisRangeFacts &facts, const QString &ends)
{
    // The tail's first sentence states the rule; the ends at fault follow it.
    const qsizetype at = tail.indexOf(QStringLiteral("\n\n"));
    // The figures stand in the order of the subtraction, last value first: boxes from 2 to 10 on
    // an axis without a power give "10.0 - 2.0 = 8.0".
    return Feedback::tr("The %1 axis range\n\n%2 - %3 = %4\n\n")
               .arg(axis, rangeFigure(facts.last, facts.power),
                   rangeFigure(facts.first, facts.power),
                   rangeFigure(facts.last - facts.first, facts.power))
        + tail.left(at) + ends + tail.mid(at);
}

// The text starts in lower case because it completes the sentence that rangeText opens with the
// axis and the figures.
QString missesDataTail(const QString &axis)
{
    return Feedback::tr("does not include all of the data points.\n\nTake another look at the "
                        "data points and find a range that includes all of the data values. "
                        "Delete the %1 axis scaling values and type in a valid set.")
        .arg(axis);
}

// Built like missesDataTail, with the rule, a blank line and then the advice, since rangeText
// splits both in the same way.
QString tooLargeTail(const QString &axis)
{
    return Feedback::tr("is too large for the given data points.\n\nTake another look at the "
                        "data points and find a range that more closely matches these values. "
                        "Delete the %1 axis scaling values and type in a valid set.")
        .arg(axis);
}

// The intervals between the first nCount values, one decimal each.
QString intervalLines(const QList<double> &values, int nCount)
{
    QString text;
    // The count is capped at the length of the list, so that a larger one cannot index past its
    // end.
    const int n = qMin(nCount, static_cast<int>(values.size()));
    // Each line needs a value and its successor, so n values give n - 1 lines and a single value
    // gives none. The values 0, 2 and 5 give "2.0 - 0.0 = 2.0" and "5.0 - 2.0 = 3.0".
    for (int i = 0; i + 1 < n; ++i) {
        text += platform::format(QStringLiteral("\t%.1f - %.1f = %.1f\n"), values[i + 1], values[i],
            values[i + 1] - values[i]);
    }
    return text;
}

} // namespace

// Builds the text without showing it; showFeedback and lineFeedbackText both start from it. The
// meaning of extra changes with the code: a box index for the two NotNumber codes, a count of
// values for the two uneven ones.
QString feedbackText(
    int nScreen, const QList<double> &values, ResultCode code, int extra, const QString &boxText)
{
    // The exponents exercise's powers of ten come with rangeFeedbackText;
    // the screen names the line revealed after the last failed attempt and
    // what follows a lesson's last exercise.
    switch (code) {
    case ResultCode::YNotNumber:
        return notANumberText(true, boxText, extra);
    case ResultCode::XNotNumber:
        return notANumberText(false, boxText, extra);
    case ResultCode::YReversed:
        return Feedback::tr(
            "The vertical axis scaling values are reversed. The smallest value should be at the "
            "lower left corner of the graph, and the largest value should be at the upper left "
            "corner of the graph.\n\nDelete the vertical axis scaling values and type in a valid "
            "set.");
    case ResultCode::XReversed:
        return Feedback::tr(
            "The horizontal axis scaling values are reversed. The smallest value should be at the "
            "lower left corner of the graph, and the largest value should be at the lower right "
            "corner of the graph.\n\nDelete the horizontal axis scaling values and type in a valid "
            "set.");
    case ResultCode::YRangeMissesData:
    case ResultCode::XRangeMissesData:
    case ResultCode::YRangeTooLarge:
    case ResultCode::XRangeTooLarge: {
        // Without the data's values no end is named.
        AxisRangeFacts facts;
        facts.horizontal
            = code == ResultCode::XRangeMissesData || code == ResultCode::XRangeTooLarge;
        // value() yields 0 for an index the list does not have, so a list that is too short gives
        // zeros here instead of an invalid access.
        facts.last = values.value(0);
        facts.first = values.value(1);
        // With the data's ends set equal to the typed ones, no comparison in endsAtFault holds:
        // nothing lies outside the range, and both distances are 0, which is not more than half
        // the span.
        facts.dataLo = facts.first;
        facts.dataHi = facts.last;
        return rangeFeedbackText(code, facts);
    }
    case ResultCode::YUneven:
        return unevenFeedbackText(code, intervalLines(values, extra));
    case ResultCode::XUneven:
        return unevenFeedbackText(code, intervalLines(values, extra));
    case ResultCode::WrongSlope:
        return Feedback::tr(
            "The slope of the line you fit through the data is not correct for the criteria "
            "given.\n\nChange the slope of the line using the handles at either end of the line.");
    case ResultCode::WrongLength:
        return Feedback::tr(
            "The length of the line you fit through the data is too short. The slope is correct "
            "for the criteria given.\n\nChange the length of the line using the handles at either "
            "end of the line.");
    case ResultCode::WrongPosition:
        return Feedback::tr(
            "The position of the line you fit through the data is not correct. The slope and the "
            "length are correct for the criteria given.\n\nChange the position of the line using "
            "the handle in the middle of the line to move the line without changing the slope or "
            "length.");
    // No points are at hand here, so the message goes out without a reason; a caller that has them
    // can pass the result of errorTypeReason to errorTypeText itself.
    case ResultCode::RandomOnly:
    case ResultCode::RandomSystematic:
        return errorTypeText(code, QString());
    case ResultCode::AttemptsExceeded:
        return Feedback::tr("You have exceeded the maximum number of failed attempts to complete "
                            "this exercise. We have drawn %1 for you. View this graph. It may be "
                            "necessary to move this dialog box.\n\nClick the OK button to retry "
                            "this exercise with slightly different data points.")
            .arg(revealedLineName(nScreen));
    case ResultCode::CorrectNextExercise:
        return Feedback::tr("Correct! You have successfully completed this exercise.\n\nGet "
                            "ready for the next exercise in this lesson.");
    case ResultCode::CorrectLessonDone:
        return lessonDoneText(nScreen);
    // Codes such as Correct and Cancelled end here, and the empty text keeps showFeedback from
    // opening a message.
    default:
        return QString();
    }
}

QString errorTypeReason(const QList<QPointF> &points, const QLineF &expected)
{
    int above = 0;
    int below = 0;
    for (int i = 0; i < points.size(); ++i) {
        // The height is taken at the point's own x, so the distance compared is vertical. One
        // missing height means the whole line is vertical, where above and below have no meaning,
        // so the count is given up.
        const std::optional<double> height = lineHeightAt(expected, points[i].x());
        if (!height)
            return QString();
        if (points[i].y() > *height)
            ++above;
        else if (points[i].y() < *height)
            ++below;
    }
    // The total includes points exactly on the line. With 19 of 20 above and one on the line, the
    // text is therefore "Most points", not "All".
    const int n = points.size();
    if (n == 0)
        return QString();
    // A tie picks "above", but that word does not reach the student: a tie holds at most half of
    // the points, too few for either sentence that names a side.
    const QString side = above >= below ? Feedback::tr("above") : Feedback::tr("below");
    const int most = std::max(above, below);
    if (most == n)
        return Feedback::tr("All %1 points lie %2 the expected line.").arg(n).arg(side);
    // The share itself is enough: of 20 points, 15 on one side are "most", while 14 lead to the
    // text with both counts.
    if (most >= kMostShare * n) {
        return Feedback::tr("Most points lie %1 the expected line: %2 of the %3.")
            .arg(side)
            .arg(most)
            .arg(n);
    }
    // The two counts can add up to less than the number of points, as those on the line are in
    // neither.
    return Feedback::tr("The points lie on both sides of the expected line: %1 above it and %2 "
                        "below.")
        .arg(above)
        .arg(below);
}

QString errorTypeText(ResultCode code, const QString &strReason)
{
    const bool randomOnly = code == ResultCode::RandomOnly;
    if (!randomOnly && code != ResultCode::RandomSystematic)
        return QString();
    // The space joins the reason to the sentence before its marker. An empty reason brings no
    // space, so the marker disappears without a trace.
    const QString reason = strReason.isEmpty() ? QString() : QStringLiteral(" ") + strReason;
    // Both texts need the marker %1 right after their first paragraph, because the one arg() call
    // at the end fills in the reason for either.
    const QString text = randomOnly
        ? Feedback::tr("You have correctly fit a line through the data. However, these data hold "
                       "random error only.%1\n\nLook at the graph again. When you have finished "
                       "studying the graph, click the OK button, then click Forward again: the "
                       "Error Type dialog box appears again. Choose the option \"Random error\" "
                       "and click OK.")
        : Feedback::tr("You have correctly fit a line through the data. However, these data hold "
                       "both random and systematic error.%1\n\nLook at the graph again. When you "
                       "have finished studying the graph, click the OK button, then click Forward "
                       "again: the Error Type dialog box appears again. Choose the option \"Random "
                       "and systematic error\" and click OK.");
    return text.arg(reason);
}

QString unevenFeedbackText(ResultCode code, const QString &intervals)
{
    // Any code but XUneven is worded as the vertical axis, so the caller has to pass one of the
    // two uneven codes.
    const QString axis
        = code == ResultCode::XUneven ? Feedback::tr("horizontal") : Feedback::tr("vertical");
    // The axis marker stands twice and one argument fills both. The intervals end with a line
    // break of their own, so the single break before "Delete" makes a blank line.
    return Feedback::tr(
        "The scaling of the %1 axis is not uniform. The intervals are\n\n%2\nDelete "
        "the %1 axis scaling values and type in a valid set.")
        .arg(axis, intervals);
}

QString typedNumber(double value)
{
    // A box holds nine characters: no typed value has more decimals.
    return platform::formatDecimals(value, 9);
}

QString rangeFeedbackText(ResultCode code, const AxisRangeFacts &facts)
{
    // The axis's name comes from the facts and not from the code, so a caller must set horizontal
    // to match the code, as checkAxisScaling and feedbackText do.
    const QString axis = facts.horizontal ? Feedback::tr("horizontal") : Feedback::tr("vertical");
    switch (code) {
    case ResultCode::YRangeMissesData:
    case ResultCode::XRangeMissesData:
        // The tail and the flag belong together: false makes endsAtFault look for data outside the
        // boxes, true for boxes too far from the data. A mixed pair would state one rule and name
        // the ends by the other.
        return rangeText(axis, missesDataTail(axis), facts, endsAtFault(false, facts));
    case ResultCode::YRangeTooLarge:
    case ResultCode::XRangeTooLarge:
        return rangeText(axis, tooLargeTail(axis), facts, endsAtFault(true, facts));
    default:
        return QString();
    }
}

QString lineAdviceText(LineAdvice advice)
{
    // Raising the right end and lowering the left end both increase the slope, and the second
    // sentence decreases it. The student may use either handle.
    const QString raiseRight = Feedback::tr("raise its right end or lower its left end.");
    const QString lowerRight = Feedback::tr("lower its right end or raise its left end.");
    switch (advice) {
    // Shallower and steeper compare the size of the slopes, so the way to turn depends on the
    // sign. For a best slope of 2, a line of slope 1 must raise its right end; for -2, a line of
    // slope -1 must lower it.
    case LineAdvice::ShallowerRaiseRight:
    case LineAdvice::ShallowerLowerRight:
        return Feedback::tr("Your line is shallower than the best line: %1")
            .arg(advice == LineAdvice::ShallowerRaiseRight ? raiseRight : lowerRight);
    case LineAdvice::SteeperRaiseRight:
    // The reverse of the shallower pair: slope 3 against a best slope of 2 lowers the right end,
    // slope -3 against -2 raises it.
    case LineAdvice::SteeperLowerRight:
        return Feedback::tr("Your line is steeper than the best line: %1")
            .arg(advice == LineAdvice::SteeperRaiseRight ? raiseRight : lowerRight);
    // A line that runs the wrong way is not called shallow or steep; the direction of the best
    // line alone decides which end goes up.
    case LineAdvice::WrongWayRaiseRight:
        return Feedback::tr("Your line does not rise as the best line does: %1").arg(raiseRight);
    case LineAdvice::WrongWayLowerRight:
        return Feedback::tr("Your line does not fall as the best line does: %1").arg(lowerRight);
    case LineAdvice::MoveDown:
        return Feedback::tr(
            "Your line lies above most of the points: move it down with the middle handle.");
    case LineAdvice::MoveUp:
        return Feedback::tr(
            "Your line lies below most of the points: move it up with the middle handle.");
    case LineAdvice::Longer:
        return Feedback::tr(
            "Your line is too short: drag its ends out to the first and the last point.");
    case LineAdvice::Shorter:
        return Feedback::tr(
            "Your line is far too long: drag its ends in to the first and the last point.");
    // The switch has no default, so that compilers which check enum switches can report an advice
    // added without a sentence. None goes on to the empty text below.
    case LineAdvice::None:
        break;
    }
    return QString();
}

QString lineFeedbackText(ResultCode code, LineAdvice advice)
{
    // The screen number has no effect here: feedbackText reads it for AttemptsExceeded and
    // CorrectLessonDone, which are not line faults.
    const QString text = feedbackText(0, {}, code, 0);
    const QString sentence = lineAdviceText(advice);
    // The first blank line separates the fault from the general instruction. The advice goes in
    // before it, so that the student reads what is wrong, which way to go and then which handle to
    // use.
    const qsizetype at = text.indexOf(QStringLiteral("\n\n"));
    // Without advice the message stays as it is. A code without a text has no blank line either
    // and comes back empty, which showLineFeedback relies on.
    if (sentence.isEmpty() || at < 0)
        return text;
    return text.left(at) + QStringLiteral(" ") + sentence + text.mid(at);
}

void showLineFeedback(Student &student, ResultCode code, LineAdvice advice)
{
    const QString text = lineFeedbackText(code, advice);
    // The test keeps an empty message from being shown for a code that has no text.
    if (!text.isEmpty())
        student.showMessage(text);
}

void showFeedback(Student &student, int screen, const QList<double> &values, ResultCode code,
    int extra, const QString &boxText)
{
    const QString text = feedbackText(screen, values, code, extra, boxText);
    if (!text.isEmpty())
        student.showMessage(text);
}
