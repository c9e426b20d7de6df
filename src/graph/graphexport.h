// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPageLayout>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class GraphView;
class QPaintDevice;
class QWidget;

// Export of the current screen's graph to a file ("Export graph..." in the
// File menu): PNG as the pane shows it, at a chosen size; PDF and SVG black on
// white as the printed page draws it, filling and centred on the page. Every format is drawn by the
// same painting routines as the pane and the page, and each export leaves the screen's layout (and
// the axis edit boxes) as the pane had them.

enum class GraphExportFormat { None, Png, Pdf, Svg };

// The format a file name asks for by its suffix (case-insensitive), or None.
GraphExportFormat exportFormatOfPath(const QString &path);

// Whether the view's current screen has a graph to export: the screens the
// print commands apply to, whether or not there is a printer.
bool canExportGraph(const GraphView &view);

// The graph as the pane would show it at `size` pixels (RGB32, at the pane's
// resolution, so that text is as large as on the screen). A null image when
// there is no graph or the size is empty or absurdly large.
QImage renderGraphImage(GraphView &view, QSize size);

// The pages of PDF and SVG are laid out as a printed page (a whole number of
// page pixels per pane pixel), at the largest such scale that fits the page
// both ways, and centred on it; the page lies landscape when the pane is
// wider than high.
QPageLayout::Orientation exportOrientation(QSize pane);
// Where the graph goes on a page of `page` pixels for a pane of `pane`
// logical pixels; empty when either is empty.
QRect exportPageArea(QSize page, QSize pane);
// Draws the graph as an exported page on a device (a white sheet with the
// graph in its area), black on white; false on a screen without a graph.
bool drawGraphExportPage(GraphView &view, QPaintDevice &page);

// Each writes the file and returns whether it was written. Nothing is written
// on a screen without a graph.
bool exportGraphPng(GraphView &view, const QString &path, QSize size);
// One A4 page.
bool exportGraphPdf(GraphView &view, const QString &path);
// One A4 page at 600 pixels per inch.
bool exportGraphSvg(GraphView &view, const QString &path);

// What the export command writes, each returning whether the file was
// written: a PNG at a size in pixels (the size dialog starts at `pngSize` and
// goes no lower than `pngMinimum`), a PDF and an SVG.
struct GraphExportWriters
{
    QSize pngSize;
    QSize pngMinimum = QSize(16, 16);
    std::function<bool(const QString &path, QSize size)> png;
    std::function<bool(const QString &path)> pdf;
    std::function<bool(const QString &path)> svg;
};

// The command's dialogs: asks for the file (and its format, by the filter
// chosen or the name's suffix), for PNG the size in pixels, writes the file
// and says why if it cannot be written. `parent` owns the dialogs.
void exportWithDialogs(const GraphExportWriters &writers, QWidget *parent);

// The command on the lessons' graph: the pane's size to begin with.
void exportGraph(GraphView &view, QWidget *parent);

// What the student is told when the file at `path` could not be written,
// naming the file and, where it can be told, why: a folder that is not
// there or cannot be written to, a file that cannot be replaced.
QString exportRefusal(const QString &path);

// The largest side of an exported PNG, in pixels.
constexpr int kMaxExportSide = 10000;
