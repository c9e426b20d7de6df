// SPDX-License-Identifier: MIT
#pragma once

#include "exercise/dataset.h"
#include "exercise/measurementsheet.h"
#include "graph/graphlayout.h"

#include <QColor>
#include <QLineF>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <optional>
#include <vector>

class GraphAxes;
namespace platform {
class ExactPainter;
}

// The graph of the student's own data: the points of the sheet, the
// least-squares line when shown, the student's three-handle line and, on
// request, the residual plot. The axes come from the record's ranges (the
// student's or the recipe's values) and are drawn as the lessons draw them;
// the lines go through the lessons' drawing, so that the student's line is
// drawn by XOR on the screen and the lessons' drag steps apply unchanged.
//
// A full picture is layered as: axes, the zero line of a residual plot, the
// least-squares line, the student's line with its handles, and the points
// over all of them. Every marker has one colour and is drawn in copy mode,
// so the points' layer is the set of pixels some marker covers: points that
// fall on one device pixel are drawn once, and a million points cost one
// pass over their values and then a pass over the pixels covered.

// The lines of the picture, held as a lessons' data set without points:
// the least-squares line in the correct line's place (yellow), the student's
// line with its handles (cyan, m_fitLine set so that the handles can be
// grabbed), the zero line's flag for a residual plot. setOwnLines sets these
// on `lines` and leaves it without points.
void setOwnLines(DataSet &lines, const std::optional<QLineF> &fitLine,
    const std::optional<QLineF> &studentLine, bool residualPlot = false);

// The pixels covered by the markers of one picture, kept so that a drag step
// can put the points back over what it redraws without a pass over the
// values.
class OwnPointsCover
{
public:
    // The marker's colour and size (screen pixels), as the lessons' points.
    QColor markerColor = PointSet::kDefaultMarkerColor;
    int markerSize = PointSet::kDefaultMarkerSize;

    // The covered pixels in device pixels, row by row.
    QRect bounds() const { return m_bounds; }
    bool covered(int x, int y) const;
    // How many distinct device pixels hold a point's centre.
    std::size_t markedPixelCount() const { return m_marked; }

    // Works the cover out for the points in the layout: each point's pixel
    // (valueToPixel) once, then the marker's shape (as drawMarker draws it on
    // the surface's pixel ratio) over each marked pixel. A point that is no
    // finite number, or whose marker falls wholly outside `area`, is left out.
    //
    // A cover already worked out for the same points (the same values at the
    // same place in memory), axes' ranges, plot, ratio, marker size and area
    // is kept as it is, without a pass over the values: a picture redrawn
    // for a new student's line or least-squares line costs only the lines.
    // Whoever changes the values in place calls Invalidate first.
    void build(const GraphAxes &axes, const GraphLayout &layout, const SheetPoints &points,
        double pixelRatio, const QRect &area);
    // The next Build walks the values again.
    void invalidate() { m_keyValid = false; }
    // How many times Build has walked the values (for checking that a kept
    // cover was kept).
    std::size_t pointPasses() const { return m_passes; }
    // Fills the covered pixels that lie in `part` (all of them when `part` is
    // empty) with the marker colour, in copy mode, as horizontal runs:
    // written straight into the picture when the surface allows it
    // (writableImage), through the painter otherwise.
    void fill(platform::ExactPainter &surface, const QRect &part = QRect()) const;

private:
    // What a cover was worked out from, besides the values themselves.
    struct Key
    {
        const double *pX = nullptr;
        const double *y = nullptr;
        std::size_t pointCount = 0;
        double xMin = 0, xRange = 0, yMin = 0, yRange = 0;
        QRect plot;
        QRect area;
        double pixelRatio = 0;
        int markerSize = 0;
        bool operator==(const Key &) const = default;
    };

    QRect m_bounds;
    int m_stride = 0; // 64-bit words per row
    std::vector<std::uint64_t> m_bits;
    std::size_t m_marked = 0;
    Key m_key;
    bool m_keyValid = false;
    std::size_t m_passes = 0;
};

// The points as markers, each distinct device pixel of a point once: on the
// screen through a cover (filled as runs), on paper marker by marker through
// drawMarker in black. `pCover`, when given, keeps the cover for drag steps.
void drawOwnPoints(platform::ExactPainter &surface, const GraphAxes &axes,
    const GraphLayout &layout, const SheetPoints &points, OwnPointsCover *pCover = nullptr,
    QColor markerColor = PointSet::kDefaultMarkerColor,
    int markerSize = PointSet::kDefaultMarkerSize);

// The whole picture of the sheet's points on the surface for a client area
// of `client`: laid out (layOutGraph), the axes (drawAxes), the lines of
// `lines` (setOwnLines) and the points over them. Returns the layout drawn
// with.
GraphLayout drawOwnGraph(platform::ExactPainter &surface, const GraphAxes &axes,
    const SheetPoints &points, const DataSet &lines, QSize client,
    OwnPointsCover *pCover = nullptr);
void drawOwnGraph(platform::ExactPainter &surface, const GraphAxes &axes, const SheetPoints &points,
    const DataSet &lines, const GraphLayout &layout, OwnPointsCover *pCover = nullptr);

// One drag step on a picture drawn by drawOwnGraph with the same layout and
// cover: the lessons' redraw of the student's line (redrawDraggedLine) moves
// it to `line`, then the points are put back over the part of the picture the
// old and the new line with their handles cover. Afterwards the picture
// equals a full picture of the new line.
void redrawOwnDraggedLine(platform::ExactPainter &surface, const GraphAxes &axes,
    const GraphLayout &layout, DataSet &lines, const OwnPointsCover &cover, const QLineF &line);

// The residuals of the points from the line y = intercept + slope·x, against
// x: the points of a residual plot.
SheetPoints residualPoints(const SheetPoints &points, double slope, double intercept);
