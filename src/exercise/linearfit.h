// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>
#include <optional>
#include <span>
#include <vector>

// Whether a straight-line fit has an intercept (y = a + b·x) or passes
// through the origin (y = b·x).
enum class FitModel {
    WithIntercept,
    ThroughOrigin,
};

// A least-squares straight line with its standard uncertainties: what a lab
// report quotes about a fit. Computed about the means of the points, so that
// the result does not suffer when every x carries a large common offset.
struct LinearFit
{
    FitModel m_model = FitModel::WithIntercept;
    int m_points = 0;
    double m_slope = 0.0;
    double m_intercept = 0.0; // 0 through the origin
    // The standard uncertainties of the slope and the intercept (0 for the
    // intercept through the origin), and the residual standard deviation
    // sqrt(Σe² / (n - parameters)). All three are NaN when no degree of
    // freedom is left (two points with an intercept, one through the origin).
    double m_slopeUncertainty = 0.0;
    double m_interceptUncertainty = 0.0;
    double m_residualSd = 0.0;
    // The coefficient of determination: 1 - Σe² / Σ(y - ȳ)² with an
    // intercept, 1 - Σe² / Σy² through the origin; 1 when the points show no
    // spread in y at all (and so lie on the line).
    double m_rSquared = 0.0;
    double m_xMean = 0.0;
    double m_yMean = 0.0;

    // The fitted line's value at x (taken about the mean point, where the
    // line is best known).
    double valueAt(double x) const;
    // The number of parameters fitted: 2 with an intercept, 1 without.
    int parameters() const { return m_model == FitModel::WithIntercept ? 2 : 1; }
};

// Fits a straight line to the points, leaving out the one at index nLeftOut
// (-1 for none). Refused (empty) with fewer than two points, with a point
// that is not finite, with all x equal (with an intercept) or all x zero
// (through the origin).
std::optional<LinearFit> fitLine(
    std::span<const QPointF> points, FitModel model = FitModel::WithIntercept, int nLeftOut = -1);

// The residuals y - fit(x) of the points, in their order.
std::vector<double> residualsOf(std::span<const QPointF> points, const LinearFit &fit);
