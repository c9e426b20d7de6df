// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>
#include <QString>

class DataSet;
class GraphAxes;
class PlotwiseDoc;

// The words the graph pane speaks, made from the document alone: the pane's
// name and description, the texts of the "Points" table, what is said of a
// handle of the student's line and of a new screen, and the names of the
// axis edit boxes. The accessibility interfaces of the pane
// (graphaccessible.h) read them.

// The pane's name: the graph's title, or "Graph" on the screens without a
// graph (banners, the black pane at a lesson's end) and on a graph without
// title. Its description says in words what the pane shows: on a banner
// screen the banner's words; at a lesson's end its summary, line by line; on
// a graph both axes with their labels and the values at their ends as the
// tick values read (or, in the scaling exercises, the boxes where the student
// types them), how many points are drawn, the student's line from one end to
// the other with its slope, how many points lie above and below it (and on
// it, if any), the correct and the saved line when they are drawn (named by
// their colours, the red and the yellow line, as the lesson texts call them),
// and the residual figure: as the graph shows it, or as "Mean squared
// residual" when the graph does not. Without a document both are those of an
// empty pane.
QString graphAccessibleName(const PlotwiseDoc *doc);
QString graphAccessibleDescription(const PlotwiseDoc *doc);

// The same with `extraDecimals` more decimals than the ticks show (none:
// exactly as the ticks show it).
QString axisValueText(const QString &format, double value, int extraDecimals);

// A value of an axis whose tick values are written with `format` ("%2.0f",
// "%5.2f", ...), with two more decimals than the ticks show and no trailing
// zeros beyond the ticks' own: 3.5 on a "%2.0f" axis reads "3.5", 270 reads
// "270", 1.2 on a "%5.2f" axis "1.20". A format that is not a fixed-point one
// gives four significant digits.
QString axisValueText(const QString &format, double value);

// Where the points lie against the student's line, extended both ways: above
// it (a larger vertical value), below it, or exactly on it. All -1 for a
// vertical line.
struct LineSides
{
    int above = 0;
    int below = 0;
    int on = 0;
};
LineSides countLineSides(const DataSet &data);

// What the screen reader says of a handle of the student's line (0 start,
// 1 end, 2 middle): "End handle at 8.6, 92. Slope 10.3. 7 points above,
// 8 below. Mean squared residual 8.1." The position has one decimal more than
// the ticks; the counts and the residual only while the points are shown.
QString handleAnnouncement(const PlotwiseDoc *doc, int handle);

// The start of what is said of a handle (0 start, 1 end, 2 middle) of a line
// in either pane: which handle, where it lies (`x` and `y`, as the pane
// writes its values) and the line's slope (`slope`; empty for a vertical
// line): "End handle at 8.6, 92. Slope 10.3." or "Start handle at 2, 4.
// Vertical."
QString handlePlaceText(int handle, const QString &x, const QString &y, const QString &slope);

// A figure to be heard: three significant digits, never in the exponent
// form ("2.02e+003" is read out letter by letter): 2020, 8.12, 0.0312, and 0
// for what is smaller than a ten-thousandth.
QString spokenFigure(double value);

// What the screen reader says of a new screen: the title (the first line of
// `screenText`, the screen's text), the sentence that follows it, and that
// the graph has changed, with the graph's name (or the banner's words).
QString screenAnnouncement(const PlotwiseDoc *doc, const QString &screenText);

// The rows of the "Points" table: the points drawn on the graph, none when
// they are hidden (drawn black on black while the lesson text gives them as
// a table).
int shownPointCount(const GraphAxes &axes, const DataSet &data);

// The "Points" table: its name, its description for `rows` rows, the heading
// of a column (0 the horizontal values, 1 the vertical ones: the axis's
// label, or "horizontal value" / "vertical value" for an axis without one),
// the name of a row (0 and up: "point 1", ...), the name of a cell (the
// value as axisValueText gives it) and its description ("point 1, Mass (g)").
QString pointsTableName();
QString pointsTableDescription(int rows);
QString pointsColumnName(const GraphAxes &axes, int column);
QString pointsRowName(int row);
QString pointCellName(const GraphAxes &axes, const QPointF &point, int column);
QString pointCellDescription(int row, const QString &columnName);

// The accessible name of axis edit box `index` of `count` on the horizontal
// (counted from the left) or vertical (counted from the bottom) axis:
// "horizontal axis, left value", "horizontal axis, second value", ...,
// "horizontal axis, right value"; "vertical axis, top value", "vertical
// axis, second value" (the second from the top), ..., "vertical axis, bottom
// value". A single box is the axis's "only value".
QString axisBoxName(bool horizontal, int index, int count);
