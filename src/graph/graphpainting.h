// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>
#include <QString>

class CDataSet;
class CGraphAxes;
namespace platform {
class DrawSurface;
}

// The layers of the graph pane's picture. Each draws on any surface (the
// screen's off-screen image, a printer page, a test image); on paper it
// draws black on white with pens sized in millimetres of the page. `client`
// is the view's client area in screen pixels. Each layer puts back the pen,
// brush, font, text colours and alignment it found.

// Fills the pane black and centres the text on it in green, 30-point
// "Verdana".
void DrawBanner(platform::DrawSurface &surface, const QString &text, QSize client);

// Makes the graph fonts, lays the plot out for the surface, and draws the
// frame, title, labels and both axes with their ticks and values (or, in edit
// mode on the screen, moves the edit boxes to their ticks). Leaves the layout
// in the record and deletes the fonts again.
void DrawAxes(platform::DrawSurface &surface, CGraphAxes &axes, QSize client);

// A whole graph screen: axes, differentials, correct and saved lines, the
// student's line, the sum of differentials and, over all of them, the points.
// A picture that later drag steps draw over passes pSumDrawn, which is given
// the sum text drawn (the picture starts blank: nothing to wipe).
void DrawGraphScreen(platform::DrawSurface &surface, CGraphAxes &axes, const CDataSet &data,
    QSize client, QString *pSumDrawn = nullptr);

// The layers of a graph screen above its axes, in their order: differentials,
// correct and saved lines, the student's line, the sum of differentials and
// the points. A drag step draws them again over its XOR erase; pSumDrawn is
// the sum text on the picture (DrawSumOfDifferentials).
void DrawDataLayers(platform::DrawSurface &surface, const CGraphAxes &axes, const CDataSet &data,
    QString *pSumDrawn = nullptr);
