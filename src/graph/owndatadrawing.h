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

class CGraphAxes;
namespace platform {
class CExactPainter;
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
// line with its handles (cyan, m_bFitLine set so that the handles can be
// grabbed), the zero line's flag for a residual plot. SetOwnLines sets these
// on `lines` and leaves it without points.
void SetOwnLines(CDataSet &lines, const std::optional<QLineF> &fitLine,
    const std::optional<QLineF> &studentLine, bool residualPlot = false);

// The pixels covered by the markers of one picture, kept so that a drag step
// can put the points back over what it redraws without a pass over the
// values.
class COwnPointsCover
{
public:
    // The marker's colour and size (screen pixels), as the lessons' points.
    QColor markerColor = PointSet::kDefaultMarkerColor;
    int nMarkerSize = PointSet::kDefaultMarkerSize;

    // The covered pixels in device pixels, row by row.
    QRect Bounds() const { return m_bounds; }
    bool Covered(int x, int y) const;
    // How many distinct device pixels hold a point's centre.
    std::size_t MarkedPixelCount() const { return m_nMarked; }

    // Works the cover out for the points in the layout: each point's pixel
    // (ValueToPixel) once, then the marker's shape (as DrawMarker draws it on
    // the surface's pixel ratio) over each marked pixel. A point that is no
    // finite number, or whose marker falls wholly outside `area`, is left out.
    //
    // A cover already worked out for the same points (the same values at the
    // same place in memory), axes' ranges, plot, ratio, marker size and area
    // is kept as it is, without a pass over the values: a picture redrawn
    // for a new student's line or least-squares line costs only the lines.
    // Whoever changes the values in place calls Invalidate first.
    void Build(const CGraphAxes &axes, const GraphLayout &layout, const SheetPoints &points,
        double pixelRatio, const QRect &area);
    // The next Build walks the values again.
    void Invalidate() { m_bKeyValid = false; }
    // How many times Build has walked the values (for checking that a kept
    // cover was kept).
    std::size_t PointPasses() const { return m_nPasses; }
    // Fills the covered pixels that lie in `part` (all of them when `part` is
    // empty) with the marker colour, in copy mode, as horizontal runs:
    // written straight into the picture when the surface allows it
    // (WritableImage), through the painter otherwise.
    void Fill(platform::CExactPainter &surface, const QRect &part = QRect()) const;

private:
    // What a cover was worked out from, besides the values themselves.
    struct Key
    {
        const double *pX = nullptr;
        const double *pY = nullptr;
        std::size_t nPoints = 0;
        double xMin = 0, xRange = 0, yMin = 0, yRange = 0;
        QRect plot;
        QRect area;
        double pixelRatio = 0;
        int nMarkerSize = 0;
        bool operator==(const Key &) const = default;
    };

    QRect m_bounds;
    int m_nStride = 0; // 64-bit words per row
    std::vector<std::uint64_t> m_bits;
    std::size_t m_nMarked = 0;
    Key m_key;
    bool m_bKeyValid = false;
    std::size_t m_nPasses = 0;
};

// The points as markers, each distinct device pixel of a point once: on the
// screen through a cover (filled as runs), on paper marker by marker through
// DrawMarker in black. `pCover`, when given, keeps the cover for drag steps.
void DrawOwnPoints(platform::CExactPainter &surface, const CGraphAxes &axes,
    const GraphLayout &layout, const SheetPoints &points, COwnPointsCover *pCover = nullptr,
    QColor markerColor = PointSet::kDefaultMarkerColor,
    int nMarkerSize = PointSet::kDefaultMarkerSize);

// The whole picture of the sheet's points on the surface for a client area
// of `client`: laid out (LayOutGraph), the axes (DrawAxes), the lines of
// `lines` (SetOwnLines) and the points over them. Returns the layout drawn
// with.
GraphLayout DrawOwnGraph(platform::CExactPainter &surface, const CGraphAxes &axes,
    const SheetPoints &points, const CDataSet &lines, QSize client,
    COwnPointsCover *pCover = nullptr);
void DrawOwnGraph(platform::CExactPainter &surface, const CGraphAxes &axes,
    const SheetPoints &points, const CDataSet &lines, const GraphLayout &layout,
    COwnPointsCover *pCover = nullptr);

// One drag step on a picture drawn by DrawOwnGraph with the same layout and
// cover: the lessons' redraw of the student's line (RedrawDraggedLine) moves
// it to `line`, then the points are put back over the part of the picture the
// old and the new line with their handles cover. Afterwards the picture
// equals a full picture of the new line.
void RedrawOwnDraggedLine(platform::CExactPainter &surface, const CGraphAxes &axes,
    const GraphLayout &layout, CDataSet &lines, const COwnPointsCover &cover, const QLineF &line);

// The residuals of the points from the line y = intercept + slope·x, against
// x: the points of a residual plot.
SheetPoints ResidualPoints(const SheetPoints &points, double slope, double intercept);
