// SPDX-License-Identifier: MIT
#pragma once

#include <QSplitter>

// The splitter of the main window: the graph pane left, the control pane
// right. The bar between them cannot be grabbed or dragged and the cursor
// stays an arrow over it; the panes themselves take the mouse as usual. The
// main frame sets the column widths (MainFrame::layOutPanes).
class FixedSplitter : public QSplitter
{
    Q_OBJECT

public:
    explicit FixedSplitter(QWidget *parent = nullptr);

    // Makes the bars between the panes dead to the mouse. Call after the panes
    // have been added.
    void fixBars();

    // Lays out column 0 (the graph) and column 1 (the control pane): each
    // column's ideal and minimum widths, in pixels.
    void setColumnInfo(int col, int ideal, int minimum);
    void recalcLayout();

private:
    int m_ideal[2] = { 0, 0 };
};
