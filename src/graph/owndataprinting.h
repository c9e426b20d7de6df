// SPDX-License-Identifier: MIT
#pragma once

#include "graph/owndatapage.h"

#include <QSize>
#include <QString>

class QPrinter;

// The page of the student's own data (owndatapage.h) on paper and in files:
// printed on a printer, and exported as PNG (in the pane's colours, at a
// chosen size), PDF and SVG (black on white, as on paper).

// Prints the page on the printer and ends the job. False, with nothing
// drawn, when no page could be begun on the printer or the page has no room
// for the graph.
bool printOwnDataPage(const OwnDataPage &page, QPrinter &printer);

// Each writes the file and returns whether it was written.
// A picture of `size` pixels at the pane's `dotsPerInch`.
bool exportOwnDataPng(const OwnDataPage &page, const QString &path, QSize size, int dotsPerInch);
// One upright A4 page.
bool exportOwnDataPdf(const OwnDataPage &page, const QString &path);
// One upright A4 page at 600 pixels per inch.
bool exportOwnDataSvg(const OwnDataPage &page, const QString &path);
