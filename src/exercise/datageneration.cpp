// SPDX-License-Identifier: MIT
#include "exercise/datageneration.h"

#include "exercise/dataset.h"
#include "exercise/datatable.h"
#include "exercise/exercisecatalogue.h"
#include "exercise/graphaxes.h"
#include "exercise/qualitydata.h"
#include "exercise/screendata.h"
#include "exercise/statistics.h"
#include "platform/random.h"

#include <QCoreApplication>

#include <cmath>

namespace {

constexpr QColor kHiddenMarkerColor = QColor(0, 0, 0); // markers vanish on the black plot
constexpr QColor kShownMarkerColor = QColor(0, 255, 0);
constexpr double kOutlierY = 35.0;
constexpr int kOutlierIndex = 6;
// A generator that keeps giving unusable draws (only a scripted one can) ends
// with an error of size 0 instead of drawing for ever.
constexpr int kMaxRedraws = 1000;
// The tables show x rounded to whole units: x values more than one unit
// apart never round to the same row.
constexpr double kTableXInset = 0.6;
// The tilted red line: its start raised by a tenth, its end lowered by a
// fifth.
constexpr double kTiltedStartFactor = 1.1;
constexpr double kTiltedEndFactor = 0.8;

// A fresh draw scaled to 0 ≤ u ≤ 1.
double drawUnit()
{
    return double(platform::nextRandom()) / double(platform::kRandMax);
}

QLineF toLine(const LineEnds &ends)
{
    return QLineF(ends.x1, ends.y1, ends.x2, ends.y2);
}

// The student's line: horizontal, 5 % of the vertical extent above the bottom,
// from the fraction `from` to the fraction `to` of the horizontal extent.
QLineF studentStartLine(const GraphAxes &axes, double from, double to)
{
    const double y = axes.m_yMin + 0.05 * axes.m_yRange;
    return QLineF(axes.m_xMin + from * axes.m_xRange, y, axes.m_xMin + to * axes.m_xRange, y);
}

void setLineFitting(GraphAxes &axes, DataSet &data, double from, double to)
{
    data.m_studentLine = studentStartLine(axes, from, to);
    data.m_fitLine = true;
    data.m_showStudentLine = true;
}

// The red line a screen draws of its own, from its correct line.
QLineF ownRedLine(const DataSet &data, RedLine kind)
{
    QLineF line = data.m_correctLine;
    switch (kind) {
    case RedLine::None:
    case RedLine::Correct:
        break;
    case RedLine::Tilted:
        line.setLine(
            line.x1(), line.y1() * kTiltedStartFactor, line.x2(), line.y2() * kTiltedEndFactor);
        break;
    case RedLine::Shifted:
        line.setLine(line.x1(), line.y1() + data.m_systematicError, line.x2(),
            line.y2() + data.m_systematicError);
        break;
    }
    return line;
}

void applySetUp(GraphAxes &axes, DataSet &data, const ScreenDataSettings &settings)
{
    if (settings.exponent != 0) {
        data.m_exponent = settings.exponent;
        data.m_exponentScale = std::pow(10.0, data.m_exponent);
        if (settings.xQuantity)
            axes.setXLabel(
                tickUnitLabel(QCoreApplication::translate("ScreenData", settings.xQuantity),
                    data.m_exponent, QCoreApplication::translate("ScreenData", settings.xUnit)));
    }
    data.m_randomX = settings.randomX;
    data.m_xInset = settings.tableX ? kTableXInset : 0.0;
    data.m_balancedSigns = settings.balancedSigns;
    data.m_randomError = settings.randomError;
    data.m_systematicError = settings.systematicError;
    data.m_correctLine = toLine(settings.correctLine);
    if (settings.redLine != RedLine::None)
        data.m_savedLine = ownRedLine(data, settings.redLine);
    data.m_expectedLine = settings.expectedLine ? data.m_correctLine : QLineF();
    if (settings.fitLine)
        setLineFitting(axes, data, settings.lineFrom, settings.lineTo);
    data.m_showCorrectLine = settings.showCorrectLine;
    data.m_showSavedLine = settings.showSavedLine;
    data.m_showSumOfDifferentials = settings.showSumOfDifferentials;
    data.m_showDifferentials = settings.showDifferentials;
    // A red line of the screen's own replaces the line kept from an
    // exercise.
    if (settings.redLine != RedLine::None)
        data.m_savedLineScreen = 0;
}

void applyGeneration(DataSet &data, QString &text, const ScreenDataSettings &settings)
{
    const int screen = data.m_screen;
    switch (settings.points) {
    case PointSource::HeatingCurve:
        makeHeatingCurve(data);
        break;
    case PointSource::KineticsTable:
        makeKineticsCurve(data);
        roundToTable(data);
        appendDataTable(data, text);
        break;
    case PointSource::HiddenTable:
        // The student scales the axes from the table alone: the points are
        // drawn black on black, and kept for the answer screen that follows.
        data.m_points.markerColor = kHiddenMarkerColor;
        generateLineData(data, settings.pointCount, screen);
        roundToTable(data);
        data.m_savedPoints = data.m_points;
        appendDataTable(data, text);
        break;
    case PointSource::KeptPoints:
        data.m_points = data.m_savedPoints;
        data.m_points.markerColor = kShownMarkerColor;
        break;
    case PointSource::Line:
        generateLineData(data, settings.pointCount, screen);
        break;
    }
    if (settings.outlier && data.m_points.points.size() > kOutlierIndex)
        data.m_points.points[kOutlierIndex].setY(kOutlierY);
    // Without the passed line of the exercise it shows in red (the program
    // started since, or the repeat of that exercise declined), the red line
    // is the least-squares line of all the points on the screen itself,
    // which shows the same pull of the outlier.
    if (settings.redLineFrom != 0 && data.m_savedLineScreen != settings.redLineFrom) {
        if (const std::optional<QLineF> pulled = leastSquaresFit(data.m_points.points))
            data.m_savedLine = *pulled;
        data.m_savedLineScreen = 0;
    }
    switch (settings.fit) {
    case ReferenceFit::None:
        break;
    case ReferenceFit::Points:
        fitReferenceLine(data);
        break;
    case ReferenceFit::AllPoints:
        fitCorrectLine(data);
        break;
    case ReferenceFit::WithoutOutlier:
        data.m_leftOutPoint = kOutlierIndex;
        fitReferenceLine(data, kOutlierIndex);
        break;
    }
}

} // namespace

void setUpExercise(GraphAxes &axes, DataSet &data)
{
    // Points must land on the axes the screen shows. The scaling exercises
    // leave the axes to the student and hide their points until then.
    if (!axes.m_editMode && axes.m_xRange > 0 && axes.m_yRange > 0) {
        data.m_keepInPlot = true;
        data.m_plotXMin = axes.m_xMin;
        data.m_plotXMax = axes.m_xMin + axes.m_xRange;
        data.m_plotYMin = axes.m_yMin;
        data.m_plotYMax = axes.m_yMin + axes.m_yRange;
    }
    if (const ScreenDataSettings *settings = screenData(data.m_screen))
        applySetUp(axes, data, *settings);
    else
        setUpQualityExercise(axes, data);
}

void generateData(DataSet &data, QString &text)
{
    if (const ScreenDataSettings *settings = screenData(data.m_screen))
        applyGeneration(data, text, *settings);
    else
        generateQualityData(data, text);
}

void makeHeatingCurve(DataSet &data)
{
    static constexpr double kTemperatures[]
        = { 275, 281.6, 288.3, 295, 295, 295, 301.6, 308.3, 315 };
    constexpr int count = int(std::size(kTemperatures));
    QList<QPointF> &points = data.m_points.points;
    points.clear();
    for (int i = 0; i < count; ++i)
        points.append(QPointF(i + 1, kTemperatures[i]));
}

void makeKineticsCurve(DataSet &data)
{
    constexpr int count = 14;
    const double x1 = data.m_correctLine.x1();
    const double x2 = data.m_correctLine.x2();
    QList<QPointF> &points = data.m_points.points;
    points.clear();
    for (int i = 0; i < count; ++i) {
        const double x = x1 + i * (x2 - x1) / (count - 1);
        points.append(QPointF(x, 2 + std::sqrt(x * data.m_exponentScale)));
    }
}

namespace {

bool inPlot(const DataSet &data, const QPointF &p)
{
    return p.x() >= data.m_plotXMin && p.x() <= data.m_plotXMax && p.y() >= data.m_plotYMin
        && p.y() <= data.m_plotYMax;
}

// Point i of generateLineData: its x in the i-th part of the range, then the
// error's sign and size. A forced sign (+1 or -1; 0 for none) replaces the
// drawn one; with balanced signs no point lies on the line itself.
// The size of the error is below 4.56 × E: u is at least 1 / 32767, so
// -2 ln u is at most 20.8.
QPointF drawLinePoint(const DataSet &data, int i, double step, double slope, double intercept,
    int screen, double forcedSign, double *pSign)
{
    const double x1 = data.m_correctLine.x1();
    const double e = data.m_randomError;
    double x;
    if (data.m_randomX) {
        const double inset = std::fmin(data.m_xInset, 0.25 * std::fabs(step));
        const double lo = x1 + i * step + inset;
        const double hi = x1 + (i + 1) * step - inset;
        x = lo + drawUnit() * (hi - lo);
    } else {
        x = x1 + (i + 0.5) * step;
    }

    // Sign, then size: the size d = E × sqrt(-2 ln u) is Rayleigh
    // distributed. u = 0 would make it infinite, and on screen 9 an
    // error below -x would leave no square root: such draws are taken
    // again (the size alone, or on screen 9 the sign and the size).
    double y = 0.0;
    bool done = false;
    for (int attempt = 0; attempt < kMaxRedraws && !done; ++attempt) {
        const double drawn = platform::nextRandom() <= platform::kRandMax / 2 ? -1.0 : 1.0;
        const double sign = forcedSign != 0.0 ? forcedSign : drawn;
        *pSign = sign;
        const bool offTheLine = data.m_balancedSigns && e > 0.0;
        double u = 0.0;
        for (int sizeAttempt = 0;
             sizeAttempt < kMaxRedraws && (u == 0.0 || (offTheLine && u == 1.0)); ++sizeAttempt)
            u = drawUnit();
        const double d = u == 0.0 ? 0.0 : std::sqrt(std::fabs(2 * e * e * std::log(u)));
        if (screen == 9) {
            const double radicand = x + sign * d;
            if (radicand < 0)
                continue;
            y = std::sqrt(radicand);
        } else {
            y = slope * x + intercept + sign * d;
        }
        done = true;
    }
    if (!done)
        y = screen == 9 ? std::sqrt(std::fmax(x, 0.0)) : slope * x + intercept;
    return QPointF(x, y + data.m_systematicError);
}

} // namespace

void generateLineData(DataSet &data, int n, int screen)
{
    QList<QPointF> &points = data.m_points.points;
    points.clear();
    if (n <= 0)
        return;
    const double x1 = data.m_correctLine.x1();
    const double y1 = data.m_correctLine.y1();
    const double x2 = data.m_correctLine.x2();
    const double y2 = data.m_correctLine.y2();
    const double slope = (y2 - y1) / (x2 - x1);
    const double intercept = y1 - slope * x1;
    const double step = (x2 - x1) / n;

    double previousSign = 0.0;
    for (int i = 0; i < n; ++i) {
        // With balanced signs every odd point errs the other way from the
        // point before it.
        const double forcedSign = data.m_balancedSigns && i % 2 == 1 ? -previousSign : 0.0;
        // A point that falls outside the plot is drawn again, all of it; a
        // generator that keeps missing leaves it on the line.
        for (int pointDraw = 0;; ++pointDraw) {
            double sign = 0.0;
            const QPointF p
                = drawLinePoint(data, i, step, slope, intercept, screen, forcedSign, &sign);
            previousSign = sign;
            if (!data.m_keepInPlot || inPlot(data, p)) {
                points.append(p);
                break;
            }
            if (pointDraw + 1 >= kMaxRedraws) {
                const double x = std::fmax(data.m_plotXMin, std::fmin(p.x(), data.m_plotXMax));
                const double y = slope * x + intercept + data.m_systematicError;
                points.append(
                    QPointF(x, std::fmax(data.m_plotYMin, std::fmin(y, data.m_plotYMax))));
                break;
            }
        }
    }
}
