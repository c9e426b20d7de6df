// SPDX-License-Identifier: MIT
// The data of lesson 5's screens: the random points each screen draws, the
// residual patterns, and the tables and worked examples of its text.
#include "exercise/qualitydata.h"

#include "exercise/dataset.h"
#include "platform/random.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The context of this file's texts for translation.
struct QualityData
{
    Q_DECLARE_TR_FUNCTIONS(QualityData)
};

// Data that keep missing what their screen must show are drawn again, up to
// this many times; a scripted generator that never hits ends with its last
// draw.
constexpr int kMaxDraws = 400;

double drawUnit()
{
    return double(platform::nextRandom()) / double(platform::kRandMax);
}

// A standard normal draw (Box and Muller); u = 0 is drawn again.
double drawNormal()
{
    double u = 0.0;
    for (int i = 0; i < kMaxDraws && u == 0.0; ++i)
        u = drawUnit();
    if (u == 0.0)
        return 0.0;
    return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * std::numbers::pi * drawUnit());
}

double drawBetween(double lo, double hi)
{
    return lo + drawUnit() * (hi - lo);
}

// The spring: extension = 1 mm + 4 mm/N × load, ten loads of 1 to 10 N.
constexpr int kSpringPoints = 10;
constexpr double kSpringSlope = 4.0;
constexpr double kSpringIntercept = 1.0;
constexpr double kSpringError = 0.6;
// The rod of the pattern exercise: twelve temperatures, 4 to 92 °C.
constexpr int kRodPoints = 12;
// The trolley: ten times, 1 to 10 s.
constexpr int kTrolleyPoints = 10;
constexpr double kTrolleyError = 0.25;
// The falling ball: ten times, 0.1 to 1.0 s, g = 9.81 m/s².
constexpr int kFallPoints = 10;
constexpr double kHalfG = 9.81 / 2;
// The curves of the exercise: ten points each.
constexpr int kCurvePoints = 10;

bool inPlot(const DataSet &data, const QPointF &p)
{
    return p.x() >= data.m_plotXMin && p.x() <= data.m_plotXMax && p.y() >= data.m_plotYMin
        && p.y() <= data.m_plotYMax;
}

bool allInPlot(const DataSet &data, const QList<QPointF> &points)
{
    if (!data.m_keepInPlot)
        return true;
    for (int i = 0; i < points.size(); ++i)
        if (!inPlot(data, points[i]))
            return false;
    return true;
}

double round(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// The line of the fit from the first x of the points to the last.
QLineF fitSegment(const QList<QPointF> &points, const LinearFit &fit)
{
    double lo = points[0].x(), hi = points[0].x();
    for (int i = 1; i < points.size(); ++i) {
        lo = std::min(lo, points[i].x());
        hi = std::max(hi, points[i].x());
    }
    return QLineF(lo, fit.valueAt(lo), hi, fit.valueAt(hi));
}

// n points y = intercept + slope·x + a normal error of size sd, at x =
// first, first + step, ..., each y rounded to decimals.
void makeLinePoints(QList<QPointF> &points, int n, double first, double step, double intercept,
    double slope, double sd, int decimals)
{
    points.clear();
    for (int i = 0; i < n; ++i) {
        const double x = first + i * step;
        points.append(QPointF(x, round(intercept + slope * x + sd * drawNormal(), decimals)));
    }
}

// The residual pattern exercise's rod: a base line the pattern is added to.
void makePatternPoints(QList<QPointF> &points, ResidualPattern pattern)
{
    points.clear();
    const int outlier = 2 + int(drawUnit() * (kRodPoints - 4));
    const double outlierShift = (platform::nextRandom() <= platform::kRandMax / 2 ? -1 : 1) * 3.0;
    const double curvature = (platform::nextRandom() <= platform::kRandMax / 2 ? -1 : 1) * 0.002;
    for (int i = 0; i < kRodPoints; ++i) {
        const double x = 4.0 + 8.0 * i;
        double y = 500.0 + 0.012 * x;
        switch (pattern) {
        case ResidualPattern::Band:
            y += 0.6 * drawNormal();
            break;
        case ResidualPattern::Curve:
            y += curvature * (x - 48.0) * (x - 48.0) + 0.25 * drawNormal();
            break;
        case ResidualPattern::Trend:
            // A length that is no multiple of the temperature: the line
            // through the origin cannot follow it.
            y = 3.0 + 0.012 * x + 0.25 * drawNormal();
            break;
        case ResidualPattern::Outlier:
            y += 0.35 * drawNormal() + (i == outlier ? outlierShift : 0.0);
            break;
        }
        points.append(QPointF(x, round(y, 2)));
    }
}

// The model each pattern's residuals are taken from.
FitModel patternModel(ResidualPattern pattern)
{
    return pattern == ResidualPattern::Trend ? FitModel::ThroughOrigin : FitModel::WithIntercept;
}

std::vector<double> xs(const QList<QPointF> &points)
{
    std::vector<double> x;
    for (int i = 0; i < points.size(); ++i)
        x.push_back(points[i].x());
    return x;
}

// Fits the measured points (m_savedPoints) and makes the residual plot of
// them; false when they have no fit or a residual leaves the plot.
bool fitAndPlotResiduals(DataSet &data, FitModel model)
{
    data.m_fit = fitLine(data.m_savedPoints.points, model);
    if (!data.m_fit)
        return false;
    makeResidualPoints(data);
    return allInPlot(data, data.m_points.points);
}

void appendLine(QString &strText, const QString &line)
{
    strText += QStringLiteral("\r\n") + line;
}

// The spring's table: load, extension, the line's value, the residual.
void appendResidualTable(const DataSet &data, QString &strText)
{
    const QList<QPointF> &points = data.m_savedPoints.points;
    const std::vector<double> residuals = residualsOf(points, *data.m_fit);
    appendLine(strText, QString());
    appendLine(strText, QualityData::tr("Load (N)\tExtension (mm)\tLine (mm)\tResidual (mm)"));
    double sum = 0.0;
    for (int i = 0; i < points.size(); ++i) {
        appendLine(strText,
            QStringList { decimalText(points[i].x(), 0), decimalText(points[i].y(), 2),
                decimalText(data.m_fit->valueAt(points[i].x()), 2),
                decimalText(residuals[std::size_t(i)], 2) }
                .join(u'\t'));
        sum += residuals[std::size_t(i)];
    }
    appendLine(strText, QString());
    appendLine(strText,
        QualityData::tr("Least-squares line: extension = %1 mm + %2 mm/N × load. The residuals add "
                        "up to %3 mm: above and below the line they balance exactly.")
            .arg(decimalText(data.m_fit->m_intercept, 2), decimalText(data.m_fit->m_slope, 3),
                decimalText(sum, 2)));
}

QString pointsTable(
    const QList<QPointF> &points, const QString &header, int xDecimals, int yDecimals)
{
    QString text = header;
    for (int i = 0; i < points.size(); ++i)
        text += QStringLiteral("\r\n") + decimalText(points[i].x(), xDecimals) + u'\t'
            + decimalText(points[i].y(), yDecimals);
    return text;
}

double sumOfSquaredDeviations(const QList<QPointF> &points, double mean)
{
    double sum = 0.0;
    for (int i = 0; i < points.size(); ++i)
        sum += (points[i].x() - mean) * (points[i].x() - mean);
    return sum;
}

double slopeOf(const QLineF &line)
{
    return (line.y2() - line.y1()) / (line.x2() - line.x1());
}

// The worked example of the slope's uncertainty: the formula's numbers, the
// hand method's and the result as a report gives it.
void appendUncertaintyExample(const DataSet &data, QString &strText)
{
    const LinearFit &fit = *data.m_fit;
    appendLine(strText, QString());
    appendLine(strText,
        QualityData::tr("For these points: slope b = %1 m/s², residual standard deviation s = %2 "
                        "m/s, Σ(x - x̄)² = %3 s², so u(b) = %4 m/s².")
            .arg(decimalText(fit.m_slope, 4), decimalText(fit.m_residualSd, 4),
                decimalText(sumOfSquaredDeviations(data.m_points.points, fit.m_xMean), 1),
                decimalText(fit.m_slopeUncertainty, 4)));
    if (data.m_showSavedLine) {
        const double steep = slopeOf(data.m_savedLine);
        const double shallow = slopeOf(data.m_secondSavedLine);
        appendLine(strText,
            QualityData::tr("By hand: steepest slope %1 m/s², shallowest %2 m/s², half the "
                            "difference %3 m/s².")
                .arg(decimalText(steep, 4), decimalText(shallow, 4),
                    decimalText(std::fabs(steep - shallow) / 2, 4)));
    }
    if (const auto rounded = roundedSlope(fit.m_slope, fit.m_slopeUncertainty))
        appendLine(strText,
            QualityData::tr("Reported: acceleration = (%1 ± %2) m/s².")
                .arg(rounded->first, rounded->second));
}

// The worked example of the straightened fall: the slope through the
// origin and g, twice it.
void appendFallExample(const DataSet &data, QString &strText)
{
    const LinearFit &fit = *data.m_fit;
    appendLine(strText, QString());
    appendLine(strText, QualityData::tr("t² (s²)\tDistance (m)"));
    for (int i = 0; i < data.m_points.points.size(); ++i)
        appendLine(strText,
            decimalText(data.m_points.points[i].x(), 2) + u'\t'
                + decimalText(data.m_points.points[i].y(), 3));
    appendLine(strText, QString());
    appendLine(strText,
        QualityData::tr("Slope of the line through the origin: b = %1 m/s² (u(b) = %2 m/s²), so "
                        "g = 2b = %3 m/s².")
            .arg(decimalText(fit.m_slope, 3), decimalText(fit.m_slopeUncertainty, 3),
                decimalText(2 * fit.m_slope, 2)));
}

// The spring's points in m_savedPoints and their fit; on the graph of the
// points themselves (not of their residuals) they are kept in the plot.
void setUpSpring(DataSet &data, bool pointsPlotted)
{
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        makeLinePoints(data.m_savedPoints.points, kSpringPoints, 1.0, 1.0, kSpringIntercept,
            kSpringSlope, kSpringError, 2);
        if ((!pointsPlotted || allInPlot(data, data.m_savedPoints.points))
            && (data.m_fit = fitLine(data.m_savedPoints.points, FitModel::WithIntercept)))
            break;
    }
}

void generatePattern(DataSet &data)
{
    const auto pattern = ResidualPattern(
        std::min(int(drawUnit() * kResidualPatternCount), kResidualPatternCount - 1));
    data.m_pattern = int(pattern);
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        makePatternPoints(data.m_savedPoints.points, pattern);
        if (!fitAndPlotResiduals(data, patternModel(pattern)))
            continue;
        const std::vector<double> x = xs(data.m_points.points);
        const std::vector<double> r = residualsOf(data.m_savedPoints.points, *data.m_fit);
        if (classifyResiduals(x, r) == pattern)
            break;
    }
}

void generateTrolley(DataSet &data, bool handLines)
{
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const double slope = round(drawBetween(0.8, 1.6), 2);
        makeLinePoints(
            data.m_points.points, kTrolleyPoints, 1.0, 1.0, 0.5, slope, kTrolleyError, 2);
        if (!allInPlot(data, data.m_points.points))
            continue;
        data.m_fit = fitLine(data.m_points.points, FitModel::WithIntercept);
        if (!data.m_fit || !(data.m_fit->m_slopeUncertainty > 0.0))
            continue;
        if (!handLines)
            break;
        // The worked example says the hand method lands within a factor of
        // two of the formula: its data are drawn until it does.
        const std::optional<HandLines> hand = handMethodLines(data.m_points.points, *data.m_fit);
        if (!hand)
            continue;
        const double ratio = hand->halfDifference() / data.m_fit->m_slopeUncertainty;
        if (ratio >= 0.5 && ratio <= 2.0 && allInPlot(data, data.m_points.points)) {
            data.m_savedLine = hand->steepest;
            data.m_secondSavedLine = hand->shallowest;
            break;
        }
    }
    if (data.m_fit)
        data.m_correctLine = fitSegment(data.m_points.points, *data.m_fit);
}

void generateFall(DataSet &data)
{
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        data.m_points.points.clear();
        for (int i = 0; i < kFallPoints; ++i) {
            const double t = 0.1 * (i + 1);
            const double d = round(kHalfG * t * t + 0.02 * drawNormal(), 3);
            data.m_points.points.append(QPointF(round(t * t, 2), d));
        }
        data.m_fit = fitLine(data.m_points.points, FitModel::ThroughOrigin);
        if (data.m_fit && allInPlot(data, data.m_points.points))
            break;
    }
    if (data.m_fit)
        data.m_correctLine = QLineF(0, 0, 1, data.m_fit->valueAt(1));
}

void generateCurve(DataSet &data, CurveKind kind)
{
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        QList<QPointF> &points = data.m_points.points;
        points.clear();
        const double a = round(drawBetween(2.5, 5.5), 2);
        const double k = round(drawBetween(0.15, 0.35), 3);
        for (int i = 0; i < kCurvePoints; ++i) {
            if (kind == CurveKind::Square) {
                const double t = 0.2 * (i + 1);
                points.append(
                    QPointF(round(t, 1), round(a * t * t * (1 + 0.01 * drawNormal()), 3)));
            } else {
                const double t = i + 1.0;
                points.append(
                    QPointF(t, round(900.0 * std::exp(-k * t) * (1 + 0.015 * drawNormal()), 1)));
            }
        }
        if (allInPlot(data, data.m_points.points) && curveConstant(data.m_points.points, kind))
            break;
    }
}

} // namespace

void generateQualityData(DataSet &data, QString &text)
{
    switch (data.m_screen) {
    case kResidualsScreen:
        setUpSpring(data, true);
        data.m_points = data.m_savedPoints;
        if (data.m_fit) {
            data.m_correctLine = fitSegment(data.m_points.points, *data.m_fit);
            appendResidualTable(data, text);
        }
        break;
    case kResidualPlotScreen:
        for (int draw = 0; draw < kMaxDraws; ++draw) {
            setUpSpring(data, false);
            if (data.m_fit && fitAndPlotResiduals(data, FitModel::WithIntercept)
                && classifyResiduals(xs(data.m_points.points),
                       residualsOf(data.m_savedPoints.points, *data.m_fit))
                    == ResidualPattern::Band)
                break;
        }
        break;
    case kPatternScreen:
        generatePattern(data);
        break;
    case kUncertaintyScreen:
    case kSlopeScreen:
        generateTrolley(data, data.m_screen == kUncertaintyScreen);
        if (data.m_screen == kUncertaintyScreen && data.m_fit)
            appendUncertaintyExample(data, text);
        if (data.m_screen == kSlopeScreen && data.m_fit) {
            appendLine(text, QString());
            text += pointsTable(
                data.m_points.points, QualityData::tr("\r\nTime (s)\tSpeed (m/s)"), 0, 2);
            appendLine(text, QString());
            appendLine(text,
                QualityData::tr("The yellow least-squares line runs from (%1 s, %2 m/s) to "
                                "(%3 s, %4 m/s). The residual standard deviation is %5 m/s.")
                    .arg(decimalText(data.m_correctLine.x1(), 0),
                        decimalText(data.m_correctLine.y1(), 3),
                        decimalText(data.m_correctLine.x2(), 0),
                        decimalText(data.m_correctLine.y2(), 3),
                        decimalText(data.m_fit->m_residualSd, 3)));
        }
        break;
    case kStraightScreen:
        generateFall(data);
        if (data.m_fit)
            appendFallExample(data, text);
        break;
    case kStraighteningScreen:
        generateCurve(data, CurveKind(std::max(0, data.m_pattern)));
        appendLine(text, QString());
        text += data.m_pattern == int(CurveKind::Decay)
            ? pointsTable(data.m_points.points,
                QualityData::tr("\r\nTime (min)\tCount rate (counts/s)"), 0, 1)
            : pointsTable(
                data.m_points.points, QualityData::tr("\r\nTime (s)\tDistance (m)"), 1, 3);
        break;
    default:
        break;
    }
}
