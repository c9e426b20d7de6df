// SPDX-License-Identifier: MIT
#pragma once

#include <QTableView>

class MeasurementModel;

// The student's table of measurements in the workspace: Ctrl+V pastes a
// block at the current cell, Delete and Backspace empty the cells chosen, and
// Enter after typing a cell goes on to the cell below, as a lab notebook is
// copied column by column. Ctrl+Insert inserts an empty row above the current
// one and Ctrl+Delete removes the rows chosen (also from the context menu).
// Tab leaves the table when no cell is being edited, so that every control is
// reached.
class MeasurementTableView : public QTableView
{
    Q_OBJECT

public:
    // The table shows and edits the model, which outlives it.
    explicit MeasurementTableView(MeasurementModel &model, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    template <typename F>
    void addTableAction(const QString &text, const QString &name, const QKeySequence &keys, F fn);
    // An empty row above the current one.
    void insertRow();
    // The rows of the cells chosen, or the current one's.
    void removeRows();
    // The clipboard's rows at the current cell; the block pasted stays
    // chosen.
    void paste();

    MeasurementModel &m_model;
};
