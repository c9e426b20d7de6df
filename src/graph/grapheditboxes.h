// SPDX-License-Identifier: MIT
#pragma once

#include "exercise/graphaxes.h"

#include <QFont>
#include <QPointer>
#include <QSize>
#include <functional>
#include <vector>

class GraphEdit;
class QLineEdit;
class QWidget;
struct GraphLayout;

// The axis edit boxes of a scaling exercise on the graph view: nX horizontal
// boxes ("xAxisBox0" and on, from the left) and nY vertical ones ("yAxisBox0"
// and on, from the bottom), empty, in the given font, each editBoxSize(font),
// named for accessibility by their axis and place, outside the view until the
// view places them. Without a view the boxes have no parent and are never
// shown. What the student types into a box (each edit, not a text set by the
// program) goes to `edited` with the box's axis and index.
//
// Deleting the object removes the boxes: boxes on a view are hidden and lose
// the focus at once and are deleted when control returns to the event loop (a
// box may be handling the very key that removes it); boxes without a view are
// deleted at once. A box that its view destroyed first is skipped.
class AxisEditBoxes
{
public:
    using TextEdited = std::function<void(Axis axis, int i, const QString &text)>;

    AxisEditBoxes(QWidget *view, int nX, int nY, const QFont &font, TextEdited edited = {});
    ~AxisEditBoxes();
    AxisEditBoxes(const AxisEditBoxes &) = delete;
    AxisEditBoxes &operator=(const AxisEditBoxes &) = delete;

    // How many boxes were made for an axis. A box that its view destroyed
    // first still counts.
    int count(Axis axis) const;
    // The text of box i; empty for a box that does not exist (any more).
    QString text(Axis axis, int i) const;
    // Puts text into box i (not an edit: `edited` hears nothing of it);
    // nothing for a box that does not exist.
    void setText(Axis axis, int i, const QString &text);
    // The size of the first box still there; invalid when none is.
    QSize boxSize() const;
    // Moves box i so that its top left corner is at `topLeft`, in the view's
    // pixels; nothing for a box that does not exist.
    void place(Axis axis, int i, QPoint topLeft);
    // Moves the boxes where the layout puts them. A place without a box (or
    // a box already destroyed) is ignored.
    void place(const GraphLayout &layout);
    // Gives box i the keyboard focus; nothing for a box that does not exist.
    void focus(Axis axis, int i);

    // Box i of the axis, or null when there is none (any more).
    QLineEdit *box(Axis axis, int i) const;

    // Tab in an axis box: the focus moves down the vertical boxes from the top
    // value to the bottom one, then along the horizontal boxes from left to
    // right, and from the rightmost back to the top vertical box. Nothing
    // happens when none of these boxes has the focus.
    void focusNext();
    // Shift+Tab: the same cycle backwards.
    void focusPrevious();
    // Makes Tab on the last box of the cycle (the rightmost horizontal one)
    // and Shift+Tab on the first (the top vertical one) call `leave` with
    // the direction instead of going round: where the boxes sit among other
    // widgets that the keyboard must reach. Empty (the default): they go round.
    void setLeaveAtEnds(std::function<void(bool backwards)> leave) { m_leave = std::move(leave); }

private:
    using BoxList = std::vector<QPointer<GraphEdit>>;

    void makeBoxes(Axis axis, int count, QWidget *view, const QFont &font);
    BoxList &list(Axis axis) { return axis == Axis::Horizontal ? m_x : m_y; }
    const BoxList &list(Axis axis) const { return axis == Axis::Horizontal ? m_x : m_y; }
    // The index of the box in the list that has the keyboard focus, or -1.
    static int focusedIndex(const BoxList &list);

    BoxList m_x;
    BoxList m_y;
    TextEdited m_edited;
    std::function<void(bool backwards)> m_leave;
};
