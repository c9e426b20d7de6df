// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <memory>
#include <vector>

class GraphView;

// The ids of the accessible interfaces without an object of their own that
// belong to one graph pane (the "Points" table, its cells, the handles, the
// notice). Qt's cache owns them once registered; the pane deletes them when
// its view goes.
using AccessibleIdList = std::vector<QAccessible::Id>;

// The "Points" table of the graph pane `view`: one row a point drawn on the
// graph, its horizontal and its vertical value, the columns headed by the
// axis labels (graphdescription.h gives the texts). Its parent is the pane;
// its cells lie on the points' markers. The interfaces of its cells, made on
// request, are registered with Qt and their ids added to `ids`.
QAccessibleInterface *newPointsTableAccessible(
    GraphView *view, std::shared_ptr<AccessibleIdList> ids);
