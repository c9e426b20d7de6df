// SPDX-License-Identifier: MIT
#pragma once

#include "exercise/axisentries.h"

#include <QFont>
#include <QPointer>
#include <vector>

class CGraphAxes;
class CGraphEdit;
class QLineEdit;
class QWidget;

// The axis edit boxes of a scaling exercise on the graph view: nX horizontal
// boxes (ids 6144 + i, from the left) and nY vertical ones (ids 6208 + i, from
// the bottom), empty, in the given font and size, named for accessibility by
// their axis and place, outside the view until a paint places them. Without a
// view the boxes have no parent and are never shown.
//
// Deleting the object removes the boxes: boxes on a view are hidden and lose
// the focus at once and are deleted when control returns to the event loop (a
// box may be handling the very key that removes it); boxes without a view are
// deleted at once. A box that its view destroyed first is skipped.
class CAxisEditBoxes : public CAxisEntries
{
public:
    CAxisEditBoxes(QWidget *view, int nX, int nY, QSize boxSize, const QFont &font);
    ~CAxisEditBoxes() override;
    CAxisEditBoxes(const CAxisEditBoxes &) = delete;
    CAxisEditBoxes &operator=(const CAxisEditBoxes &) = delete;

    int Count(Axis axis) const override;
    QString Text(Axis axis, int i) const override;
    void SetText(Axis axis, int i, const QString &text) override;
    // The size of the first box still there.
    QSize BoxSize() const override;
    void Place(Axis axis, int i, QPoint topLeft) override;
    void Focus(Axis axis, int i) override;

    // Box i of the axis, or null when there is none (any more).
    QLineEdit *Box(Axis axis, int i) const;

    // Tab in an axis box: the focus moves down the vertical boxes from the top
    // value to the bottom one, then along the horizontal boxes from left to
    // right, and from the rightmost back to the top vertical box. Nothing
    // happens when none of these boxes has the focus.
    void FocusNext();
    // Shift+Tab: the same cycle backwards.
    void FocusPrevious();

private:
    using BoxList = std::vector<QPointer<CGraphEdit>>;

    void MakeBoxes(
        Axis axis, int count, int firstId, QWidget *view, QSize boxSize, const QFont &font);
    BoxList &List(Axis axis) { return axis == Axis::Horizontal ? m_x : m_y; }
    const BoxList &List(Axis axis) const { return axis == Axis::Horizontal ? m_x : m_y; }
    // The index of the box in the list that has the keyboard focus, or -1.
    static int FocusedIndex(const BoxList &list);

    BoxList m_x;
    BoxList m_y;
};

// Makes the graph record make its boxes as CAxisEditBoxes on `view` from now
// on. Once the view is gone the record makes plain entries again.
void InstallAxisEntries(CGraphAxes &axes, QWidget *view);

// The widget of box i of an axis of the record's boxes; null when the record
// has no boxes on a window or no such box.
QLineEdit *AxisBox(const CGraphAxes &axes, Axis axis, int i);
// All boxes of an axis, in order (null for a box its view destroyed first);
// empty when the record has no boxes on a window.
std::vector<QPointer<QLineEdit>> AxisBoxes(const CGraphAxes &axes, Axis axis);
// The record's boxes on a window, or null.
CAxisEditBoxes *AxisEditBoxes(const CGraphAxes &axes);
