// SPDX-License-Identifier: MIT
#include "exercise/linearfit.h"

#include <cmath>
#include <limits>

namespace {

// The mean of the chosen values, with one correction pass: the first mean's
// rounding error comes back as the mean of the deviations from it.
template <typename Value>
double mean(std::span<const QPointF> points, int nLeftOut, Value value, int n)
{
    // The caller passes n as the number of points that remain once nLeftOut is skipped, and it
    // must not be 0, as both passes divide by it.
    double sum = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (int(i) != nLeftOut)
            sum += value(points[i]);
    const double first = sum / n;
    double correction = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (int(i) != nLeftOut)
            correction += value(points[i]) - first;
    return first + correction / n;
}

} // namespace

double LinearFit::valueAt(double x) const
{
    if (m_model == FitModel::ThroughOrigin)
        return m_slope * x;
    return m_yMean + m_slope * (x - m_xMean);
}

std::optional<LinearFit> fitLine(std::span<const QPointF> points, FitModel model, int leftOut)
{
    int n = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (int(i) == leftOut)
            continue;
        // The left-out point is skipped before this test, so a NaN or infinity in it does not
        // refuse the fit.
        if (!std::isfinite(points[i].x()) || !std::isfinite(points[i].y()))
            return std::nullopt;
        ++n;
    }
    if (n < 2)
        return std::nullopt;

    LinearFit fit;
    fit.m_model = model;
    fit.m_points = n;
    fit.m_xMean = mean(
        points, leftOut, [](const QPointF &p) { return p.x(); }, n);
    fit.m_yMean = mean(
        points, leftOut, [](const QPointF &p) { return p.y(); }, n);

    // With an intercept the sums are taken about the means; through the
    // origin about zero, where the line is pinned.
    const bool intercept = model == FitModel::WithIntercept;
    // For (0,0), (1,0), (2,3) with an intercept, the means are 1 and 1, so sxx = 2, sxy = 3 and
    // syy = 6.
    const double x0 = intercept ? fit.m_xMean : 0.0;
    const double y0 = intercept ? fit.m_yMean : 0.0;
    double sxx = 0.0, sxy = 0.0, syy = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (int(i) == leftOut)
            continue;
        const double dx = points[i].x() - x0;
        const double dy = points[i].y() - y0;
        sxx += dx * dx;
        sxy += dx * dy;
        syy += dy * dy;
    }
    // Written as !(sxx > 0.0) so that a NaN is refused as well as zero. Finite points can still
    // overflow once squared, hence the checks on the sums.
    if (!(sxx > 0.0) || !std::isfinite(sxx) || !std::isfinite(sxy) || !std::isfinite(syy))
        return std::nullopt;

    // Continuing the example, the slope is 3 / 2 = 1.5 and the intercept 1 - 1.5 · 1 = -0.5.
    fit.m_slope = sxy / sxx;
    fit.m_intercept = intercept ? fit.m_yMean - fit.m_slope * fit.m_xMean : 0.0;

    // The residuals about the line written as y0 + b·(x - x0), which keeps
    // the large offset out of the subtraction.
    double sse = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (int(i) == leftOut)
            continue;
        const double e = (points[i].y() - y0) - fit.m_slope * (points[i].x() - x0);
        sse += e * e;
    }
    // Rounding can push sse just above syy, so the result is held at 0 or more. In the example,
    // the residuals 0.5, -1 and 0.5 give sse = 1.5 and 1 - 1.5 / 6 = 0.75.
    fit.m_rSquared = syy > 0.0 ? std::fmax(0.0, 1.0 - sse / syy) : 1.0;

    // Two points with an intercept leave 0 here, and the division by free below would have no
    // meaning.
    const int free = n - fit.parameters();
    if (free <= 0) {
        constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
        fit.m_residualSd = fit.m_slopeUncertainty = fit.m_interceptUncertainty = kNaN;
        if (!intercept)
            fit.m_interceptUncertainty = 0.0;
        return fit;
    }
    fit.m_residualSd = std::sqrt(sse / free);
    // With one degree of freedom, the example gives sqrt(1.5) / sqrt(2), about 0.87.
    fit.m_slopeUncertainty = fit.m_residualSd / std::sqrt(sxx);
    fit.m_interceptUncertainty
        = intercept ? fit.m_residualSd * std::sqrt(1.0 / n + fit.m_xMean * fit.m_xMean / sxx) : 0.0;
    return fit;
}

std::vector<double> residualsOf(std::span<const QPointF> points, const LinearFit &fit)
{
    std::vector<double> residuals;
    residuals.reserve(points.size());
    // Every point gets a residual, including one that was left out of the fit.
    for (const QPointF &p : points) {
        if (fit.m_model == FitModel::WithIntercept)
            residuals.push_back((p.y() - fit.m_yMean) - fit.m_slope * (p.x() - fit.m_xMean));
        else
            residuals.push_back(p.y() - fit.m_slope * p.x());
    }
    return residuals;
}
