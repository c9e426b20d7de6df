// SPDX-License-Identifier: MIT
#pragma once

#include "graph/owndataboxes.h"

#include <QLineF>
#include <QObject>
#include <QPointer>

#include <optional>

class GraphAxes;
class OwnDataView;
class WorkspaceSession;
struct TransformedPoints;

// Keeps the graph of the student's own data in step with the workspace
// session: the points as the columns are shown, the headings as the axes'
// labels, the scale the student typed or "Scale for me" chose (the data's own
// range, rounded by the recipe, until then), the least-squares line while
// the fit is shown (or, when the student asks, the residual plot of the
// points about it), and the student's line, which a drag or a key in the
// graph moves in the session. Both outlive the link.
//
// The link puts the boxes along the axes on the view (owndataboxes.h): what
// the student types there becomes the session's axis texts, and the texts
// the session holds (chosen by "Scale for me", brought back by a restore)
// show in the boxes, and Enter in a box checks the scale ("Check my scale").
// The boxes hide while the residual plot shows.
class OwnDataLink : public QObject
{
    Q_OBJECT

public:
    OwnDataLink(OwnDataView &view, WorkspaceSession &session, QObject *parent = nullptr);

    // Shows what the session holds now.
    void update();

    // The boxes along the view's axes (null once the view is gone).
    OwnDataBoxes *boxes() const { return m_boxes; }

private:
    // The graph: its frame, points and lines.
    void showGraph();
    // The boxes: the session's texts, shown unless the residuals are, at
    // the ticks of the axes as they are now.
    void showBoxes();
    void onLineMoved(const QLineF &line);
    // The residual plot, when the fit and the plot are asked for and a fit
    // is there; false otherwise (nothing changed).
    bool showResidualPlot(GraphAxes &axes, const TransformedPoints &shown);

    OwnDataView &m_view;
    WorkspaceSession &m_session;
    QPointer<OwnDataBoxes> m_boxes;
    bool m_moving = false;
};

// The axes' title, labels and ranges for the session's points: the typed
// values of each axis when they are numbers that rise, else the recipe's
// round values about the points, else a unit range.
void frameOwnGraph(GraphAxes &axes, const WorkspaceSession &session);

// Where the student's line starts on a graph framed by the axes: from the
// lower left to the upper right of the middle of the plot.
QLineF startingLine(const GraphAxes &axes);

// The least-squares line across the axes' range, when the fit is shown and
// there is one.
std::optional<QLineF> shownFitLine(const WorkspaceSession &session, const GraphAxes &axes);
