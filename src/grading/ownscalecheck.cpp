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
    int badIndex = -1;
    QString badText;
};

BoxRead readBoxes(const QStringList &texts)
{
    BoxRead read;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        qsizetype end = 0;
        bool overflow = false;
        const double value = platform::strToD(texts[i], &end, &overflow);
        if (end != texts[i].size() || overflow) {
            read.badIndex = int(i);
            read.badText = texts[i];
            return read;
        }
        read.values.append(value);
    }
    return read;
}

// evenlySpaced with the intervals brought to between 1 and 10 units, where
// its tolerance was made for.
bool evenAtTheirScale(const QList<double> &values)
{
    double largest = 0.0;
    for (qsizetype i = 0; i + 1 < values.size(); ++i)
        largest = std::max(largest, std::fabs(values[i + 1] - values[i]));
    if (!(largest > 0.0) || !std::isfinite(largest))
        return evenlySpaced(values);
    const int power = int(std::floor(std::log10(largest)));
    const double scale = powerOfTen(power);
    QList<double> scaled;
    for (double v : values)
        scaled.append(power < 0 ? v * powerOfTen(-power) : v / scale);
    return evenlySpaced(scaled);
}

// The lesson's message for uneven values, the intervals written as typed
// rather than to one decimal.
QString unevenMessage(ResultCode code, const QList<double> &values)
{
    QString intervals;
    for (qsizetype i = 0; i + 1 < values.size(); ++i)
        intervals += u'\t' + typedNumber(values[i + 1]) + u" - "_s + typedNumber(values[i])
            + u" = "_s + typedNumber(values[i + 1] - values[i]) + u'\n';
    return unevenFeedbackText(code, intervals);
}

// The interval of a try: kRoundTenths[index] tenths of 10^power.
double intervalOf(int power, int index)
{
    const double tenths = kRoundTenths[index];
    const int p = power - 1;
    return p < 0 ? tenths / powerOfTen(-p) : tenths * powerOfTen(p);
}

// The decimals an interval's multiples are written with.
int decimalsOf(int power, int index)
{
    const int last = kRoundTenths[index] % 10 == 0 ? power : power - 1;
    return std::max(0, -last);
}

// A multiple of the interval, rounded to the interval's decimals so that
// 3 × 0.1 is 0.3.
double multiple(double k, double interval, int decimals)
{
    const double value = k * interval;
    if (decimals == 0)
        return std::round(value);
    const double scale = powerOfTen(decimals);
    return std::round(value * scale) / scale;
}

// A value as the texts name it and the boxes take it: as typed in plain
// decimals where nine decimals serve, with an exponent to nine figures
// beyond ("2.5e-12", "3e+15").
QString figure(double value)
{
    const double magnitude = std::fabs(value);
    if (value == 0.0 || (magnitude >= kPlainFrom && magnitude < kPlainTo))
        return typedNumber(value);
    char buffer[64];
    const auto written = std::to_chars(
        buffer, buffer + sizeof buffer, value, std::chars_format::general, kFigures);
    return QString::fromLatin1(buffer, written.ptr - buffer);
}

// Where no multiple of a round interval passes both rules, as for data far
// from zero in a narrow band: the smallest round interval whose boxes reach
// over the span, the boxes centred on the data with the lowest on a round
// fraction of the interval.
void centredScale(double lo, double hi, int boxes, AxisRecipe *recipe, QStringList *words)
{
    const int intervals = boxes - 1;
    const double span = hi - lo;
    const double halfSpan = 0.5 * span;
    // Fractions of the interval the lowest box may sit on, coarsest first.
    constexpr int kFractions[] = { 1, 2, 5, 10, 20, 50, 100 };
    int power = int(std::floor(std::log10(span / intervals)));
    int index = 0;
    while (intervalOf(power, index) * intervals < span) {
        if (++index == kRoundCount) {
            index = 0;
            ++power;
        }
    }
    for (int tries = 0; tries < kMaxTries; ++tries) {
        const double interval = intervalOf(power, index);
        const double slack = interval * intervals - span;
        for (int fraction : kFractions) {
            const double grid = interval / fraction;
            const int decimals = decimalsOf(power, index)
                + (fraction == 1         ? 0
                        : fraction <= 10 ? 1
                                         : 2);
            double k = std::floor((lo - 0.5 * slack) / grid);
            if (multiple(k + 1, grid, decimals) <= lo - 0.5 * slack)
                k += 1;
            const double lowest = multiple(k, grid, decimals);
            const double top = multiple(1, lowest + intervals * interval, decimals);
            if (lowest > lo || top < hi || lo - lowest > halfSpan || top - hi > halfSpan)
                continue;
            *words << OwnScaleCheck::tr(
                "The recipe's rules leave no interval for %1 boxes. Centred on the "
                "values instead, with the interval %2: lowest %3, a multiple of "
                "%4; top %3 + %5 × %2 = %6, which reaches %7. Half the span is %8, and "
                "%9 and %10 are both within it.")
                          .arg(QString::number(boxes), figure(interval), figure(lowest),
                              figure(grid), QString::number(intervals), figure(top), figure(hi),
                              figure(halfSpan),
                              u"%1 - %2 = %3"_s.arg(
                                  figure(lo), figure(lowest), figure(lo - lowest)),
                              u"%1 - %2 = %3"_s.arg(figure(top), figure(hi), figure(top - hi)));
            recipe->found = true;
            recipe->interval = interval;
            for (int i = 0; i < boxes; ++i) {
                const double value = multiple(1, lowest + i * interval, decimals);
                recipe->values.append(value);
                recipe->texts.append(figure(value));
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

bool roundInterval(double interval)
{
    if (!(interval > 0.0) || !std::isfinite(interval))
        return false;
    const int power = int(std::floor(std::log10(interval)));
    for (int p = power - 1; p <= power + 1; ++p)
        for (int i = 0; i < kRoundCount; ++i) {
            const double round = intervalOf(p, i);
            if (std::fabs(interval - round) <= kRoundTolerance * round)
                return true;
        }
    return false;
}

OwnScaleVerdict checkOwnScale(
    const QStringList &vertical, const QStringList &horizontal, const SheetPoints &points)
{
    OwnScaleVerdict verdict;
    if (vertical.isEmpty() || horizontal.isEmpty() || points.size() < 1)
        return verdict;
    const auto fault = [&verdict](ResultCode code, const QString &message) {
        verdict.result = code;
        verdict.message = message;
        return verdict;
    };

    const BoxRead v = readBoxes(vertical);
    if (v.badIndex >= 0)
        return fault(ResultCode::YNotNumber,
            feedbackText(0, {}, ResultCode::YNotNumber, v.badIndex, v.badText));
    const BoxRead h = readBoxes(horizontal);
    if (h.badIndex >= 0)
        return fault(ResultCode::XNotNumber,
            feedbackText(0, {}, ResultCode::XNotNumber, h.badIndex, h.badText));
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
            return power < 0 ? v * powerOfTen(-power) : v / powerOfTen(power);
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
            return fault(ResultCode::YReversed, feedbackText(0, {}, ResultCode::YReversed, 0));
        return fault(
            ResultCode::YRangeMissesData, rangeFeedbackText(ResultCode::YRangeMissesData, yRange));
    }
    if (*xLo < H.front() || *xHi > H.back() || H.back() <= H.front()) {
        if (H.back() <= H.front())
            return fault(ResultCode::XReversed, feedbackText(0, {}, ResultCode::XReversed, 0));
        return fault(
            ResultCode::XRangeMissesData, rangeFeedbackText(ResultCode::XRangeMissesData, xRange));
    }
    if (!evenAtTheirScale(V))
        return fault(ResultCode::YUneven, unevenMessage(ResultCode::YUneven, V));
    if (!evenAtTheirScale(H))
        return fault(ResultCode::XUneven, unevenMessage(ResultCode::XUneven, H));
    // Data of no span on an axis leave the half-span rule nothing to measure.
    if (*yHi > *yLo && beyondExtent(V, *yLo, *yHi))
        return fault(
            ResultCode::YRangeTooLarge, rangeFeedbackText(ResultCode::YRangeTooLarge, yRange));
    if (*xHi > *xLo && beyondExtent(H, *xLo, *xHi))
        return fault(
            ResultCode::XRangeTooLarge, rangeFeedbackText(ResultCode::XRangeTooLarge, xRange));

    verdict.result = ResultCode::Correct;
    verdict.xMin = H.front();
    verdict.xMax = H.back();
    verdict.yMin = V.front();
    verdict.yMax = V.back();
    const auto axisText = [](const QString &axis, const QList<double> &values) {
        const double interval = values.size() > 1 ? values[1] - values[0] : 0.0;
        QString text
            = OwnScaleCheck::tr("the %1 axis runs from %2 to %3 in steps of %4")
                  .arg(axis, figure(values.front()), figure(values.back()), figure(interval));
        return text;
    };
    const QString verticalName = OwnScaleCheck::tr("vertical");
    const QString horizontalName = OwnScaleCheck::tr("horizontal");
    verdict.message
        = OwnScaleCheck::tr("Correct! Your scale includes every point, leaves little to "
                            "spare and steps evenly: %1, and %2.")
              .arg(axisText(verticalName, V), axisText(horizontalName, H));
    QStringList awkward;
    if (V.size() > 1 && !roundInterval(V[1] - V[0]))
        awkward << verticalName;
    if (H.size() > 1 && !roundInterval(H[1] - H[0]))
        awkward << horizontalName;
    if (!awkward.isEmpty())
        verdict.message += OwnScaleCheck::tr(
            "\n\nThe interval of the %1 axis is not a round one (1, 2, 2.5, 3 or "
            "5 times a power of ten), which makes readings awkward.")
                               .arg(awkward.join(OwnScaleCheck::tr(" and the ")));
    return verdict;
}

AxisRecipe scaleAxis(double lo, double hi, int boxes)
{
    AxisRecipe recipe;
    if (!std::isfinite(lo) || !std::isfinite(hi) || boxes < 2)
        return recipe;
    if (hi < lo)
        std::swap(lo, hi);
    const int intervals = boxes - 1;
    QStringList words;
    double span = hi - lo;
    if (!std::isfinite(span))
        return recipe;
    words << OwnScaleCheck::tr("Values from %1 to %2, a span of %3.")
                 .arg(figure(lo), figure(hi), figure(span));
    // No span: the value's own size stands for it, and the half-span rule
    // has nothing to measure.
    const bool noSpan = !(span > 0.0);
    if (noSpan) {
        span = lo != 0.0 ? std::fabs(lo) : 1.0;
        words << OwnScaleCheck::tr(
            "With no span to fit, the recipe takes %1 for it, and the half-span rule has "
            "nothing to measure.")
                     .arg(figure(span));
    }
    const double part = span / intervals;
    // The largest round interval below that part begins.
    int power = int(std::floor(std::log10(part)));
    int index = kRoundCount - 1;
    while (intervalOf(power, index) >= part) {
        if (--index < 0) {
            index = kRoundCount - 1;
            --power;
        }
    }
    words << OwnScaleCheck::tr("A %1 of the span is %2, so begin with %3:")
                 .arg(intervals == 4 ? OwnScaleCheck::tr("quarter") : u"1/%1"_s.arg(intervals),
                     figure(part), figure(intervalOf(power, index)));
    const double halfSpan = 0.5 * span;
    // The boxes span the intervals, which leave their excess over the data's
    // span to spare at the two ends: above 2 × span / intervals, more than
    // half the span on one end at least.
    const double largest = 2.0 * span / intervals;
    for (int tries = 0; tries < kMaxTries; ++tries) {
        const double interval = intervalOf(power, index);
        const int decimals = decimalsOf(power, index);
        if (!noSpan && interval > largest) {
            words << OwnScaleCheck::tr(
                "A larger interval than %1 leaves more than half the span to spare at one "
                "end at least.")
                         .arg(figure(largest));
            break;
        }
        double k = std::floor(lo / interval);
        // The quotient of a multiple can fall a hair short of it.
        if (multiple(k + 1, interval, decimals) <= lo)
            k += 1;
        // Rounded to the interval's decimals, a multiple may come out a hair
        // above a value it is not above.
        if (multiple(k, interval, decimals) > lo)
            k -= 1;
        const double lowest = multiple(k, interval, decimals);
        const double top = multiple(k + intervals, interval, decimals);
        const QString start
            = tries == 0 ? QString() : OwnScaleCheck::tr("Interval %1: ").arg(figure(interval));
        const QString topText
            = OwnScaleCheck::tr("top %1 + %2 × %3 = %4")
                  .arg(figure(lowest), QString::number(intervals), figure(interval), figure(top));
        if (top < hi) {
            words << start
                    + OwnScaleCheck::tr("lowest %1, %2, below %3, too small.")
                          .arg(figure(lowest), topText, figure(hi));
        } else if (!noSpan && (lo - lowest > halfSpan || top - hi > halfSpan)) {
            words << start
                    + OwnScaleCheck::tr(
                        "lowest %1, %2, which reaches %3; but half the span is %4, and %5 lies "
                        "beyond it: try the next.")
                          .arg(figure(lowest), topText, figure(hi), figure(halfSpan),
                              lo - lowest > halfSpan ? u"%1 - %2 = %3"_s.arg(
                                  figure(lo), figure(lowest), figure(lo - lowest))
                                                     : u"%1 - %2 = %3"_s.arg(figure(top),
                                                         figure(hi), figure(top - hi)));
        } else {
            const QString halfText = noSpan
                ? QString()
                : OwnScaleCheck::tr(" Half the span is %1, and %2 and %3 are both "
                                    "within it.")
                      .arg(figure(halfSpan),
                          u"%1 - %2 = %3"_s.arg(figure(lo), figure(lowest), figure(lo - lowest)),
                          u"%1 - %2 = %3"_s.arg(figure(top), figure(hi), figure(top - hi)));
            words << start
                    + OwnScaleCheck::tr(
                        "lowest %1, the largest multiple of %2 not above %3; %4, which reaches "
                        "%5.%6")
                          .arg(figure(lowest), figure(interval), figure(lo), topText, figure(hi),
                              halfText);
            recipe.found = true;
            recipe.interval = interval;
            for (int i = 0; i < boxes; ++i) {
                const double value = multiple(k + i, interval, decimals);
                recipe.values.append(value);
                recipe.texts.append(figure(value));
            }
            words << OwnScaleCheck::tr("Answer: %1.").arg(recipe.texts.join(u", "_s));
            break;
        }
        if (++index == kRoundCount) {
            index = 0;
            ++power;
        }
    }
    if (!recipe.found && !noSpan)
        centredScale(lo, hi, boxes, &recipe, &words);
    if (!recipe.found)
        words << OwnScaleCheck::tr("No round interval passes both rules with %1 boxes.").arg(boxes);
    recipe.text = words.join(u' ');
    return recipe;
}

OwnScale scaleForMe(
    const SheetPoints &points, const QString &acrossHeading, const QString &upHeading, int boxes)
{
    OwnScale scale;
    if (points.size() < 1)
        return scale;
    const auto [xLo, xHi] = std::minmax_element(points.x.begin(), points.x.end());
    const auto [yLo, yHi] = std::minmax_element(points.y.begin(), points.y.end());
    scale.across = scaleAxis(*xLo, *xHi, boxes);
    scale.up = scaleAxis(*yLo, *yHi, boxes);
    const auto named = [](const QString &axis, const QString &heading) {
        return heading.isEmpty() ? axis : axis + u", "_s + heading;
    };
    scale.text = named(OwnScaleCheck::tr("Vertical axis"), upHeading) + u": "_s + scale.up.text
        + u"\n\n"_s + named(OwnScaleCheck::tr("Horizontal axis"), acrossHeading) + u": "_s
        + scale.across.text;
    return scale;
}
