// SPDX-License-Identifier: MIT
// What lesson 5 works out from points: the pattern of residuals, the
// residual plot, the hand method's lines, a straightened curve's constant,
// and the slope rounded as a report gives it.
#include "exercise/qualitydata.h"

#include "exercise/dataset.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// The pattern thresholds of classifyResiduals.
constexpr double kOutlierFactor = 3.5;
// Both limits apply to squared correlations, so 0.7 means a correlation of about 0.84 either way.
// Values from 0.3 to 0.7 count as neither a shape nor its absence, and classifyResiduals then
// gives no answer.
constexpr double kClearShape = 0.7;
constexpr double kNoShape = 0.3;
constexpr int kMinPatternPoints = 5;

// Sums about the mean of x for the shape correlations.
double squaredCorrelation(std::span<const double> a, std::span<const double> r)
{
    double sa = 0.0, sr = 0.0, sar = 0.0;
    double ma = 0.0;
    for (double v : a)
        ma += v;
    ma /= double(a.size());
    double mr = 0.0;
    for (double v : r)
        mr += v;
    mr /= double(r.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        sa += (a[i] - ma) * (a[i] - ma);
        sr += (r[i] - mr) * (r[i] - mr);
        sar += (a[i] - ma) * (r[i] - mr);
    }
    // With no spread in either list the quotient would be 0/0. Returning 0 reads as no shape, so
    // residuals that are all exactly zero are classed as a Band.
    if (!(sa > 0.0) || !(sr > 0.0))
        return 0.0;
    return sar * sar / (sa * sr);
}

} // namespace

// The strict comparison keeps the first of equal sizes. Empty input also returns 0, which is then
// no valid index, so the caller has to rule that out.
std::size_t farthestResidual(std::span<const double> residuals)
{
    std::size_t far = 0;
    for (std::size_t i = 1; i < residuals.size(); ++i)
        if (std::fabs(residuals[i]) > std::fabs(residuals[far]))
            far = i;
    return far;
}

// Scores the residuals for one stray point, a bend and a slope, and names a pattern only when the
// scores agree on one. Too few points, unequal lengths, values that are not finite and mixed signs
// give nullopt; generatePattern redraws its data until the answer matches the pattern it wants.
std::optional<ResidualPattern> classifyResiduals(
    std::span<const double> x, std::span<const double> residuals)
{
    const std::size_t n = residuals.size();
    if (n < std::size_t(kMinPatternPoints) || x.size() != n)
        return std::nullopt;
    for (std::size_t i = 0; i < n; ++i)
        if (!std::isfinite(x[i]) || !std::isfinite(residuals[i]))
            return std::nullopt;

    // The largest residual against the root mean square of the others.
    const std::size_t far = farthestResidual(residuals);
    // The farthest residual is left out because it would raise the very yardstick it is measured
    // by. If the others have a root mean square of 0.35, it must exceed 3.5 × 0.35 = 1.225 to be
    // an outlier.
    double others = 0.0;
    for (std::size_t i = 0; i < n; ++i)
        if (i != far)
            others += residuals[i] * residuals[i];
    const double rmsOthers = std::sqrt(others / double(n - 1));
    const bool outlier = std::fabs(residuals[far]) > kOutlierFactor * rmsOthers;

    double mx = 0.0;
    for (double v : x)
        mx += v;
    mx /= double(n);
    std::vector<double> squares;
    for (double v : x)
        squares.push_back((v - mx) * (v - mx));
    // A bend shows as residuals that follow the squared distance from the mean x, high at both
    // ends and low in the middle or the reverse. A trend follows x itself.
    const double curve = squaredCorrelation(squares, residuals);
    const double trend = squaredCorrelation(x, residuals);

    if (outlier && curve < kNoShape && trend < kNoShape)
        return ResidualPattern::Outlier;
    // An outlier together with some shape is ambiguous, since one stray point near an end can
    // itself look like a trend or a bend. Returning here keeps the later tests to data without an
    // outlier.
    if (outlier)
        return std::nullopt;
    if (curve > kClearShape && trend < kNoShape)
        return ResidualPattern::Curve;
    if (trend > kClearShape && curve < kNoShape)
        return ResidualPattern::Trend;
    if (curve < kNoShape && trend < kNoShape)
        return ResidualPattern::Band;
    return std::nullopt;
}

// Reads m_savedPoints and m_fit and overwrites m_points, so the fit must be made from the saved
// points first, as fitAndPlotResiduals does. Without a fit the points stay at (0, 0).
void makeResidualPoints(DataSet &data)
{
    const QList<QPointF> &measured = data.m_savedPoints.points;
    // As many points as were measured, even when there is no fit to take
    // their residuals from.
    data.m_points.points = QList<QPointF>(measured.size());
    if (!data.m_fit)
        return;
    const std::vector<double> residuals = residualsOf(measured, *data.m_fit);
    for (int i = 0; i < measured.size(); ++i)
        data.m_points.points[i] = QPointF(measured[i].x(), residuals[std::size_t(i)]);
}

// For lines from handMethodLines this equals (left bar + right bar) / (distance between the mean
// points): bars of 0.1 and 0.1 with means 5 apart give 0.04. Neither line may be vertical.
double HandLines::halfDifference() const
{
    const auto slope
        = [](const QLineF &line) { return (line.y2() - line.y1()) / (line.x2() - line.x1()); };
    return std::fabs(slope(steepest) - slope(shallowest)) / 2;
}

// Finds the mean point of the lower and the upper half in x, gives each an error bar from its
// scatter about the fit, and joins opposite ends of the two bars. The points are sorted in a copy,
// so the caller's order stays.
std::optional<HandLines> handMethodLines(const QList<QPointF> &points, const LinearFit &fit)
{
    const int n = points.size();
    if (n < 4)
        return std::nullopt;
    std::vector<QPointF> sorted(points.begin(), points.end());
    std::sort(sorted.begin(), sorted.end(),
        [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
    // Rounds down, so an odd count leaves the middle point out of both halves: of 9 points, 0 to 3
    // go left and 5 to 8 right.
    const int half = n / 2;
    // The mean point of a half, and its residuals' standard deviation over
    // the square root of its count.
    struct Half
    {
        double x = 0, y = 0, bar = 0;
    };
    const auto halfOf = [&](int from, int to) {
        Half h;
        const int count = to - from;
        for (int i = from; i < to; ++i) {
            h.x += sorted[std::size_t(i)].x();
            h.y += sorted[std::size_t(i)].y();
        }
        h.x /= count;
        h.y /= count;
        double ss = 0.0;
        for (int i = from; i < to; ++i) {
            const double e = sorted[std::size_t(i)].y() - fit.valueAt(sorted[std::size_t(i)].x());
            ss += e * e;
        }
        h.bar = std::sqrt(ss / std::max(1, count - 1)) / std::sqrt(double(count));
        return h;
    };
    const Half left = halfOf(0, half);
    const Half right = halfOf(n - half, n);
    // Equal mean positions would make the slopes divide by zero. Passing this test also means that
    // the first and last x differ, so the returned lines are not vertical.
    if (!(right.x > left.x))
        return std::nullopt;
    const double x1 = sorted.front().x();
    const double x2 = sorted.back().x();
    // Extends the line through the two given heights at the mean points to the full range of x,
    // which leaves its slope unchanged.
    const auto through = [&](double yLeft, double yRight) {
        const double b = (yRight - yLeft) / (right.x - left.x);
        return QLineF(x1, yLeft + b * (x1 - left.x), x2, yLeft + b * (x2 - left.x));
    };
    HandLines lines;
    lines.steepest = through(left.y - left.bar, right.y + right.bar);
    lines.shallowest = through(left.y + left.bar, right.y - right.bar);
    return lines;
}

// Straightens the curve and reads the constant off the slope. For y = a·x², y against x² has slope
// a; for y = A·exp(-k·x), ln y against x has slope -k, hence the minus sign at the end.
std::optional<double> curveConstant(const QList<QPointF> &points, CurveKind kind)
{
    std::vector<QPointF> straight;
    for (int i = 0; i < points.size(); ++i) {
        const QPointF &p = points[i];
        if (kind == CurveKind::Square) {
            straight.emplace_back(p.x() * p.x(), p.y());
        } else {
            // A logarithm needs a positive value, so one point at or below zero gives up the whole
            // result instead of being dropped; generateCurve then draws new data.
            if (!(p.y() > 0.0))
                return std::nullopt;
            straight.emplace_back(p.x(), std::log(p.y()));
        }
    }
    const std::optional<LinearFit> fit = fitLine(
        straight, kind == CurveKind::Square ? FitModel::ThroughOrigin : FitModel::WithIntercept);
    if (!fit)
        return std::nullopt;
    return kind == CurveKind::Square ? fit->m_slope : -fit->m_slope;
}

// The uncertainty sets the last place kept, two digits when its first digit is 1 or 2 and one
// otherwise, and the slope is rounded to the same place. So 1.2345 with 0.0234 gives "1.235" or
// "1.234" as the decimals fall, with "0.023", and 0.047 becomes "0.05".
std::optional<std::pair<QString, QString>> roundedSlope(double slope, double uncertainty)
{
    if (!(uncertainty > 0.0) || !std::isfinite(uncertainty) || !std::isfinite(slope))
        return std::nullopt;
    // The first digit and the power of ten as the decimals write them: in
    // binary, 0.3 / 0.1 is 2.9999999999999996, whose first digit is no 3.
    char buffer[32];
    const auto written = std::to_chars(
        buffer, buffer + sizeof buffer, uncertainty, std::chars_format::scientific, 14);
    const char *e = std::find(buffer, written.ptr, 'e');
    int exponent = 0;
    // std::from_chars takes a minus sign but no plus, so a plus after the e is skipped.
    std::from_chars(e + (e[1] == '+' ? 2 : 1), written.ptr, exponent);
    const int firstDigit = buffer[0] - '0';
    const int place = firstDigit <= 2 ? exponent - 1 : exponent;
    const int decimals = -place;
    if (decimals >= 0)
        return std::pair { decimalText(slope, decimals), decimalText(uncertainty, decimals) };
    // Places left of the decimal point need rounding by hand, as decimalText only shortens the
    // decimals. For 12345 with 340 the unit is 100, giving "12300" and "300".
    const double unit = std::pow(10.0, -decimals);
    return std::pair { decimalText(std::round(slope / unit) * unit, 0),
        decimalText(std::round(uncertainty / unit) * unit, 0) };
}

// The sign is judged on the finished text, since only rounding shows whether any digit is left:
// -0.004 to two decimals becomes "0.00", while -0.006 stays "-0.01".
QString decimalText(double value, int decimals)
{
    QString text = QString::number(value, 'f', std::max(0, decimals));
    // "-0.00" is zero.
    bool zero = true;
    for (QChar c : text)
        if (c.isDigit() && c != u'0')
            zero = false;
    if (zero && text.startsWith(u'-'))
        text.remove(0, 1);
    return text;
}
