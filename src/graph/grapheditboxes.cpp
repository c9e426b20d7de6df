// SPDX-License-Identifier: MIT
#include "graph/grapheditboxes.h"

#include "graph/editboxplacement.h"
#include "graph/graphdescription.h"
#include "graph/graphedit.h"
#include "graph/graphlayout.h"

#include <QApplication>

namespace {

// Where a box waits, outside the view, until the view places it.
constexpr int kOffscreen = -1000;

} // namespace

// The callback is stored before any box exists, because the handlers that makeBoxes connects read
// m_edited through this object. A count of zero leaves that axis without boxes.
AxisEditBoxes::AxisEditBoxes(QWidget *view, int nX, int nY, const QFont &font, TextEdited edited)
    : m_edited(std::move(edited))
{
    makeBoxes(Axis::Horizontal, nX, view, font);
    makeBoxes(Axis::Vertical, nY, view, font);
}

// Entries whose box the view has already destroyed are null and skipped, so no box is deleted
// twice.
AxisEditBoxes::~AxisEditBoxes()
{
    for (BoxList *list : { &m_x, &m_y }) {
        for (QPointer<GraphEdit> &box : *list) {
            if (!box)
                continue;
            // A box outlives these entries until its event is done: its
            // Tab no longer reaches them.
            box->setFocusCycle({});
            // A key typed in a box may run the command that removes the boxes
            // while the box is still handling that key: a box on the view
            // goes from the screen now and is deleted once its event is done
            // (at the latest with the view). A box without a view never gets
            // input and goes at once.
            if (box->parentWidget()) {
                // Focus is given up before hiding, since Qt passes the focus of a hidden widget on
                // to the next one in its tab chain, which could be another box about to go.
                box->clearFocus();
                box->hide();
                box->deleteLater();
            } else {
                delete box.data();
            }
        }
        list->clear();
    }
}

// Appends to the axis's list, which is empty when the constructor calls this, so the i captured by
// the handlers is also the box's position in that list.
void AxisEditBoxes::makeBoxes(Axis axis, int count, QWidget *view, const QFont &font)
{
    const QSize boxSize = editBoxSize(font);
    const bool horizontal = axis == Axis::Horizontal;
    BoxList &list = this->list(axis);
    for (int i = 0; i < count; ++i) {
        auto *box = new GraphEdit(view);
        list.emplace_back(box);
        box->setObjectName((horizontal ? QStringLiteral("xAxisBox") : QStringLiteral("yAxisBox"))
            + QString::number(i));
        box->setAccessibleName(axisBoxName(axis == Axis::Horizontal, i, count));
        // The size given here stays, as place() only moves a box. Setting the geometry before
        // show() keeps the box from appearing at the view's corner first.
        box->setGeometry(QRect(QPoint(kOffscreen, kOffscreen), boxSize));
        box->setText(QString());
        box->setFont(font);
        // The handler holds a bare pointer to this object, which is why the destructor replaces it
        // on each box that is still there.
        box->setFocusCycle([this](bool backwards) {
            if (backwards)
                focusPrevious();
            else
                focusNext();
        });
        // textEdited comes from the user's edits and not from setText(), so filling in a box by
        // program does not reach m_edited. The box is also the connection's context, so the
        // connection ends with it.
        QObject::connect(box, &QLineEdit::textEdited, box, [this, axis, i](const QString &text) {
            if (m_edited)
                m_edited(axis, i, text);
        });
        // A child added to a view already on screen stays hidden until shown, while a box without
        // a parent would open as a window of its own.
        if (view)
            box->show();
    }
}

int AxisEditBoxes::count(Axis axis) const
{
    return int(list(axis).size());
}

// The other methods reach a box by index through here and rely on null for both an index out of
// range and a destroyed box. The range is checked while i is still signed; -1 cast to size_t would
// be a huge index.
QLineEdit *AxisEditBoxes::box(Axis axis, int i) const
{
    const BoxList &list = this->list(axis);
    if (i < 0 || i >= int(list.size()))
        return nullptr;
    return list[std::size_t(i)].data();
}

QString AxisEditBoxes::text(Axis axis, int i) const
{
    const QLineEdit *box = this->box(axis, i);
    return box ? box->text() : QString();
}

void AxisEditBoxes::setText(Axis axis, int i, const QString &text)
{
    if (QLineEdit *box = this->box(axis, i))
        box->setText(text);
}

// makeBoxes gives each box the same size, so any one left can answer for the rest.
QSize AxisEditBoxes::boxSize() const
{
    for (const BoxList *list : { &m_x, &m_y })
        for (const QPointer<GraphEdit> &box : *list)
            if (box)
                return box->size();
    return QSize();
}

void AxisEditBoxes::place(Axis axis, int i, QPoint topLeft)
{
    if (QLineEdit *box = this->box(axis, i))
        box->move(topLeft);
}

// Boxes beyond the end of the layout's lists stay where they are.
void AxisEditBoxes::place(const GraphLayout &layout)
{
    for (int i = 0; i < layout.xBoxTopLeft.size(); ++i)
        place(Axis::Horizontal, i, layout.xBoxTopLeft[i]);
    for (int i = 0; i < layout.yBoxTopLeft.size(); ++i)
        place(Axis::Vertical, i, layout.yBoxTopLeft[i]);
}

// With this reason QLineEdit leaves the text unselected, unlike the Tab reason used by focusNext
// and focusPrevious, which selects it.
void AxisEditBoxes::focus(Axis axis, int i)
{
    if (QLineEdit *box = this->box(axis, i))
        box->setFocus(Qt::OtherFocusReason);
}

// A missing focus widget is ruled out first, because a null pointer would match the entry of a
// destroyed box.
int AxisEditBoxes::focusedIndex(const BoxList &list)
{
    const QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return -1;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == focus)
            return int(i);
    return -1;
}

// With three horizontal and two vertical boxes the order is y1, y0, x0, x1, x2 and then y1 again,
// or m_leave after x2 if it is set. If the target box does not exist, the focus stays where it is.
void AxisEditBoxes::focusNext()
{
    const auto focusBox = [this](Axis axis, int i) {
        if (QLineEdit *box = this->box(axis, i))
            box->setFocus(Qt::TabFocusReason);
    };
    if (const int k = focusedIndex(m_y); k >= 0) {
        // Vertical boxes are numbered from the bottom, so moving down lowers the index.
        if (k >= 1)
            focusBox(Axis::Vertical, k - 1);
        else
            focusBox(Axis::Horizontal, 0);
        return;
    }
    if (const int i = focusedIndex(m_x); i >= 0) {
        // A copy of m_leave is called, so the function stays alive even if the call removes this
        // object.
        if (i + 1 < count(Axis::Horizontal))
            focusBox(Axis::Horizontal, i + 1);
        else if (const auto leave = m_leave)
            leave(false);
        else
            focusBox(Axis::Vertical, count(Axis::Vertical) - 1);
    }
}

// Mirrors focusNext and must change with it: from y1, the top of two vertical boxes, it goes to
// the last horizontal box or calls m_leave with true, and from x0 it goes to y0.
void AxisEditBoxes::focusPrevious()
{
    const auto focusBox = [this](Axis axis, int i) {
        if (QLineEdit *box = this->box(axis, i))
            box->setFocus(Qt::TabFocusReason);
    };
    if (const int k = focusedIndex(m_y); k >= 0) {
        if (k + 1 < count(Axis::Vertical))
            focusBox(Axis::Vertical, k + 1);
        else if (const auto leave = m_leave)
            leave(true);
        else
            focusBox(Axis::Horizontal, count(Axis::Horizontal) - 1);
        return;
    }
    if (const int i = focusedIndex(m_x); i >= 0) {
        if (i >= 1)
            focusBox(Axis::Horizontal, i - 1);
        else
            focusBox(Axis::Vertical, 0);
    }
}
