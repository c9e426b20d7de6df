// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class CDataSet;
class CGraphAxes;
class CGraphView;
class CPlotwiseDoc;

// What the graph pane tells assistive technology (a screen reader, through
// Qt's accessibility bridge). The pane shows itself as a chart:
// - its name is the graph's title, or "Graph" on the screens without a graph
//   (banners, the black pane at a lesson's end) and on a graph without title;
// - its description says in words what the pane shows: on a banner screen the
//   banner's words; on a graph both axes with their labels and the values at
//   their ends as the tick values read (or, in the scaling exercises, the
//   boxes where the student types them), how many points are drawn, the
//   student's line from one end to the other with its slope, the correct and
//   the saved line when they are drawn, and the Sum of Differentials as the
//   graph shows it;
// - one child, "Points", is a table of the points drawn on the graph: one row
//   a point, its horizontal and its vertical value, the columns headed by the
//   axis labels. Points drawn black on black (the graph hides them while the
//   lesson text gives them as a table) are not in it.
//
// The axis edit boxes are named by their axis and place (AxisBoxName).
//
// Every drag step and every full paint tells the screen reader when the name
// or the description has changed (NotifyGraphAccessibility), so that a moved
// line, a changed sum and a new screen are read out.

// Makes the graph pane's accessible interface known to Qt. Once is enough;
// more calls do nothing.
void InstallGraphAccessibility();

// The pane's name and description for the document's current screen, as
// above. Without a document both are those of an empty pane.
QString GraphAccessibleName(const CPlotwiseDoc *doc);
QString GraphAccessibleDescription(const CPlotwiseDoc *doc);

// A value of an axis whose tick values are written with `format` ("%2.0f",
// "%5.2f", ...), with two more decimals than the ticks show and no trailing
// zeros beyond the ticks' own: 3.5 on a "%2.0f" axis reads "3.5", 270 reads
// "270", 1.2 on a "%5.2f" axis "1.20". A format that is not a fixed-point one
// gives four significant digits.
QString AxisValueText(const QString &format, double value);

// The rows of the "Points" table: the points drawn on the graph, none when
// they are hidden.
int ShownPointCount(const CGraphAxes &axes, const CDataSet &data);

// The accessible name of axis edit box `index` of `count` on the horizontal
// (counted from the left) or vertical (counted from the bottom) axis:
// "horizontal axis, left value", "horizontal axis, second value", ...,
// "horizontal axis, right value"; "vertical axis, top value", "vertical
// axis, second value" (the second from the top), ..., "vertical axis, bottom
// value". A single box is the axis's "only value".
QString AxisBoxName(bool horizontal, int index, int count);

// Tells assistive technology that the pane's name or description has changed
// since the last call for this view (a NameChanged or DescriptionChanged
// event). Does nothing while no assistive technology listens.
void NotifyGraphAccessibility(CGraphView &view);
