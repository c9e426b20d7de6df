// SPDX-License-Identifier: MIT
#pragma once

#include "exercise/graphaxes.h"
#include "exercise/measurementsheet.h"

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

class WorkspaceSession;
namespace platform {
class ExactPainter;
}

// The page of the student's own data that is printed or exported: the graph
// as the workspace's pane draws it (the axes with the title that names the
// data, the points or the residuals, the lines) with the results under it.
// The page is laid out for itself, from the size of the page alone: nothing
// of the pane's picture or layout is used or changed.

struct OwnDataPage
{
    // The title (the data file's name, or "My own data"), labels and ranges.
    const GraphAxes &axes;
    // The points drawn: the residuals on a residual plot.
    const SheetPoints &points;
    // The lines drawn (setOwnLines): the least-squares line, the student's
    // line with its handles, or the zero line of a residual plot.
    std::optional<QLineF> fitLine;
    std::optional<QLineF> studentLine;
    bool residualPlot = false;
    // The results under the graph; a line break starts a new line.
    QString text;
};

// The axes a page is drawn with: the pane's, without the boxes along them
// (widgets of the pane, where the student types the scale): the page writes
// the values at its ticks instead.
void ownDataPageAxes(const GraphAxes &pane, GraphAxes &page);

// The results a page carries, as the Results box gives them: with the fit
// shown, the slope and intercept with their uncertainties in units, r², s and
// how far the student's line is from the fit; otherwise the data's name and
// how many points the graph shows, then why no line can be fitted, if so.
QString ownDataPageText(const WorkspaceSession &session, const QString &dataName);

// The text's lines broken at spaces so that each fits `width` pixels in the
// font (a word longer than that stands alone on its line); an empty line of
// the text stays as an empty line.
QStringList wrapText(
    const platform::ExactPainter &surface, const QFont &font, const QString &text, int width);

// Where the parts of a page go on a surface of `page` pixels.
struct OwnDataPageLayout
{
    // The graph's client area: on paper the page's width and three quarters
    // of it high, or less when the text needs the room; on a picture all the
    // height the text leaves. Empty when the text leaves too little.
    QRect graph;
    // The results' lines, one font height apart, from `textTopLeft` on.
    QStringList lines;
    QPoint textTopLeft;
    int lineHeight = 0;
};
OwnDataPageLayout layOutOwnDataPage(
    platform::ExactPainter &surface, const OwnDataPage &page, QSize pageSize);

// Draws the page on the surface: a sheet of the background first when
// `sheet` is set (white on paper, black on a picture), the graph in its area
// and the results under it; black on white on paper, in the pane's colours on
// a picture. False, with nothing drawn, when the painter is not active or the
// page has no room for the graph.
bool drawOwnDataPage(
    platform::ExactPainter &surface, const OwnDataPage &page, QSize pageSize, bool sheet);

// On a picture of `width` pixels at `dotsPerInch`: how many pixels the
// results take under the graph (with the line between them), and how high the
// picture must at least be for the results and a graph.
int ownDataPictureTextHeight(const OwnDataPage &page, int width, int dotsPerInch);
int ownDataPictureMinimumHeight(const OwnDataPage &page, int width, int dotsPerInch);

// The page as a picture of `size` pixels at `dotsPerInch` (the pane's
// resolution, so that its text is as large as on the screen), in the pane's
// colours; a null image when the size is empty, larger than `maxSide` either
// way, or leaves no room for the graph.
QImage renderOwnDataPicture(const OwnDataPage &page, QSize size, int dotsPerInch, int maxSide);
