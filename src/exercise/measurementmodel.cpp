// SPDX-License-Identifier: MIT
#include "exercise/measurementmodel.h"

#include "exercise/measurementtext.h"

#include <QBrush>
#include <QColor>

#include <algorithm>
#include <climits>

using namespace Qt::StringLiterals;

CMeasurementModel::CMeasurementModel(CMeasurementSheet &sheet, QObject *parent)
    : QAbstractTableModel(parent)
    , m_sheet(sheet)
{
}

int CMeasurementModel::SheetRows() const
{
    return int(std::min<qsizetype>(m_sheet.RowCount(), INT_MAX - 1));
}

int CMeasurementModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : SheetRows() + 1;
}

int CMeasurementModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : CMeasurementSheet::kColumns;
}

QVariant CMeasurementModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const qsizetype nRow = index.row();
    const int nColumn = index.column();
    const bool bMarked = m_sheet.Cell(nRow, nColumn) == SheetCell::NotANumber;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_sheet.Text(nRow, nColumn);
    case MarkRole:
        return bMarked;
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        if (bMarked)
            return m_sheet.ProblemText(nRow, nColumn);
        return {};
    case Qt::BackgroundRole:
        // A pale red that black text reads well on.
        if (bMarked)
            return QBrush(QColor(255, 214, 214));
        return {};
    case Qt::ForegroundRole:
        if (bMarked)
            return QBrush(QColor(128, 0, 0));
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    default:
        return {};
    }
}

bool CMeasurementModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid()
        || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    const QString text = value.toString();
    const qsizetype nRow = index.row();
    const quint64 nBefore = m_sheet.Revision();
    if (nRow >= m_sheet.RowCount()) {
        // The empty row below the last: typing into it makes it a row, and
        // another empty one follows.
        if (text.trimmed().isEmpty())
            return true;
        // another empty one follows.
        const int nNew = SheetRows() + 1;
        beginInsertRows(QModelIndex(), nNew, nNew);
        m_sheet.InsertRows(m_sheet.RowCount(), 1);
        endInsertRows();
    }
    m_sheet.SetCell(nRow, index.column(), text);
    if (m_sheet.Revision() == nBefore)
        return true;
    emit dataChanged(index, index);
    emit sheetEdited();
    return true;
}

QVariant CMeasurementModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        if (role == Qt::DisplayRole && section >= 0 && section < rowCount())
            return QString::number(section + 1);
        return {};
    }
    if (section < 0 || section >= CMeasurementSheet::kColumns)
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        const QString heading = m_sheet.Heading(section);
        return heading.isEmpty() ? tr("Column %1").arg(section + 1) : heading;
    }
    case Qt::EditRole:
        return m_sheet.Heading(section);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return section == m_sheet.AcrossColumn() ? tr("Goes across the graph")
                                                 : tr("Goes up the graph");
    default:
        return {};
    }
}

bool CMeasurementModel::setHeaderData(
    int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::EditRole || section < 0
        || section >= CMeasurementSheet::kColumns)
        return false;
    SheetColumn column;
    SplitHeading(value.toString().simplified(), &column.quantity, &column.unit);
    const quint64 nBefore = m_sheet.Revision();
    m_sheet.SetColumn(section, column);
    if (m_sheet.Revision() == nBefore)
        return true;
    emit headerDataChanged(Qt::Horizontal, section, section);
    // The messages of the column's cells name it by its heading.
    if (SheetRows() > 0)
        emit dataChanged(index(0, section), index(SheetRows() - 1, section),
            { Qt::ToolTipRole, Qt::AccessibleDescriptionRole });
    emit sheetEdited();
    return true;
}

Qt::ItemFlags CMeasurementModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
}

bool CMeasurementModel::insertRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || count <= 0 || row < 0 || row > SheetRows())
        return false;
    beginInsertRows(QModelIndex(), row, row + count - 1);
    m_sheet.InsertRows(row, count);
    endInsertRows();
    emit sheetEdited();
    return true;
}

bool CMeasurementModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || count <= 0 || row < 0 || row >= SheetRows())
        return false;
    // The empty row below the last stays.
    const int nLast = std::min(row + count, SheetRows()) - 1;
    beginRemoveRows(QModelIndex(), row, nLast);
    m_sheet.RemoveRows(row, nLast - row + 1);
    endRemoveRows();
    emit sheetEdited();
    return true;
}

SheetPaste CMeasurementModel::Paste(const QModelIndex &at, const QString &text)
{
    const qsizetype nRow = at.isValid() ? at.row() : 0;
    const int nColumn = at.isValid() ? at.column() : 0;
    // A paste may add rows, change cells and name the columns at once.
    beginResetModel();
    const SheetPaste paste = m_sheet.Paste(nRow, nColumn, text);
    endResetModel();
    emit sheetEdited();
    return paste;
}

void CMeasurementModel::ClearCells(const QModelIndexList &indexes)
{
    bool bChanged = false;
    for (const QModelIndex &index : indexes) {
        if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid)
            || index.row() >= SheetRows())
            continue;
        const quint64 nBefore = m_sheet.Revision();
        m_sheet.SetCell(index.row(), index.column(), QString());
        if (m_sheet.Revision() != nBefore) {
            bChanged = true;
            emit dataChanged(index, index);
        }
    }
    if (bChanged)
        emit sheetEdited();
}

void CMeasurementModel::Reset()
{
    beginResetModel();
    endResetModel();
}
