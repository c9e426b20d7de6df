// SPDX-License-Identifier: MIT
#pragma once

class CDataSet;
struct ScreenRecord;

// Appends the table of the data set's points (a header, one row per point, on
// the kinetics screen a closing note) to the screen's text, on the screens
// that show one (4, 6, 8 and 9); other screens' texts are left as they are.
void AppendDataTable(const CDataSet &data, ScreenRecord &rec);
