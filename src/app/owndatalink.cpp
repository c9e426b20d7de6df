// SPDX-License-Identifier: MIT
#include "app/owndatalink.h"

#include "exercise/graphaxes.h"
#include "graph/owndataboxes.h"
#include "graph/owndataview.h"
#include "session/workspacesession.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

struct AxisRange
{
    double min = 0.0;
    double range = 0.0;
    int divisions = 0;
    // The decimals the tick values are written with where the graph writes
    // them (a page): those of the values that give the scale; -1 for the
    // axis's format.
    int decimals = -1;
};

int mostDecimals(const QStringList &texts)
{
    int decimals = 0;
    for (const QString &text : texts)
        decimals = std::max(decimals, GraphAxes::typedDecimals(text));
    return decimals;
}

// Writes the axis's scale into the record: its range, divisions, and the
// decimals and room of its tick values.
void setScale(GraphAxes &axes, Axis axis, const AxisRange &scale)
{
    const int divisions = std::max(1, scale.divisions);
    const bool horizontal = axis == Axis::Horizontal;
    (horizontal ? axes.m_xMin : axes.m_yMin) = scale.min;
    (horizontal ? axes.m_xRange : axes.m_yRange) = scale.range;
    (horizontal ? axes.m_xDivisions : axes.m_yDivisions) = divisions;
    (horizontal ? axes.m_xTypedDecimals : axes.m_yTypedDecimals) = scale.decimals;
    if (scale.decimals < 0)
        return;
    // The tick box is as wide as the widest value.
    qsizetype widest = 1;
    for (int i = 0; i <= divisions; ++i)
        widest
            = std::max(widest, axes.tickText(axis, scale.min + i * scale.range / divisions).size());
    (horizontal ? axes.m_xMask : axes.m_yMask) = QString(widest, u'E');
}

// The typed values, when every one is a number and each is above the one
// before.
std::optional<AxisRange> typedRange(const QStringList &texts)
{
    if (texts.size() < 2)
        return std::nullopt;
    QList<double> values;
    for (const QString &text : texts) {
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(value) || (!values.isEmpty() && value <= values.back()))
            return std::nullopt;
        values << value;
    }
    // Values at the ends of the doubles rise, yet their span overflows.
    const double range = values.back() - values.front();
    if (!std::isfinite(range))
        return std::nullopt;
    return AxisRange { values.front(), range, int(values.size()) - 1, mostDecimals(texts) };
}

// The recipe's round values about the values given, or their own span.
AxisRange dataRange(const std::vector<double> &values)
{
    if (values.empty())
        return { 0.0, 1.0, kOwnScaleBoxes - 1 };
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    const AxisRecipe recipe = scaleAxis(*lo, *hi);
    if (recipe.found && recipe.values.size() >= 2 && recipe.values.back() > recipe.values.front())
        return { recipe.values.front(), recipe.values.back() - recipe.values.front(),
            int(recipe.values.size()) - 1, mostDecimals(recipe.texts) };
    const double span = *hi > *lo ? *hi - *lo : std::max(1.0, std::abs(*lo));
    return { *hi > *lo ? *lo : *lo - span / 2, span, kOwnScaleBoxes - 1 };
}

} // namespace

void frameOwnGraph(GraphAxes &axes, const WorkspaceSession &session)
{
    const TransformedPoints shown = session.points();
    const QString path = session.filePath();
    axes.setTitle(path.isEmpty() ? OwnDataLink::tr("My own data") : QFileInfo(path).fileName());
    axes.setXLabel(sheetHeading(shown.across));
    axes.setYLabel(sheetHeading(shown.up));
    const AxisRange across
        = typedRange(session.horizontalTexts()).value_or(dataRange(shown.points.x));
    const AxisRange up = typedRange(session.verticalTexts()).value_or(dataRange(shown.points.y));
    setScale(axes, Axis::Horizontal, across);
    setScale(axes, Axis::Vertical, up);
}

QLineF startingLine(const GraphAxes &axes)
{
    return QLineF(axes.m_xMin + 0.25 * axes.m_xRange, axes.m_yMin + 0.25 * axes.m_yRange,
        axes.m_xMin + 0.75 * axes.m_xRange, axes.m_yMin + 0.75 * axes.m_yRange);
}

std::optional<QLineF> shownFitLine(const WorkspaceSession &session, const GraphAxes &axes)
{
    if (!session.isFitShown())
        return std::nullopt;
    const FitReport report = session.fitReport();
    if (!report.fitted)
        return std::nullopt;
    const double x0 = axes.m_xMin;
    const double x1 = axes.m_xMin + axes.m_xRange;
    return QLineF(x0, report.fit.valueAt(x0), x1, report.fit.valueAt(x1));
}

OwnDataLink::OwnDataLink(OwnDataView &view, WorkspaceSession &session, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_session(session)
{
    for (const auto signal : { &WorkspaceSession::sheetChanged, &WorkspaceSession::sheetReplaced,
             &WorkspaceSession::axisTextsChanged, &WorkspaceSession::lineMoved })
        connect(&m_session, signal, this, &OwnDataLink::update);
    connect(&m_session, &WorkspaceSession::fitShown, this, &OwnDataLink::update);
    connect(&m_session, &WorkspaceSession::filePathChanged, this, &OwnDataLink::update);
    connect(&m_view, &OwnDataView::lineMoved, this,
        [this](const QLineF &line, const LiveLineFigures &) { onLineMoved(line); });
    m_boxes = new OwnDataBoxes(m_view, kOwnScaleBoxes);
    connect(m_boxes, &OwnDataBoxes::textsEdited, &m_session, &WorkspaceSession::setAxisTexts);
    connect(m_boxes, &OwnDataBoxes::checkRequested, this, [this] { m_session.checkScale(); });
    update();
}

void OwnDataLink::update()
{
    // The graph moved the line itself, step by step.
    if (m_moving)
        return;
    showGraph();
    showBoxes();
}

void OwnDataLink::showBoxes()
{
    if (!m_boxes)
        return;
    m_boxes->setTexts(m_session.verticalTexts(), m_session.horizontalTexts());
    m_boxes->setShown(!m_view.showsResiduals());
    m_boxes->place();
}

void OwnDataLink::showGraph()
{
    GraphAxes &axes = m_view.axes();
    frameOwnGraph(axes, m_session);
    const TransformedPoints shown = m_session.points();
    const bool hasPoints = shown.points.size() > 0;
    m_view.setPoints(shown.points);
    if (showResidualPlot(axes, shown))
        return;
    if (m_view.showsResiduals())
        m_view.showData();
    m_view.setFitLine(shownFitLine(m_session, axes));
    // The student's line, once there are points to fit it to; it starts
    // across the middle of the plot.
    std::optional<QLineF> line;
    if (hasPoints)
        line = m_session.studentLine().isNull() ? startingLine(axes) : m_session.studentLine();
    if (line != m_view.studentLine())
        m_view.setStudentLine(line);
    m_view.refresh();
}

bool OwnDataLink::showResidualPlot(GraphAxes &axes, const TransformedPoints &shown)
{
    if (!m_session.isFitShown() || !m_session.residualPlot() || shown.points.size() == 0)
        return false;
    const FitReport report = m_session.fitReport();
    if (!report.fitted)
        return false;
    // The residuals about a zero line in the middle: the recipe's round
    // values about the largest residual on either side.
    const double slope = report.fit.m_slope;
    const double intercept = report.fit.m_intercept;
    double largest = 0.0;
    for (std::size_t i = 0; i < shown.points.x.size(); ++i)
        largest = std::max(
            largest, std::abs(shown.points.y[i] - (intercept + slope * shown.points.x[i])));
    if (!(largest > 0.0))
        largest = 1.0;
    setScale(axes, Axis::Vertical, dataRange({ -largest, largest }));
    axes.setYLabel(sheetHeading(SheetColumn {
        shown.up.quantity.isEmpty() ? tr("Residual") : tr("%1 residual").arg(shown.up.quantity),
        shown.up.unit }));
    m_view.showResiduals(slope, intercept);
    return true;
}

void OwnDataLink::onLineMoved(const QLineF &line)
{
    m_moving = true;
    m_session.setStudentLine(line);
    m_moving = false;
}
