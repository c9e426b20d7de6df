// SPDX-License-Identifier: MIT
#pragma once

class DataSet;
class GraphAxes;
class QString;

// An axis label as every graph of the program writes it: the quantity, then
// in brackets what one unit of the tick values stands for, the power of ten
// with the unit: "Time (10⁻³ min)", "X (10⁻⁴)"; "Time (min)" for the power 0,
// and the quantity alone for the power 0 without a unit.
QString tickUnitLabel(const QString &quantity, int power, const QString &unit);

// Gives the graph record the settings of the data set's screen (m_screen):
// title, axis labels, divisions, tick formats and masks, axis ranges, the
// banner colours, and on the scaling exercises the axis edit boxes. Fields
// the screen does not set keep their values.
void configureGraph(GraphAxes &axes, const DataSet &data);
