// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class OwnDataView;
class GraphAxes;
class QLineF;

// What the pane of the student's own data tells assistive technology. The
// pane is a chart named "Graph of your data" whose description gives the
// live figures of the student's line (the points above and below it and the
// mean squared residual). While the line is shown, its three handles are
// sliders inside the chart, in their order along the line, each named by
// ownHandleAnnouncement and valued by its vertical value in the data's units;
// last comes a notification that carries the results the workspace reads
// out.
//
// How it is spoken: the screen reader reads an item that takes the focus
// inside the focused pane and a notification that shows, but neither a name
// nor a description change of the item it is on. So the chosen handle takes
// the focus after a choice, a key move or a drag let go (each handle two
// items taking turns, the one handing over its turn lying nowhere), and a
// result shows the notification. Both wait until the keys have rested for a
// moment, so that a held key or a quick run of presses is spoken once.

// Makes the pane's accessible interface known to Qt and gives it to `view`.
// Called from the view's constructor: an interface Qt made for the view
// while it was still being constructed (a plain widget's, when a screen
// reader already listens) is replaced.
void installOwnDataAccessibility(OwnDataView &view);

// What is said of a handle (0 start, 1 end, 2 middle) of `line` on a graph
// framed by `axes`, with the line's live figures in words (`figures`, as
// OwnDataView::figuresText gives them): "End handle at 8.6 mA, 92 V. Slope
// 10.3 V/mA. 7 points above, 8 below. Mean squared residual 8.1." The
// position has one decimal more than the axes' ticks, each value the unit of
// its axis's label.
QString ownHandleAnnouncement(
    const GraphAxes &axes, const QLineF &line, int handle, const QString &figures);

// The chosen handle is spoken once the keys rest, while the pane has the
// focus and shows the line.
void announceOwnHandle(OwnDataView &view);

// `text` is spoken once the keys rest, through the pane's notification,
// while the pane's window is active. Empty text says nothing.
void announceOwnResult(OwnDataView &view, const QString &text);

// The text of the pane's notification as last shown (for tests and the
// screen reader's review).
QString ownResultNotice(OwnDataView &view);
