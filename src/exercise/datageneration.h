// SPDX-License-Identifier: MIT
#pragma once

class DataSet;
class GraphAxes;
class QString;

// Sets the data set's generation parameters, lines and flags for its screen
// (m_screen), from the axis ranges the graph settings have just given and
// the screen's settings (screendata.h); on the kinetics screen also the
// horizontal axis label.
void setUpExercise(GraphAxes &axes, DataSet &data);

// Makes the points of the data set's screen, as its settings (screendata.h)
// say; on the scaling, exponents and kinetics screens also appends their
// data table to the screen's text.
void generateData(DataSet &data, QString &text);

// The heating curve: nine fixed points, x = 1 to 9, with a plateau at 295 K.
void makeHeatingCurve(DataSet &data);

// The kinetics curve: 14 points evenly spaced from the start x to the end x
// of the correct line, y = 2 + sqrt(x × m_exponentScale).
void makeKineticsCurve(DataSet &data);

// n points about the correct line, one in each of n equal parts of its x
// range (at the middle, or at random with m_randomX, at least m_xInset
// inside the part), each with a Rayleigh-sized random error of scale
// m_randomError, below 4.56 × m_randomError, and random sign (opposite
// signs for each pair of neighbours with m_balancedSigns), plus
// m_systematicError. On screen 9 y is the square root of x plus the error.
// Every point is finite: a draw that would make it infinite or undefined is
// drawn again; so is a point outside the plot when m_keepInPlot is set.
void generateLineData(DataSet &data, int n, int screen);
