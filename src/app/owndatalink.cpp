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

int MostDecimals(const QStringList &texts)
{
    int decimals = 0;
    for (const QString &text : texts)
        decimals = std::max(decimals, CGraphAxes::TypedDecimals(text));
    return decimals;
}

// Writes the axis's scale into the record: its range, divisions, and the
// decimals and room of its tick values.
void SetScale(CGraphAxes &axes, Axis axis, const AxisRange &scale)
{
    const int divisions = std::max(1, scale.divisions);
    const bool horizontal = axis == Axis::Horizontal;
    (horizontal ? axes.m_xMin : axes.m_yMin) = scale.min;
    (horizontal ? axes.m_xRange : axes.m_yRange) = scale.range;
    (horizontal ? axes.m_xDivisions : axes.m_yDivisions) = divisions;
    (horizontal ? axes.m_nXTypedDecimals : axes.m_nYTypedDecimals) = scale.decimals;
    if (scale.decimals < 0)
        return;
    // The tick box is as wide as the widest value.
    qsizetype widest = 1;
    for (int i = 0; i <= divisions; ++i)
        widest
            = std::max(widest, axes.TickText(axis, scale.min + i * scale.range / divisions).size());
    (horizontal ? axes.m_xMask : axes.m_yMask) = QString(widest, u'E');
}

// The typed values, when every one is a number and each is above the one
// before.
std::optional<AxisRange> TypedRange(const QStringList &texts)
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
    return AxisRange { values.front(), range, int(values.size()) - 1, MostDecimals(texts) };
}

// The recipe's round values about the values given, or their own span.
AxisRange DataRange(const std::vector<double> &values)
{
    if (values.empty())
        return { 0.0, 1.0, kOwnScaleBoxes - 1 };
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    const AxisRecipe recipe = ScaleAxis(*lo, *hi);
    if (recipe.bFound && recipe.values.size() >= 2 && recipe.values.back() > recipe.values.front())
        return { recipe.values.front(), recipe.values.back() - recipe.values.front(),
            int(recipe.values.size()) - 1, MostDecimals(recipe.texts) };
    const double span = *hi > *lo ? *hi - *lo : std::max(1.0, std::abs(*lo));
    return { *hi > *lo ? *lo : *lo - span / 2, span, kOwnScaleBoxes - 1 };
}

} // namespace

void FrameOwnGraph(CGraphAxes &axes, const CWorkspaceSession &session)
{
    const TransformedPoints shown = session.Points();
    const QString path = session.FilePath();
    axes.SetTitle(path.isEmpty() ? COwnDataLink::tr("My own data") : QFileInfo(path).fileName());
    axes.SetXLabel(SheetHeading(shown.across));
    axes.SetYLabel(SheetHeading(shown.up));
    const AxisRange across
        = TypedRange(session.HorizontalTexts()).value_or(DataRange(shown.points.x));
    const AxisRange up = TypedRange(session.VerticalTexts()).value_or(DataRange(shown.points.y));
    SetScale(axes, Axis::Horizontal, across);
    SetScale(axes, Axis::Vertical, up);
}

QLineF StartingLine(const CGraphAxes &axes)
{
    return QLineF(axes.m_xMin + 0.25 * axes.m_xRange, axes.m_yMin + 0.25 * axes.m_yRange,
        axes.m_xMin + 0.75 * axes.m_xRange, axes.m_yMin + 0.75 * axes.m_yRange);
}

std::optional<QLineF> ShownFitLine(const CWorkspaceSession &session, const CGraphAxes &axes)
{
    if (!session.FitShown())
        return std::nullopt;
    const FitReport report = session.Report();
    if (!report.bFitted)
        return std::nullopt;
    const double x0 = axes.m_xMin;
    const double x1 = axes.m_xMin + axes.m_xRange;
    return QLineF(x0, report.fit.ValueAt(x0), x1, report.fit.ValueAt(x1));
}

COwnDataLink::COwnDataLink(COwnDataView &view, CWorkspaceSession &session, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_session(session)
{
    for (const auto signal : { &CWorkspaceSession::sheetChanged, &CWorkspaceSession::sheetReplaced,
             &CWorkspaceSession::axisTextsChanged, &CWorkspaceSession::lineMoved })
        connect(&m_session, signal, this, &COwnDataLink::Update);
    connect(&m_session, &CWorkspaceSession::fitShown, this, &COwnDataLink::Update);
    connect(&m_session, &CWorkspaceSession::filePathChanged, this, &COwnDataLink::Update);
    connect(&m_view, &COwnDataView::lineMoved, this,
        [this](const QLineF &line, const LiveLineFigures &) { LineMoved(line); });
    m_pBoxes = new COwnDataBoxes(m_view, kOwnScaleBoxes);
    connect(m_pBoxes, &COwnDataBoxes::textsEdited, &m_session, &CWorkspaceSession::SetAxisTexts);
    connect(m_pBoxes, &COwnDataBoxes::checkRequested, this, [this] { m_session.CheckScale(); });
    Update();
}

void COwnDataLink::Update()
{
    // The graph moved the line itself, step by step.
    if (m_bMoving)
        return;
    ShowGraph();
    ShowBoxes();
}

void COwnDataLink::ShowBoxes()
{
    if (!m_pBoxes)
        return;
    m_pBoxes->SetTexts(m_session.VerticalTexts(), m_session.HorizontalTexts());
    m_pBoxes->SetShown(!m_view.ShowsResiduals());
    m_pBoxes->Place();
}

void COwnDataLink::ShowGraph()
{
    CGraphAxes &axes = m_view.Axes();
    FrameOwnGraph(axes, m_session);
    const TransformedPoints shown = m_session.Points();
    const bool hasPoints = shown.points.Size() > 0;
    m_view.SetPoints(shown.points);
    if (ShowResidualPlot(axes, shown))
        return;
    if (m_view.ShowsResiduals())
        m_view.ShowData();
    m_view.SetFitLine(ShownFitLine(m_session, axes));
    // The student's line, once there are points to fit it to; it starts
    // across the middle of the plot.
    std::optional<QLineF> line;
    if (hasPoints)
        line = m_session.StudentLine().isNull() ? StartingLine(axes) : m_session.StudentLine();
    if (line != m_view.StudentLine())
        m_view.SetStudentLine(line);
    m_view.Refresh();
}

bool COwnDataLink::ShowResidualPlot(CGraphAxes &axes, const TransformedPoints &shown)
{
    if (!m_session.FitShown() || !m_session.ResidualPlot() || shown.points.Size() == 0)
        return false;
    const FitReport report = m_session.Report();
    if (!report.bFitted)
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
    SetScale(axes, Axis::Vertical, DataRange({ -largest, largest }));
    axes.SetYLabel(SheetHeading(SheetColumn {
        shown.up.quantity.isEmpty() ? tr("Residual") : tr("%1 residual").arg(shown.up.quantity),
        shown.up.unit }));
    m_view.ShowResiduals(slope, intercept);
    return true;
}

void COwnDataLink::LineMoved(const QLineF &line)
{
    m_bMoving = true;
    m_session.SetStudentLine(line);
    m_bMoving = false;
}
