// SPDX-License-Identifier: MIT
#pragma once

class DataSet;
class QString;

// Appends the table of the data set's points (a header, one row per point, on
// the kinetics screen a closing note) to the screen's text, on the screens
// that show one (4, 6, 8 and 9); other screens' texts are left as they are.
void appendDataTable(const DataSet &data, QString &text);

// Rounds the points of a screen with a table (4, 6, 8 and 9) to the precision
// their rows show, so that the table is the data: the check and the answer
// screen use exactly the numbers the student reads. Other screens' points are
// left as they are.
void roundToTable(DataSet &data);
