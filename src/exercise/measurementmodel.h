// SPDX-License-Identifier: MIT
#pragma once

#include "exercise/measurementsheet.h"

#include <QAbstractTableModel>
#include <QModelIndexList>

// The student's table as an editable item model, for a table view: two
// columns headed "Quantity (unit)" (the headings editable too), the cells as
// typed, and one empty row below the last to type a new one into. A cell
// that is no number is marked (MarkRole, a background) and says why in its
// tool tip and accessible description.
//
// The model edits a sheet it does not own. After each edit it emits
// sheetEdited; a sheet changed or replaced by someone else is shown again by
// Reset.
class MeasurementModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // True for a cell left out of the graph and the fit.
    static constexpr int MarkRole = Qt::UserRole + 1;

    explicit MeasurementModel(MeasurementSheet &sheet, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
        int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    // Pastes a block of tab-, semicolon- or comma-separated text with its
    // first cell at the index (the top left cell when it is not valid).
    SheetPaste paste(const QModelIndex &at, const QString &text);
    // Empties the cells; the rows stay.
    void clearCells(const QModelIndexList &indexes);

public slots:
    // The sheet changed behind the model's back: shown again from scratch.
    void reset();

signals:
    void sheetEdited();

private:
    // The rows of the sheet, which the view shows one more than.
    int sheetRows() const;

    MeasurementSheet &m_sheet;
};
