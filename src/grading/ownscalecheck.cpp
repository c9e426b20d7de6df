// SPDX-License-Identifier: MIT
#include "grading/ownscalecheck.h"

#include "grading/axisscalingcheck.h"
#include "grading/feedback.h"
#include "platform/strtod.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The context of the messages' translations.
struct OwnScaleCheck
{
    Q_DECLARE_TR_FUNCTIONS(OwnScaleCheck)
};

// The round intervals of a decade, in tenths of the power of ten: 1, 2,
// 2.5, 3 and 5 times it.
constexpr int kRoundTenths[] = { 10, 20, 25, 30, 50 };
constexpr int kRoundCount = int(std::size(kRoundTenths));
// The recipe tries at most this many intervals before it gives up.
constexpr int kMaxTries = 40;
// How close to a round interval a typed one must be to count as it, as a
// fraction of it.
constexpr double kRoundTolerance = 1e-9;

// The values written in plain decimals, and the figures of the others.
constexpr double kPlainFrom = 1e-6;
constexpr double kPlainTo = 1e12;
constexpr int kFigures = 9;

struct BoxRead
{
    QList<double> values;
    int nBadIndex = -1;
    QString badText;
};

BoxRead ReadBoxes(const QStringList &texts)
{
    BoxRead read;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        qsizetype end = 0;
        bool bOverflow = false;
        const double value = platform::StrToD(texts[i], &end, &bOverflow);
        if (end != texts[i].size() || bOverflow) {
            read.nBadIndex = int(i);
            read.badText = texts[i];
            return read;
        }
        read.values.append(value);
    }
    return read;
}

// EvenlySpaced with the intervals brought to between 1 and 10 units, where
// its tolerance was made for.
bool EvenAtTheirScale(const QList<double> &values)
{
    double largest = 0.0;
    for (qsizetype i = 0; i + 1 < values.size(); ++i)
        largest = std::max(largest, std::fabs(values[i + 1] - values[i]));
    if (!(largest > 0.0) || !std::isfinite(largest))
        return EvenlySpaced(values);
    const int power = int(std::floor(std::log10(largest)));
    const double scale = PowerOfTen(power);
    QList<double> scaled;
    for (double v : values)
        scaled.append(power < 0 ? v * PowerOfTen(-power) : v / scale);
    return EvenlySpaced(scaled);
}

// The lesson's message for uneven values, the intervals written as typed
// rather than to one decimal.
QString UnevenMessage(ResultCode code, const QList<double> &values)
{
    QString intervals;
    for (qsizetype i = 0; i + 1 < values.size(); ++i)
        intervals += u'\t' + TypedNumber(values[i + 1]) + u" - "_s + TypedNumber(values[i])
            + u" = "_s + TypedNumber(values[i + 1] - values[i]) + u'\n';
    return UnevenFeedbackText(code, intervals);
}

// The interval of a try: kRoundTenths[index] tenths of 10^power.
double IntervalOf(int power, int index)
{
    const double tenths = kRoundTenths[index];
    const int p = power - 1;
    return p < 0 ? tenths / PowerOfTen(-p) : tenths * PowerOfTen(p);
}

// The decimals an interval's multiples are written with.
int DecimalsOf(int power, int index)
{
    const int last = kRoundTenths[index] % 10 == 0 ? power : power - 1;
    return std::max(0, -last);
}

// A multiple of the interval, rounded to the interval's decimals so that
// 3 × 0.1 is 0.3.
double Multiple(double k, double interval, int decimals)
{
    const double value = k * interval;
    if (decimals == 0)
        return std::round(value);
    const double scale = PowerOfTen(decimals);
    return std::round(value * scale) / scale;
}

// A value as the texts name it and the boxes take it: as typed in plain
// decimals where nine decimals serve, with an exponent to nine figures
// beyond ("2.5e-12", "3e+15").
QString Figure(double value)
{
    const double magnitude = std::fabs(value);
    if (value == 0.0 || (magnitude >= kPlainFrom && magnitude < kPlainTo))
        return TypedNumber(value);
    char buffer[64];
    const auto written = std::to_chars(
        buffer, buffer + sizeof buffer, value, std::chars_format::general, kFigures);
    return QString::fromLatin1(buffer, written.ptr - buffer);
}

// Where no multiple of a round interval passes both rules, as for data far
// from zero in a narrow band: the smallest round interval whose boxes reach
// over the span, the boxes centred on the data with the lowest on a round
// fraction of the interval.
void CentredScale(double lo, double hi, int nBoxes, AxisRecipe *recipe, QStringList *words)
{
    const int nIntervals = nBoxes - 1;
    const double span = hi - lo;
    const double halfSpan = 0.5 * span;
    // Fractions of the interval the lowest box may sit on, coarsest first.
    constexpr int kFractions[] = { 1, 2, 5, 10, 20, 50, 100 };
    int power = int(std::floor(std::log10(span / nIntervals)));
    int index = 0;
    while (IntervalOf(power, index) * nIntervals < span) {
        if (++index == kRoundCount) {
            index = 0;
            ++power;
        }
    }
    for (int tries = 0; tries < kMaxTries; ++tries) {
        const double interval = IntervalOf(power, index);
        const double slack = interval * nIntervals - span;
        for (int fraction : kFractions) {
            const double grid = interval / fraction;
            const int decimals = DecimalsOf(power, index)
                + (fraction == 1         ? 0
                        : fraction <= 10 ? 1
                                         : 2);
            double k = std::floor((lo - 0.5 * slack) / grid);
            if (Multiple(k + 1, grid, decimals) <= lo - 0.5 * slack)
                k += 1;
            const double lowest = Multiple(k, grid, decimals);
            const double top = Multiple(1, lowest + nIntervals * interval, decimals);
            if (lowest > lo || top < hi || lo - lowest > halfSpan || top - hi > halfSpan)
                continue;
            *words << OwnScaleCheck::tr(
                "The recipe's rules leave no interval for %1 boxes. Centred on the "
                "values instead, with the interval %2: lowest %3, a multiple of "
                "%4; top %3 + %5 × %2 = %6, which reaches %7. Half the span is %8, and "
                "%9 and %10 are both within it.")
                          .arg(QString::number(nBoxes), Figure(interval), Figure(lowest),
                              Figure(grid), QString::number(nIntervals), Figure(top), Figure(hi),
                              Figure(halfSpan),
                              u"%1 - %2 = %3"_s.arg(
                                  Figure(lo), Figure(lowest), Figure(lo - lowest)),
                              u"%1 - %2 = %3"_s.arg(Figure(top), Figure(hi), Figure(top - hi)));
            recipe->bFound = true;
            recipe->interval = interval;
            for (int i = 0; i < nBoxes; ++i) {
                const double value = Multiple(1, lowest + i * interval, decimals);
                recipe->values.append(value);
                recipe->texts.append(Figure(value));
            }
            *words << OwnScaleCheck::tr("Answer: %1.").arg(recipe->texts.join(u", "_s));
            return;
        }
        if (++index == kRoundCount) {
            index = 0;
            ++power;
        }
    }
}

} // namespace

bool RoundInterval(double interval)
{
    if (!(interval > 0.0) || !std::isfinite(interval))
        return false;
    const int power = int(std::floor(std::log10(interval)));
    for (int p = power - 1; p <= power + 1; ++p)
        for (int i = 0; i < kRoundCount; ++i) {
            const double round = IntervalOf(p, i);
            if (std::fabs(interval - round) <= kRoundTolerance * round)
                return true;
        }
    return false;
}

OwnScaleVerdict CheckOwnScale(
    const QStringList &vertical, const QStringList &horizontal, const SheetPoints &points)
{
    OwnScaleVerdict verdict;
    if (vertical.isEmpty() || horizontal.isEmpty() || points.Size() < 1)
        return verdict;
    const auto fault = [&verdict](ResultCode code, const QString &message) {
        verdict.result = code;
        verdict.message = message;
        return verdict;
    };

    const BoxRead v = ReadBoxes(vertical);
    if (v.nBadIndex >= 0)
        return fault(ResultCode::YNotNumber,
            FeedbackText(0, {}, ResultCode::YNotNumber, v.nBadIndex, v.badText));
    const BoxRead h = ReadBoxes(horizontal);
    if (h.nBadIndex >= 0)
        return fault(ResultCode::XNotNumber,
            FeedbackText(0, {}, ResultCode::XNotNumber, h.nBadIndex, h.badText));
    const QList<double> &V = v.values;
    const QList<double> &H = h.values;

    const auto [xLo, xHi] = std::minmax_element(points.x.begin(), points.x.end());
    const auto [yLo, yHi] = std::minmax_element(points.y.begin(), points.y.end());
    // The data's values named as typed, or as multiples of a power of ten
    // where plain decimals do not serve.
    const auto facts = [](bool bHorizontal, const QList<double> &typed, double lo, double hi) {
        const double magnitude = std::max(
            { std::fabs(typed.front()), std::fabs(typed.back()), std::fabs(lo), std::fabs(hi) });
        int power = 0;
        if (magnitude > 0.0 && std::isfinite(magnitude)
            && (magnitude < kPlainFrom || magnitude >= kPlainTo))
            power = int(std::floor(std::log10(magnitude)));
        const auto scaled = [power](double v) {
            return power < 0 ? v * PowerOfTen(-power) : v / PowerOfTen(power);
        };
        return AxisRangeFacts { bHorizontal, scaled(typed.front()), scaled(typed.back()),
            scaled(lo), scaled(hi), power };
    };
    const AxisRangeFacts yRange = facts(false, V, *yLo, *yHi);
    const AxisRangeFacts xRange = facts(true, H, *xLo, *xHi);

    // Values that do not grow from the first box to the last are reversed,
    // a range of none too.
    if (*yLo < V.front() || *yHi > V.back() || V.back() <= V.front()) {
        if (V.back() <= V.front())
            return fault(ResultCode::YReversed, FeedbackText(0, {}, ResultCode::YReversed, 0));
        return fault(
            ResultCode::YRangeMissesData, RangeFeedbackText(ResultCode::YRangeMissesData, yRange));
    }
    if (*xLo < H.front() || *xHi > H.back() || H.back() <= H.front()) {
        if (H.back() <= H.front())
            return fault(ResultCode::XReversed, FeedbackText(0, {}, ResultCode::XReversed, 0));
        return fault(
            ResultCode::XRangeMissesData, RangeFeedbackText(ResultCode::XRangeMissesData, xRange));
    }
    if (!EvenAtTheirScale(V))
        return fault(ResultCode::YUneven, UnevenMessage(ResultCode::YUneven, V));
    if (!EvenAtTheirScale(H))
        return fault(ResultCode::XUneven, UnevenMessage(ResultCode::XUneven, H));
    // Data of no span on an axis leave the half-span rule nothing to measure.
    if (*yHi > *yLo && BeyondExtent(V, *yLo, *yHi))
        return fault(
            ResultCode::YRangeTooLarge, RangeFeedbackText(ResultCode::YRangeTooLarge, yRange));
    if (*xHi > *xLo && BeyondExtent(H, *xLo, *xHi))
        return fault(
            ResultCode::XRangeTooLarge, RangeFeedbackText(ResultCode::XRangeTooLarge, xRange));

    verdict.result = ResultCode::Correct;
    verdict.xMin = H.front();
    verdict.xMax = H.back();
    verdict.yMin = V.front();
    verdict.yMax = V.back();
    const auto axisText = [](const QString &axis, const QList<double> &values) {
        const double interval = values.size() > 1 ? values[1] - values[0] : 0.0;
        QString text
            = OwnScaleCheck::tr("the %1 axis runs from %2 to %3 in steps of %4")
                  .arg(axis, Figure(values.front()), Figure(values.back()), Figure(interval));
        return text;
    };
    const QString verticalName = OwnScaleCheck::tr("vertical");
    const QString horizontalName = OwnScaleCheck::tr("horizontal");
    verdict.message
        = OwnScaleCheck::tr("Correct! Your scale includes every point, leaves little to "
                            "spare and steps evenly: %1, and %2.")
              .arg(axisText(verticalName, V), axisText(horizontalName, H));
    QStringList awkward;
    if (V.size() > 1 && !RoundInterval(V[1] - V[0]))
        awkward << verticalName;
    if (H.size() > 1 && !RoundInterval(H[1] - H[0]))
        awkward << horizontalName;
    if (!awkward.isEmpty())
        verdict.message += OwnScaleCheck::tr(
            "\n\nThe interval of the %1 axis is not a round one (1, 2, 2.5, 3 or "
            "5 times a power of ten), which makes readings awkward.")
                               .arg(awkward.join(OwnScaleCheck::tr(" and the ")));
    return verdict;
}

AxisRecipe ScaleAxis(double lo, double hi, int nBoxes)
{
    AxisRecipe recipe;
    if (!std::isfinite(lo) || !std::isfinite(hi) || nBoxes < 2)
        return recipe;
    if (hi < lo)
        std::swap(lo, hi);
    const int nIntervals = nBoxes - 1;
    QStringList words;
    double span = hi - lo;
    if (!std::isfinite(span))
        return recipe;
    words << OwnScaleCheck::tr("Values from %1 to %2, a span of %3.")
                 .arg(Figure(lo), Figure(hi), Figure(span));
    // No span: the value's own size stands for it, and the half-span rule
    // has nothing to measure.
    const bool bNoSpan = !(span > 0.0);
    if (bNoSpan) {
        span = lo != 0.0 ? std::fabs(lo) : 1.0;
        words << OwnScaleCheck::tr(
            "With no span to fit, the recipe takes %1 for it, and the half-span rule has "
            "nothing to measure.")
                     .arg(Figure(span));
    }
    const double part = span / nIntervals;
    // The largest round interval below that part begins.
    int power = int(std::floor(std::log10(part)));
    int index = kRoundCount - 1;
    while (IntervalOf(power, index) >= part) {
        if (--index < 0) {
            index = kRoundCount - 1;
            --power;
        }
    }
    words << OwnScaleCheck::tr("A %1 of the span is %2, so begin with %3:")
                 .arg(nIntervals == 4 ? OwnScaleCheck::tr("quarter") : u"1/%1"_s.arg(nIntervals),
                     Figure(part), Figure(IntervalOf(power, index)));
    const double halfSpan = 0.5 * span;
    // The boxes span the intervals, which leave their excess over the data's
    // span to spare at the two ends: above 2 × span / intervals, more than
    // half the span on one end at least.
    const double largest = 2.0 * span / nIntervals;
    for (int tries = 0; tries < kMaxTries; ++tries) {
        const double interval = IntervalOf(power, index);
        const int decimals = DecimalsOf(power, index);
        if (!bNoSpan && interval > largest) {
            words << OwnScaleCheck::tr(
                "A larger interval than %1 leaves more than half the span to spare at one "
                "end at least.")
                         .arg(Figure(largest));
            break;
        }
        double k = std::floor(lo / interval);
        // The quotient of a multiple can fall a hair short of it.
        if (Multiple(k + 1, interval, decimals) <= lo)
            k += 1;
        // Rounded to the interval's decimals, a multiple may come out a hair
        // above a value it is not above.
        if (Multiple(k, interval, decimals) > lo)
            k -= 1;
        const double lowest = Multiple(k, interval, decimals);
        const double top = Multiple(k + nIntervals, interval, decimals);
        const QString start
            = tries == 0 ? QString() : OwnScaleCheck::tr("Interval %1: ").arg(Figure(interval));
        const QString topText
            = OwnScaleCheck::tr("top %1 + %2 × %3 = %4")
                  .arg(Figure(lowest), QString::number(nIntervals), Figure(interval), Figure(top));
        if (top < hi) {
            words << start
                    + OwnScaleCheck::tr("lowest %1, %2, below %3, too small.")
                          .arg(Figure(lowest), topText, Figure(hi));
        } else if (!bNoSpan && (lo - lowest > halfSpan || top - hi > halfSpan)) {
            words << start
                    + OwnScaleCheck::tr(
                        "lowest %1, %2, which reaches %3; but half the span is %4, and %5 lies "
                        "beyond it: try the next.")
                          .arg(Figure(lowest), topText, Figure(hi), Figure(halfSpan),
                              lo - lowest > halfSpan ? u"%1 - %2 = %3"_s.arg(
                                  Figure(lo), Figure(lowest), Figure(lo - lowest))
                                                     : u"%1 - %2 = %3"_s.arg(Figure(top),
                                                         Figure(hi), Figure(top - hi)));
        } else {
            const QString halfText = bNoSpan
                ? QString()
                : OwnScaleCheck::tr(" Half the span is %1, and %2 and %3 are both "
                                    "within it.")
                      .arg(Figure(halfSpan),
                          u"%1 - %2 = %3"_s.arg(Figure(lo), Figure(lowest), Figure(lo - lowest)),
                          u"%1 - %2 = %3"_s.arg(Figure(top), Figure(hi), Figure(top - hi)));
            words << start
                    + OwnScaleCheck::tr(
                        "lowest %1, the largest multiple of %2 not above %3; %4, which reaches "
                        "%5.%6")
                          .arg(Figure(lowest), Figure(interval), Figure(lo), topText, Figure(hi),
                              halfText);
            recipe.bFound = true;
            recipe.interval = interval;
            for (int i = 0; i < nBoxes; ++i) {
                const double value = Multiple(k + i, interval, decimals);
                recipe.values.append(value);
                recipe.texts.append(Figure(value));
            }
            words << OwnScaleCheck::tr("Answer: %1.").arg(recipe.texts.join(u", "_s));
            break;
        }
        if (++index == kRoundCount) {
            index = 0;
            ++power;
        }
    }
    if (!recipe.bFound && !bNoSpan)
        CentredScale(lo, hi, nBoxes, &recipe, &words);
    if (!recipe.bFound)
        words
            << OwnScaleCheck::tr("No round interval passes both rules with %1 boxes.").arg(nBoxes);
    recipe.text = words.join(u' ');
    return recipe;
}

OwnScale ScaleForMe(
    const SheetPoints &points, const QString &acrossHeading, const QString &upHeading, int nBoxes)
{
    OwnScale scale;
    if (points.Size() < 1)
        return scale;
    const auto [xLo, xHi] = std::minmax_element(points.x.begin(), points.x.end());
    const auto [yLo, yHi] = std::minmax_element(points.y.begin(), points.y.end());
    scale.across = ScaleAxis(*xLo, *xHi, nBoxes);
    scale.up = ScaleAxis(*yLo, *yHi, nBoxes);
    const auto named = [](const QString &axis, const QString &heading) {
        return heading.isEmpty() ? axis : axis + u", "_s + heading;
    };
    scale.text = named(OwnScaleCheck::tr("Vertical axis"), upHeading) + u": "_s + scale.up.text
        + u"\n\n"_s + named(OwnScaleCheck::tr("Horizontal axis"), acrossHeading) + u": "_s
        + scale.across.text;
    return scale;
}
