// SPDX-License-Identifier: MIT
#include "grading/ownfitcheck.h"

#include <QCoreApplication>
#include <QList>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The context of the messages' translations.
struct OwnFitCheck
{
    Q_DECLARE_TR_FUNCTIONS(OwnFitCheck)
};

// The points as the line-fitting checks take them.
QList<QPointF> pointDataOf(const SheetPoints &points)
{
    QList<QPointF> data;
    data.reserve(qsizetype(points.size()));
    for (std::size_t i = 0; i < std::size_t(points.size()); ++i)
        data.append(QPointF(points.x[i], points.y[i]));
    return data;
}

// The line must not be upright, as the division has no guard; compareWithFit returns before
// calling this for such a line.
double slopeOf(const QLineF &line)
{
    return (line.y2() - line.y1()) / (line.x2() - line.x1());
}

} // namespace

// Extends the line in both directions, so points beyond its ends count too. For the line from (0,
// 0) to (1, 2) and the points (1, 3), (2, 4) and (3, 5), the differences are -1, 0 and 1: the mean
// square is 2/3, with one point each above, on and below.
LiveLineFigures measureLine(const SheetPoints &points, const QLineF &line)
{
    LiveLineFigures figures;
    const double dx = line.x2() - line.x1();
    if (dx == 0.0) {
        // A mean of squares cannot be negative, so -1 is distinct from any real figure; the counts
        // stay 0.
        figures.meanSquaredResidual = -1.0;
        return figures;
    }
    const double slope = (line.y2() - line.y1()) / dx;
    const double intercept = line.y1() - slope * line.x1();
    const std::size_t n = points.x.size();
    const double *x = points.x.data();
    const double *y = points.y.data();
    double sum = 0.0;
    qsizetype above = 0;
    qsizetype below = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Line minus point, so a negative difference means that the point lies above the line.
        const double difference = intercept + slope * x[i] - y[i];
        sum += difference * difference;
        above += difference < 0.0;
        below += difference > 0.0;
    }
    figures.meanSquaredResidual = n == 0 ? 0.0 : sum / double(n);
    figures.above = above;
    figures.below = below;
    // Only a difference of exactly 0 puts a point on the line; there is no tolerance.
    figures.on = qsizetype(n) - above - below;
    return figures;
}

std::optional<OwnLineComparison> compareWithFit(
    const SheetPoints &points, const FitReport &report, const QLineF &student)
{
    if (!report.fitted || points.size() < 2 || student.x2() == student.x1())
        return std::nullopt;
    const auto [lo, hi] = std::minmax_element(points.x.begin(), points.x.end());
    OwnLineComparison comparison;
    // The ends lie at the data's extreme x values, which sets the scale of the length test. With x
    // from 2 to 10 and a fit of y = 3x, the reference runs from (2, 6) to (10, 30), about 25.3
    // long, and the student's line must be longer than about 22.8.
    comparison.reference = QLineF(*lo, report.fit.valueAt(*lo), *hi, report.fit.valueAt(*hi));
    comparison.verdict = judgeLine(
        student, comparison.reference, positionBasisOf(comparison.reference, pointDataOf(points)));
    comparison.studentResidual = measureLine(points, student).meanSquaredResidual;
    comparison.fitResidual = measureLine(points, comparison.reference).meanSquaredResidual;

    const double slope = slopeOf(student);
    const double uncertainty = report.fit.m_slopeUncertainty;
    // Signed, so that the text can say above or below: a slope of 2.3 against 2.0 with an
    // uncertainty of 0.2 gives 1.5. The NaN fails the isfinite test further down, which drops that
    // sentence.
    comparison.slopeOffset = uncertainty > 0.0 ? (slope - report.fit.m_slope) / uncertainty
                                               : std::numeric_limits<double>::quiet_NaN();

    QStringList paragraphs;
    if (comparison.verdict.result == ResultCode::Correct) {
        paragraphs << OwnFitCheck::tr(
            "Your line passes the checks of the line-fitting lessons: its slope, "
            "length and position are close to those of the least-squares line.");
    } else {
        paragraphs << lineFeedbackText(comparison.verdict.result, comparison.verdict.advice);
    }
    // The space belongs to the unit, so a slope without a unit gets no trailing blank.
    const QString unit = report.slopeUnit.isEmpty() ? QString() : u' ' + report.slopeUnit;
    QString slopes = OwnFitCheck::tr("Your slope is %1%2; the least-squares slope is %3.")
                         .arg(fourFigures(slope), unit, report.slope);
    if (std::isfinite(comparison.slopeOffset)) {
        const double offset = std::fabs(comparison.slopeOffset);
        if (offset <= 1.0) {
            slopes += OwnFitCheck::tr(" Yours lies within its standard uncertainty.");
        } else {
            slopes += OwnFitCheck::tr(" Yours lies %1 standard uncertainties %2 it.")
                          .arg(QString::number(offset, 'f', 1),
                              comparison.slopeOffset > 0 ? OwnFitCheck::tr("above")
                                                         : OwnFitCheck::tr("below"));
        }
    }
    paragraphs << slopes;
    // For a fit through the origin the claim is narrowed to such lines, since a student's line
    // with an intercept can have a smaller residual than the fit.
    paragraphs << OwnFitCheck::tr(
        "Mean squared residual: %1 for your line, %2 for the least-squares line, the "
        "smallest any line%3 can have.")
                      .arg(fourFigures(comparison.studentResidual),
                          fourFigures(comparison.fitResidual),
                          report.fit.m_model == FitModel::ThroughOrigin
                              ? OwnFitCheck::tr(" through the origin")
                              : QString());
    comparison.text = paragraphs.join(u"\n\n"_s);
    return comparison;
}
