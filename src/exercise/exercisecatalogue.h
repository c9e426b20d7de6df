// SPDX-License-Identifier: MIT
#pragma once

class CDataSet;
class CGraphAxes;

// Gives the graph record the settings of the data set's screen (m_nScreen):
// title, axis labels, divisions, tick formats and masks, axis ranges, the
// banner colours, and on the scaling exercises the axis edit boxes. Fields
// the screen does not set keep their values.
void ConfigureGraph(CGraphAxes &axes, const CDataSet &data);
