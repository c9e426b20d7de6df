// SPDX-License-Identifier: MIT
#include "exercise/measurementmodel.h"

#include "exercise/measurementtext.h"

#include <QBrush>
#include <QColor>

#include <algorithm>
#include <climits>

using namespace Qt::StringLiterals;

MeasurementModel::MeasurementModel(MeasurementSheet &sheet, QObject *parent)
    : QAbstractTableModel(parent)
    , m_sheet(sheet)
{
}

int MeasurementModel::sheetRows() const
{
    // Capped one below INT_MAX, so that adding the empty row in rowCount() cannot overflow an int.
    return int(std::min<qsizetype>(m_sheet.rowCount(), INT_MAX - 1));
}

int MeasurementModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, hence 0 under a valid parent. A sheet of 3 rows shows 4, the last
    // being the empty one to type into.
    return parent.isValid() ? 0 : sheetRows() + 1;
}

int MeasurementModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : MeasurementSheet::kColumns;
}

QVariant MeasurementModel::data(const QModelIndex &index, int role) const
{
    // checkIndex turns away an index of another model or one past the present size. The empty last
    // row passes, so the sheet is also asked about the row just past its own last.
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const qsizetype row = index.row();
    const int nColumn = index.column();
    const bool marked = m_sheet.cell(row, nColumn) == SheetCell::NotANumber;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_sheet.text(row, nColumn);
    case MarkRole:
        return marked;
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        if (marked)
            return m_sheet.problemText(row, nColumn);
        return {};
    case Qt::BackgroundRole:
        // A pale red that black text reads well on.
        if (marked)
            return QBrush(QColor(255, 214, 214));
        return {};
    case Qt::ForegroundRole:
        if (marked)
            return QBrush(QColor(128, 0, 0));
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    default:
        return {};
    }
}

bool MeasurementModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid()
        || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    const QString text = value.toString();
    const qsizetype row = index.row();
    // Taken before a row may be added, so that the comparison below covers both the insertion and
    // the cell.
    const quint64 before = m_sheet.revision();
    if (row >= m_sheet.rowCount()) {
        // The empty row below the last: typing into it makes it a row, and
        // another empty one follows.
        if (text.trimmed().isEmpty())
            return true;
        // another empty one follows.
        const int nNew = sheetRows() + 1;
        // With 3 sheet rows, the empty row is model row 3. It becomes the sheet's new row 3, and
        // views are told that row 4 is inserted, so the index being edited stays valid.
        beginInsertRows(QModelIndex(), nNew, nNew);
        m_sheet.insertRows(m_sheet.rowCount(), 1);
        endInsertRows();
    }
    m_sheet.setCell(row, index.column(), text);
    // An edit that changes nothing is still accepted, but without signals.
    if (m_sheet.revision() == before)
        return true;
    emit dataChanged(index, index);
    emit sheetEdited();
    return true;
}

QVariant MeasurementModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        // rowCount() includes the empty last row, so that one is numbered too.
        if (role == Qt::DisplayRole && section >= 0 && section < rowCount())
            return QString::number(section + 1);
        return {};
    }
    if (section < 0 || section >= MeasurementSheet::kColumns)
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        const QString heading = m_sheet.heading(section);
        return heading.isEmpty() ? tr("Column %1").arg(section + 1) : heading;
    }
    case Qt::EditRole:
        return m_sheet.heading(section);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return section == m_sheet.acrossColumn() ? tr("Goes across the graph")
                                                 : tr("Goes up the graph");
    default:
        return {};
    }
}

bool MeasurementModel::setHeaderData(
    int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::EditRole || section < 0
        || section >= MeasurementSheet::kColumns)
        return false;
    SheetColumn column;
    // simplified() trims the ends and reduces each run of white space to one blank before the
    // heading is split into quantity and unit.
    splitHeading(value.toString().simplified(), &column.quantity, &column.unit);
    const quint64 before = m_sheet.revision();
    m_sheet.setColumn(section, column);
    if (m_sheet.revision() == before)
        return true;
    emit headerDataChanged(Qt::Horizontal, section, section);
    // The messages of the column's cells name it by its heading.
    if (sheetRows() > 0)
        emit dataChanged(index(0, section), index(sheetRows() - 1, section),
            { Qt::ToolTipRole, Qt::AccessibleDescriptionRole });
    emit sheetEdited();
    return true;
}

Qt::ItemFlags MeasurementModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
}

bool MeasurementModel::insertRows(int row, int count, const QModelIndex &parent)
{
    // A row equal to sheetRows() is allowed and appends to the sheet, just above the empty row.
    if (parent.isValid() || count <= 0 || row < 0 || row > sheetRows())
        return false;
    beginInsertRows(QModelIndex(), row, row + count - 1);
    m_sheet.insertRows(row, count);
    endInsertRows();
    emit sheetEdited();
    return true;
}

bool MeasurementModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || count <= 0 || row < 0 || row >= sheetRows())
        return false;
    // The empty row below the last stays.
    const int last = std::min(row + count, sheetRows()) - 1;
    // The range is cut to the sheet's rows: with 5 rows, removing 10 from row 3 gives last =
    // min(13, 5) - 1 = 4, so rows 3 and 4 go. Views must be told exactly the rows the sheet then
    // loses.
    beginRemoveRows(QModelIndex(), row, last);
    m_sheet.removeRows(row, last - row + 1);
    endRemoveRows();
    emit sheetEdited();
    return true;
}

SheetPaste MeasurementModel::paste(const QModelIndex &at, const QString &text)
{
    // Without a valid index the paste starts at the top left cell.
    const qsizetype row = at.isValid() ? at.row() : 0;
    const int nColumn = at.isValid() ? at.column() : 0;
    // A paste may add rows, change cells and name the columns at once.
    beginResetModel();
    // Must stand between the begin and end of the reset, since views may not rely on their old
    // indexes once the sheet changes. Afterwards sheetEdited is emitted whatever the paste
    // changed.
    const SheetPaste paste = m_sheet.paste(row, nColumn, text);
    endResetModel();
    emit sheetEdited();
    return paste;
}

// Empties the cells but keeps their rows. The empty last row and invalid indexes are passed over.
void MeasurementModel::clearCells(const QModelIndexList &indexes)
{
    bool changed = false;
    for (const QModelIndex &index : indexes) {
        if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid)
            || index.row() >= sheetRows())
            continue;
        // Compared cell by cell, so that dataChanged goes out only for cells that really changed.
        // sheetEdited follows once after the loop, so listeners react to the whole clearing rather
        // than to each cell.
        const quint64 before = m_sheet.revision();
        m_sheet.setCell(index.row(), index.column(), QString());
        if (m_sheet.revision() != before) {
            changed = true;
            emit dataChanged(index, index);
        }
    }
    if (changed)
        emit sheetEdited();
}

void MeasurementModel::reset()
{
    // Nothing is changed between the two calls: they only make views drop their indexes and
    // selection and ask for everything again. Unlike the editing methods, this emits no
    // sheetEdited.
    beginResetModel();
    endResetModel();
}
