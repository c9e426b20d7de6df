// SPDX-License-Identifier: MIT
#include "app/measurementtable.h"

#include "exercise/measurementmodel.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

// Turns keys and context menu actions on the table into calls on the measurement model. Paste and
// clearing are caught in keyPressEvent(), which hands other keys to the base class; inserting and
// removing rows come in through actions the constructor adds once. The model holds the cells, so
// the methods that insert, remove or paste note the current cell first, change the model, and only
// then set the current cell anew.
template <typename F>
void MeasurementTableView::addTableAction(
    const QString &text, const QString &name, const QKeySequence &keys, F fn)
{
    auto *action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(keys);
    // Fires only while the table itself has the focus, so an open cell editor keeps these keys.
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, fn);
    addAction(action);
}

MeasurementTableView::MeasurementTableView(MeasurementModel &model, QWidget *parent)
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
    addTableAction(tr("Insert row"), QStringLiteral("insertRowAction"),
        QKeySequence(Qt::CTRL | Qt::Key_Insert), [this] { insertRow(); });
    addTableAction(tr("Remove rows"), QStringLiteral("removeRowsAction"),
        QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { removeRows(); });
}

void MeasurementTableView::keyPressEvent(QKeyEvent *event)
{
    // A key that an open editor leaves unhandled can still reach the table; it must not clear or
    // paste cells then.
    if (state() != QAbstractItemView::EditingState) {
        if (event->matches(QKeySequence::Paste)) {
            paste();
            return;
        }
        if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
            QModelIndexList indexes = selectionModel()->selectedIndexes();
            if (indexes.isEmpty() && currentIndex().isValid())
                indexes.append(currentIndex());
            m_model.clearCells(indexes);
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void MeasurementTableView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    // The default delegate gives this hint for Enter. Tab and Backtab give others, which the base
    // class has already acted on.
    if (hint == QAbstractItemDelegate::SubmitModelCache) {
        const QModelIndex current = currentIndex();
        const QModelIndex below = m_model.index(current.row() + 1, current.column());
        if (below.isValid())
            setCurrentIndex(below);
    }
}

void MeasurementTableView::insertRow()
{
    const QModelIndex current = currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    if (m_model.insertRows(std::min(row, m_model.rowCount() - 1), 1))
        setCurrentIndex(m_model.index(row, current.isValid() ? current.column() : 0));
}

void MeasurementTableView::removeRows()
{
    const QModelIndex current = currentIndex();
    // An invalid index has row -1, so without a current cell first stays below 0 and nothing is
    // removed. With row 4 current and rows 2 to 4 chosen, the span is 2 to 4, three rows.
    int first = current.row();
    int last = current.row();
    for (const QModelIndex &index : selectionModel()->selectedIndexes()) {
        first = std::min(first, index.row());
        last = std::max(last, index.row());
    }
    if (first < 0 || !m_model.removeRows(first, last - first + 1))
        return;
    // The row count is read again after the removal: if rows 4 and 5 go and four remain, the
    // current row becomes 3.
    setCurrentIndex(m_model.index(
        std::min(first, m_model.rowCount() - 1), current.isValid() ? current.column() : 0));
}

void MeasurementTableView::paste()
{
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty())
        return;
    const QModelIndex at = currentIndex();
    // Kept as plain numbers, since the paste can leave the index itself out of date.
    const int row = at.isValid() ? at.row() : 0;
    const int nColumn = at.isValid() ? at.column() : 0;
    const SheetPaste paste = m_model.paste(at, text);
    // The model was shown again from scratch: the block stays chosen.
    const QModelIndex first = m_model.index(int(paste.firstRow), nColumn);
    setCurrentIndex(first.isValid() ? first : m_model.index(row, nColumn));
    // Without pasted rows there is no last row to work out; firstRow 2 with 3 rows ends at row 4.
    if (paste.rows > 0) {
        const QModelIndex last = m_model.index(int(paste.firstRow + paste.rows - 1),
            paste.cellsLeftOut > 0 || nColumn == 0 ? 1 : nColumn);
        selectionModel()->select(QItemSelection(first, last), QItemSelectionModel::ClearAndSelect);
    }
}
