// SPDX-License-Identifier: MIT
#include "graph/pointstableaccessible.h"

#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "graph/graphdescription.h"
#include "graph/graphgeometry.h"
#include "graph/graphview.h"
#include "lesson/plotwisedoc.h"

#include <QPointer>
#include <QWindow>
#include <map>
#include <utility>

namespace {

// Presents the points of a GraphView to assistive tools as a read-only table with two columns, one
// row per point. The table holds no copy of the data: each query goes through the view to its
// document, so counts, names and rectangles follow the document as it stands. Cells know only
// their row and column and turn to the table for the document and the row count. They are made the
// first time they are asked for, registered with QAccessible and found again by id, so each keeps
// a raw pointer to a table that must outlive its use.
constexpr int kColumnCount = 2; // horizontal value, vertical value

// The screen rectangle of the plot area in the view's layout, or of the
// whole pane while the view has no plot laid out.
QRect PlotRect(const GraphView &view)
{
    // In global screen coordinates, which is what accessible rectangles are given in.
    const QRect pane(view.mapToGlobal(QPoint(0, 0)), view.size());
    const QRect &area = view.graphLayout().plot;
    if (area.width() <= 0 || area.height() <= 0)
        return pane;
    // The layout is in device pixels while the pane is in logical ones, so everything is divided
    // by the ratio: at 1.5 a plot starting at 90 starts at logical 60.
    const double ratio = view.pixelRatio();
    const QRect plot(QPoint(qRound(area.left() / ratio), qRound(area.top() / ratio)),
        QSize(qRound(area.width() / ratio), qRound(area.height() / ratio)));
    // The intersection keeps the result within the pane, which rounding could otherwise overstep
    // by a pixel.
    return plot.translated(pane.topLeft()) & pane;
}

// Declared ahead because cells point to their table. The cell methods that call it are defined
// below the table's class, where it is complete.
class PointsTableAccessible;

// A cell of the "Points" table (row 0 and up), or the header of its column
// (row -1).
class PointCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    PointCellAccessible(GraphView *view, PointsTableAccessible *table, int row, int column)
        : m_view(view)
        , m_table(table)
        , m_row(row)
        , m_column(column)
    {
    }

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override;
    QAccessible::Role role() const override
    {
        // PointsTableAccessible::childAt relies on this role to leave the headers out of its
        // search.
        return m_row < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Only body cells offer the cell interface. A header answers null, so indexOfChild has to
        // recognise headers by their pointer instead.
        if (type == QAccessible::TableCellInterface && m_row >= 0)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override;

private:
    // Becomes null when the view is destroyed, so it is tested before each use.
    QPointer<GraphView> m_view;
    // Not owned, and used without a null check.
    PointsTableAccessible *m_table;
    int m_row;
    int m_column;
};

class PointsTableAccessible : public QAccessibleInterface, public QAccessibleTableInterface
{
public:
    PointsTableAccessible(GraphView *view, std::shared_ptr<AccessibleIdList> ids)
        : m_view(view)
        , m_ids(std::move(ids))
    {
    }

    // Null when the view is gone or has no document. A non-null result therefore also proves that
    // m_view may be dereferenced.
    const PlotwiseDoc *doc() const { return m_view ? m_view->document() : nullptr; }
    GraphView *View() const { return m_view; }
    // The interface of a cell (row -1 for a column's header), made once.
    QAccessibleInterface *cell(int row, int column) const
    {
        // Row -1 passes even with no points, so the headers exist in an empty table.
        if (column < 0 || column >= kColumnCount || row < -1 || row >= rowCount())
            return nullptr;
        const auto key = std::make_pair(row, column);
        auto found = m_cells.find(key);
        // The map holds ids rather than pointers, because QAccessible may have deleted an
        // interface since. Its id then yields null, and a new cell is made below and replaces the
        // entry.
        if (found != m_cells.end())
            if (QAccessibleInterface *cell = QAccessible::accessibleInterface(found->second))
                return cell;
        auto *cell = new PointCellAccessible(
            m_view, const_cast<PointsTableAccessible *>(this), row, column);
        // Registering hands the cell to QAccessible's cache, which owns it from here on; it must
        // not be deleted directly.
        const QAccessible::Id id = QAccessible::registerAccessibleInterface(cell);
        m_cells[key] = id;
        // The list is shared with whoever created the table, who can thus reach the ids of the
        // registered cells.
        m_ids->push_back(id);
        return cell;
    }

    bool isValid() const override { return m_view && m_view->document(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Headers come first in child order and their rectangle is the whole table's, so without
        // the role test they would match before any cell. Both cells of a row share one rectangle,
        // so a hit gives the cell of column 0; where markers overlap, the lowest row wins.
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface *cell = child(i);
            if (cell && cell->role() == QAccessible::Cell && cell->rect().contains(x, y))
                return cell;
        }
        return nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
    }
    // The two column headers, then the cells row by row.
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (index < kColumnCount)
            return cell(-1, index);
        // Past the headers, index 5 becomes 3, which is row 1, column 1.
        index -= kColumnCount;
        return cell(index / kColumnCount, index % kColumnCount);
    }
    // The extra row is the headers': 15 points give 32 children, no points give 2.
    int childCount() const override { return kColumnCount * (rowCount() + 1); }
    int indexOfChild(const QAccessibleInterface *iface) const override
    {
        const QAccessibleTableCellInterface *cell
            = iface ? const_cast<QAccessibleInterface *>(iface)->tableCellInterface() : nullptr;
        // The inverse of child(): row 1, column 1 gives 2 * 2 + 1 = 5. Comparing table() turns
        // away cells of another table.
        if (cell && cell->table() == this)
            return kColumnCount * (cell->rowIndex() + 1) + cell->columnIndex();
        // Comparing pointers works because cell() returns the same interface for a header as long
        // as it stays registered.
        for (int column = 0; column < kColumnCount; ++column)
            if (iface && iface == this->cell(-1, column))
                return column;
        return -1;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return pointsTableName();
        if (t == QAccessible::Description)
            return pointsTableDescription(rowCount());
        return QString();
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override
    {
        const PlotwiseDoc *doc = this->doc();
        return doc ? PlotRect(*m_view) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return nullptr;
    }

    // QAccessibleTableInterface: a table that cannot be selected in.
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        // cell() takes -1 as the header row, which is no row of the table to a caller here.
        return row >= 0 ? cell(row, column) : nullptr;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        const PlotwiseDoc *doc = this->doc();
        if (!doc || column < 0 || column >= kColumnCount)
            return QString();
        return pointsColumnName(doc->graph(), column);
    }
    QString rowDescription(int row) const override
    {
        return row >= 0 && row < rowCount() ? pointsRowName(row) : QString();
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return kColumnCount; }
    int rowCount() const override
    {
        const PlotwiseDoc *doc = this->doc();
        // Asked anew each time, so a change in the points at once moves the limit that cell(),
        // childCount() and the cells' isValid() go by.
        return doc ? shownPointCount(doc->graph(), doc->dataSet()) : 0;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override { }

private:
    QPointer<GraphView> m_view;
    std::shared_ptr<AccessibleIdList> m_ids;
    // Keyed by row and column, with row -1 for headers. Mutable because the const queries fill it
    // as cells are asked for.
    mutable std::map<std::pair<int, int>, QAccessible::Id> m_cells;
};

// A cell whose row has gone because there are now fewer points turns invalid, though it stays
// registered. A header's row of -1 is below any count, so it is valid while there is a document.
bool PointCellAccessible::isValid() const
{
    return m_view && m_view->document() && m_row < m_table->rowCount();
}

QAccessibleInterface *PointCellAccessible::parent() const
{
    return m_table;
}

QAccessibleInterface *PointCellAccessible::table() const
{
    return m_table;
}

QList<QAccessibleInterface *> PointCellAccessible::columnHeaderCells() const
{
    if (QAccessibleInterface *header = m_table->cell(-1, m_column))
        return { header };
    return {};
}

QString PointCellAccessible::text(QAccessible::Text t) const
{
    const PlotwiseDoc *doc = m_table->doc();
    // The validity check keeps m_row under the current row count before it indexes the points
    // below.
    if (!doc || !isValid())
        return QString();
    const QString header = m_table->columnDescription(m_column);
    if (m_row < 0)
        return t == QAccessible::Name ? header : QString();
    const GraphAxes &axes = doc->graph();
    const QPointF &point = doc->dataSet().m_points.points[m_row];
    if (t == QAccessible::Name)
        return pointCellName(axes, point, m_column);
    if (t == QAccessible::Description)
        return pointCellDescription(m_row, header);
    return QString();
}

QRect PointCellAccessible::rect() const
{
    const PlotwiseDoc *doc = m_table->doc();
    if (!doc || !isValid())
        return QRect();
    const GraphAxes &axes = doc->graph();
    // A header has no point of its own to mark, so it takes the table's rectangle. This must come
    // before the points are indexed, as m_row is -1 here.
    if (m_row < 0)
        return m_table->rect();
    // The point's marker on the pane.
    const double ratio = m_view->pixelRatio();
    const QPoint centre
        = valueToPixel(axes, m_view->graphLayout(), doc->dataSet().m_points.points[m_row]);
    // At least one pixel, so that a small marker at a high ratio still has a rectangle that can be
    // hit.
    const int size = qMax(1, qRound(doc->dataSet().m_points.markerSize / ratio));
    const QPoint logical(qRound(centre.x() / ratio), qRound(centre.y() / ratio));
    // Centred on the marker: with size 6 and a logical centre at 200, it spans 197 to 202 across,
    // before the move to screen coordinates.
    return QRect(m_view->mapToGlobal(logical) - QPoint(size / 2, size / 2), QSize(size, size));
}

} // namespace

// The table is returned unregistered and belongs to the caller; only its cells are registered
// here, as they are asked for.
QAccessibleInterface *newPointsTableAccessible(
    GraphView *view, std::shared_ptr<AccessibleIdList> ids)
{
    return new PointsTableAccessible(view, std::move(ids));
}
