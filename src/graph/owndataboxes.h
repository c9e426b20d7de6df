// SPDX-License-Identifier: MIT
#pragma once

#include "exercise/graphaxes.h"
#include "graph/graphlayout.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

class AxisEditBoxes;
class OwnDataView;
class QKeyEvent;
class QLineEdit;

// The boxes along the axes of the own-data graph, into which the student
// types the scale: as the lessons' scaling boxes, the same widgets
// (grapheditboxes.h) in the same font and size, named "xAxisBox0" and on from
// the left and "yAxisBox0" and on from the bottom inside the view, each for
// the screen reader by its axis and place, Tab and Shift+Tab going round them
// as in the lessons. Tab from the graph itself enters at the top vertical
// box.
//
// While the boxes show, the view's axes are in edit mode: the layout keeps
// room for the boxes at the ticks and the picture draws no tick values under
// them. The boxes are laid out apart from the paint, on the view's own
// surface (its size, resolution and device pixel ratio), whenever the view
// is resized or shown, moves to a screen of another ratio, or its axes change
// (Place). What the student types goes to textsEdited with every box's text.
// The keys that move the graph's line do nothing to it from a box; Enter
// there asks for the scale to be checked (checkRequested).
class OwnDataBoxes : public QObject
{
    Q_OBJECT

public:
    // perAxis boxes on each axis of the view, which owns this object.
    OwnDataBoxes(OwnDataView &view, int perAxis);
    ~OwnDataBoxes() override;

    // The boxes' texts: vertical from the bottom, horizontal from the left.
    QStringList texts(Axis axis) const;
    // Puts texts into the boxes (not an edit: textsEdited hears nothing); a
    // box whose text is already that keeps it, with its cursor. Missing
    // texts empty their boxes. A number too wide for its box shows in the
    // fewest figures that write the same value and fit ("8e9" for
    // "8000000000"); a text that still does not fit is put in whole, never
    // cut.
    void setTexts(const QStringList &vertical, const QStringList &horizontal);

    // Shows the boxes with the view's axes in edit mode, or hides them and
    // takes the axes out of it (as for the residual plot, whose vertical
    // axis is not the student's scale). Call Place after the axes are set.
    void setShown(bool shown);
    bool isShown() const { return m_shown; }

    // Lays the view's axes out for the view as it is now and moves the boxes
    // to their ticks; the layout is kept.
    void place();
    const GraphLayout &graphLayout() const { return m_layout; }

    // Box i of the axis, or null; the top vertical box, where the focus
    // enters.
    QLineEdit *box(Axis axis, int i) const;
    QLineEdit *topVerticalBox() const;
    // The widget Tab reaches after the last box: the next one in the
    // window's focus chain that is none of the boxes nor the graph, shown,
    // enabled and taking Tab; null when there is none.
    QWidget *nextAfterBoxes() const;

signals:
    // The student typed into a box: every box's text, vertical from the
    // bottom, horizontal from the left.
    void textsEdited(const QStringList &vertical, const QStringList &horizontal);
    // Enter in a box: the student asks for the scale to be checked.
    void checkRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether one of the boxes has the keyboard focus.
    bool hasFocus() const;
    // A key the graph acts on (choosing or moving a handle, checking).
    static bool isGraphKey(const QKeyEvent &event);
    // Puts the boxes' texts into the axes' record, which keeps them while
    // it has edit boxes.
    void keepTextsInAxes();

    OwnDataView &m_view;
    int m_perAxis = 0;
    std::unique_ptr<AxisEditBoxes> m_boxes;
    GraphLayout m_layout;
    bool m_shown = true;
};
