// SPDX-License-Identifier: MIT
#include "app/measurementtable.h"

#include "exercise/measurementmodel.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

template <typename F>
void CMeasurementTable::AddAction(
    const QString &strText, const QString &strName, const QKeySequence &keys, F fn)
{
    auto *pAction = new QAction(strText, this);
    pAction->setObjectName(strName);
    pAction->setShortcut(keys);
    pAction->setShortcutContext(Qt::WidgetShortcut);
    connect(pAction, &QAction::triggered, this, fn);
    addAction(pAction);
}

CMeasurementTable::CMeasurementTable(CMeasurementModel &model, QWidget *parent)
    : QTableView(parent)
    , m_model(model)
{
    setModel(&model);
    setTabKeyNavigation(false);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows in and out, by keys or the table's context menu.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    AddAction(tr("Insert row"), QStringLiteral("insertRowAction"),
        QKeySequence(Qt::CTRL | Qt::Key_Insert), [this] { InsertRow(); });
    AddAction(tr("Remove rows"), QStringLiteral("removeRowsAction"),
        QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { RemoveRows(); });
}

void CMeasurementTable::keyPressEvent(QKeyEvent *pEvent)
{
    if (state() != QAbstractItemView::EditingState) {
        if (pEvent->matches(QKeySequence::Paste)) {
            Paste();
            return;
        }
        if (pEvent->key() == Qt::Key_Delete || pEvent->key() == Qt::Key_Backspace) {
            QModelIndexList indexes = selectionModel()->selectedIndexes();
            if (indexes.isEmpty() && currentIndex().isValid())
                indexes.append(currentIndex());
            m_model.ClearCells(indexes);
            return;
        }
    }
    QTableView::keyPressEvent(pEvent);
}

void CMeasurementTable::closeEditor(QWidget *pEditor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(pEditor, hint);
    if (hint == QAbstractItemDelegate::SubmitModelCache) {
        const QModelIndex current = currentIndex();
        const QModelIndex below = m_model.index(current.row() + 1, current.column());
        if (below.isValid())
            setCurrentIndex(below);
    }
}

void CMeasurementTable::InsertRow()
{
    const QModelIndex current = currentIndex();
    const int nRow = current.isValid() ? current.row() : 0;
    if (m_model.insertRows(std::min(nRow, m_model.rowCount() - 1), 1))
        setCurrentIndex(m_model.index(nRow, current.isValid() ? current.column() : 0));
}

void CMeasurementTable::RemoveRows()
{
    const QModelIndex current = currentIndex();
    int nFirst = current.row();
    int nLast = current.row();
    for (const QModelIndex &index : selectionModel()->selectedIndexes()) {
        nFirst = std::min(nFirst, index.row());
        nLast = std::max(nLast, index.row());
    }
    if (nFirst < 0 || !m_model.removeRows(nFirst, nLast - nFirst + 1))
        return;
    setCurrentIndex(m_model.index(
        std::min(nFirst, m_model.rowCount() - 1), current.isValid() ? current.column() : 0));
}

void CMeasurementTable::Paste()
{
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty())
        return;
    const QModelIndex at = currentIndex();
    const int nRow = at.isValid() ? at.row() : 0;
    const int nColumn = at.isValid() ? at.column() : 0;
    const SheetPaste paste = m_model.Paste(at, text);
    // The model was shown again from scratch: the block stays chosen.
    const QModelIndex first = m_model.index(int(paste.nFirstRow), nColumn);
    setCurrentIndex(first.isValid() ? first : m_model.index(nRow, nColumn));
    if (paste.nRows > 0) {
        const QModelIndex last = m_model.index(int(paste.nFirstRow + paste.nRows - 1),
            paste.nCellsLeftOut > 0 || nColumn == 0 ? 1 : nColumn);
        selectionModel()->select(QItemSelection(first, last), QItemSelectionModel::ClearAndSelect);
    }
}
