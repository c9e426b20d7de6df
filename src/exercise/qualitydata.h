// SPDX-License-Identifier: MIT
#pragma once

#include "exercise/linearfit.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class DataSet;
class GraphAxes;
class QString;

// The data of the lesson on how good a fitted line is (screens 45 to 53):
// the residual plots, the slope with its uncertainty, and curves made
// straight.

// The screens of that lesson that draw something of their own.
constexpr int kResidualsScreen = 46; // points, their least-squares line, a residual table
constexpr int kResidualPlotScreen = 47; // a residual plot of a random band
constexpr int kPatternScreen = 48; // the exercise: which pattern a residual plot shows
constexpr int kUncertaintyScreen = 49; // the slope's uncertainty, by formula and by hand
constexpr int kSlopeScreen = 50; // the exercise: the slope and its uncertainty, typed
constexpr int kStraightScreen = 51; // a curve plotted so that it is straight
constexpr int kStraighteningScreen = 52; // the exercise: what to plot, and the constant
constexpr int kQualityIntroScreen = 45;
constexpr int kQualityEndScreen = 53;

// What a residual plot shows. The order is that of the pattern dialog.
enum class ResidualPattern {
    Band, // a random band about zero: the line suits the data
    Curve, // a curve: a straight line is the wrong model
    Trend, // a steady trend: a line through the origin where the data have an intercept
    Outlier, // one point far from the band of the others
};
constexpr int kResidualPatternCount = 4;

// The curves of the straightening exercise.
enum class CurveKind {
    Square, // y = a·x²: y against x² is straight, slope a
    Decay, // y = y0·e^(-k·x): ln y against x is straight, slope -k
};

// What the student may plot to straighten a curve, in the dialog's order.
enum class Straightening {
    XSquared, // y against x²
    SquareRootX, // y against √x
    LogY, // ln y against x
    ReciprocalX, // y against 1/x
};
constexpr int kStraighteningCount = 4;

// The units the constant of a straightened curve may carry, in the dialog's
// order.
enum class ConstantUnit {
    MetresPerSecondSquared, // m/s²
    MetresPerSecond, // m/s
    PerMinute, // 1/min
    Minutes, // min
};
constexpr int kConstantUnitCount = 4;

// The pattern the residuals (in the order of their x values) show, judged as
// the exercise judges it: a lone point more than three and a half times the
// others' root mean square from zero is an outlier; residuals that follow
// (x - x̄)² with a squared correlation above 0.7 are a curve, those that
// follow x itself a trend; with none of these and both correlations under
// 0.3, a random band. Empty when the residuals show nothing clearly (or
// there are fewer than five).
std::optional<ResidualPattern> classifyResiduals(
    std::span<const double> x, std::span<const double> residuals);

// The index of the residual farthest from zero (the first of equals); 0 when
// there are none.
std::size_t farthestResidual(std::span<const double> residuals);

// The residual plot of the points: m_points become the residuals of
// data.m_savedPoints from data.m_fit (which must be set), at the same x.
void makeResidualPoints(DataSet &data);

// The hand method's steepest and shallowest lines: through the mean point of
// the left half and of the right half of the points (by x), each moved down
// or up by the standard deviation of its half's residuals divided by the
// square root of its count; from the first x to the last. Empty with fewer
// than four points or without a fit.
struct HandLines
{
    QLineF steepest;
    QLineF shallowest;
    // Half the difference of their slopes: the quick estimate of the slope's
    // uncertainty.
    double halfDifference() const;
};
std::optional<HandLines> handMethodLines(const QList<QPointF> &points, const LinearFit &fit);

// The constant the straightening exercise asks for, from the curve's points
// in data.m_points: a of y = a·x² (the slope of y against x², through the
// origin) or k of a decay (minus the slope of ln y against x). Empty when the
// points give no fit.
std::optional<double> curveConstant(const QList<QPointF> &points, CurveKind kind);

// The lesson's part of the graph settings, set-up and data generation:
// called for every screen, they act on the lesson's screens only. The
// settings of each screen are a table (qualityscreens.h).
void configureQualityGraph(GraphAxes &axes, const DataSet &data);
void setUpQualityExercise(GraphAxes &axes, DataSet &data);
void generateQualityData(DataSet &data, QString &text);

// The slope and uncertainty rounded as a report gives them: the uncertainty
// to two significant figures when its first is 1 or 2, else one, the slope
// to the same place. Empty for an uncertainty that is not positive and
// finite.
std::optional<std::pair<QString, QString>> roundedSlope(double slope, double uncertainty);

// A number as the lesson's texts write it: with decimals decimals, a minus
// sign for negatives, never "-0".
QString decimalText(double value, int decimals);
