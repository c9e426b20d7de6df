// SPDX-License-Identifier: MIT
#include "grading/axisscalingcheck.h"

#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "grading/feedback.h"
#include "lesson/screentable.h"
#include "lesson/student.h"
#include "platform/strtod.h"

#include <cmath>

namespace {

// A box is read as the platform reads a control's text into a buffer of ten
// characters: the first nine characters and the terminating zero.
constexpr qsizetype kBoxReadLength = 9;
// Neighbouring intervals may differ by this much, in the units typed.
constexpr double kSpacingTolerance = 0.0001;
// A bound of the typed range may lie this far (as a fraction of the data's
// span) beyond the data.
constexpr double kExtentFraction = 0.5;

struct AxisRead
{
    QList<double> values;
    int decimals = 0; // the most decimals of a value as typed
    int badIndex = -1; // the first box that does not hold a number
    QString badText;
};

AxisRead readBoxes(const GraphAxes &axes, Axis axis, int nCount)
{
    AxisRead read;
    for (int i = 0; i < nCount; ++i) {
        const QString text = axes.axisText(axis, i).left(kBoxReadLength);
        qsizetype end = 0;
        bool overflow = false;
        const double value = platform::strToD(text, &end, &overflow);
        // An empty box converts to 0; a number too large for a double would
        // make every later test and message meaningless and counts as no
        // number.
        if (end != text.size() || overflow) {
            read.badIndex = i;
            read.badText = text;
            return read;
        }
        read.values.append(value);
        read.decimals = qMax(read.decimals, GraphAxes::typedDecimals(text));
    }
    return read;
}

} // namespace

bool evenlySpaced(const QList<double> &values)
{
    for (qsizetype i = 0; i + 2 < values.size(); ++i) {
        const double d0 = values[i + 1] - values[i];
        const double d1 = values[i + 2] - values[i + 1];
        if (std::fabs(d0 - d1) > kSpacingTolerance)
            return false;
    }
    return true;
}

bool beyondExtent(const QList<double> &values, double lo, double hi)
{
    const double span = std::fabs(hi - lo);
    return std::fabs(values.front() - lo) > kExtentFraction * span
        || std::fabs(values.back() - hi) > kExtentFraction * span;
}

double powerOfTen(int exponent)
{
    // Repeated squaring of 10 with the magnitude of the exponent.
    unsigned int remaining = exponent < 0 ? 0U - static_cast<unsigned int>(exponent)
                                          : static_cast<unsigned int>(exponent);
    double result = 1.0;
    double square = 10.0;
    while (remaining != 0) {
        if (remaining & 1U)
            result *= square;
        square *= square;
        remaining >>= 1U;
    }
    return exponent < 0 ? 1.0 / result : result;
}

ResultCode checkAxisScaling(DataSet &data, GraphAxes &axes, Student &student)
{
    const bool exponents = factsOfScreen(data.m_screen).check == CheckKind::Exponent;
    if (exponents) {
        // Bring the data's x values to the exponent the student chose.
        data.m_points = data.m_savedPoints;
        // Divide by a whole power of ten rather than multiply by its
        // inverse, which no double holds exactly: 3 units of 10^-4 become
        // exactly the 0.3 a student types for 10^-3.
        const int shift = data.m_exponent - data.m_chosenExponent;
        const double factor = powerOfTen(shift < 0 ? -shift : shift);
        for (int i = 0; i < data.m_points.points.size(); ++i) {
            if (shift < 0)
                data.m_points.points[i].rx() /= factor;
            else
                data.m_points.points[i].rx() *= factor;
        }
    }

    const int nV = int(qMin<qsizetype>(axes.m_yEdits, axes.m_yTexts.size()));
    const int nH = int(qMin<qsizetype>(axes.m_xEdits, axes.m_xTexts.size()));
    const QList<QPointF> &points = data.m_points.points;
    // Without boxes or points there is nothing to grade.
    if (nV < 1 || nH < 1 || points.size() < 1)
        return ResultCode::Cancelled;

    const AxisRead vertical = readBoxes(axes, Axis::Vertical, nV);
    if (vertical.badIndex >= 0) {
        showFeedback(student, data.m_screen, {}, ResultCode::YNotNumber, vertical.badIndex,
            vertical.badText);
        return ResultCode::YNotNumber;
    }
    const AxisRead horizontal = readBoxes(axes, Axis::Horizontal, nH);
    if (horizontal.badIndex >= 0) {
        showFeedback(student, data.m_screen, {}, ResultCode::XNotNumber, horizontal.badIndex,
            horizontal.badText);
        return ResultCode::XNotNumber;
    }
    const QList<double> &V = vertical.values;
    const QList<double> &H = horizontal.values;

    // The data's extent: the smallest and the largest value over all points,
    // so that no point between the first and the last falls off the axes.
    double xLo = points[0].x();
    double xHi = xLo;
    double yLo = points[0].y();
    double yHi = yLo;
    for (int i = 1; i < points.size(); ++i) {
        xLo = qMin(xLo, points[i].x());
        xHi = qMax(xHi, points[i].x());
        yLo = qMin(yLo, points[i].y());
        yHi = qMax(yHi, points[i].y());
    }

    // The range messages name the values in the units typed; on the
    // exponents exercise the horizontal ones stand for multiples of the
    // power of ten the student chose.
    AxisRangeFacts yRange;
    yRange.first = V.front();
    yRange.last = V.back();
    yRange.dataLo = yLo;
    yRange.dataHi = yHi;
    AxisRangeFacts xRange;
    xRange.horizontal = true;
    xRange.first = H.front();
    xRange.last = H.back();
    xRange.dataLo = xLo;
    xRange.dataHi = xHi;
    if (exponents)
        xRange.power = data.m_chosenExponent;
    const auto showRange = [&student](ResultCode code, const AxisRangeFacts &facts) {
        student.showMessage(rangeFeedbackText(code, facts));
        return code;
    };

    if (yLo < V.front() || yHi > V.back()) {
        if (V.back() < V.front()) {
            showFeedback(student, data.m_screen, {}, ResultCode::YReversed, 0);
            return ResultCode::YReversed;
        }
        return showRange(ResultCode::YRangeMissesData, yRange);
    }
    if (xLo < H.front() || xHi > H.back()) {
        if (H.back() < H.front()) {
            showFeedback(student, data.m_screen, {}, ResultCode::XReversed, 0);
            return ResultCode::XReversed;
        }
        return showRange(ResultCode::XRangeMissesData, xRange);
    }
    if (!evenlySpaced(V)) {
        showFeedback(student, data.m_screen, V, ResultCode::YUneven, nV);
        return ResultCode::YUneven;
    }
    if (!evenlySpaced(H)) {
        showFeedback(student, data.m_screen, H, ResultCode::XUneven, nH);
        return ResultCode::XUneven;
    }
    if (beyondExtent(V, yLo, yHi)) {
        return showRange(ResultCode::YRangeTooLarge, yRange);
    }
    if (beyondExtent(H, xLo, xHi)) {
        return showRange(ResultCode::XRangeTooLarge, xRange);
    }

    axes.m_xMin = H.front();
    axes.m_yMin = V.front();
    axes.m_xRange = H.back() - H.front();
    axes.m_yRange = V.back() - V.front();
    // The answer screen shows the tick values with the digits typed.
    axes.m_xTypedDecimals = horizontal.decimals;
    axes.m_yTypedDecimals = vertical.decimals;
    if (exponents)
        data.m_savedPoints = data.m_points;
    return ResultCode::Correct;
}
