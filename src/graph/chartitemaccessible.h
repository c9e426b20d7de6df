// SPDX-License-Identifier: MIT
#pragma once

#include "graph/handledrag.h"

#include <QAccessible>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>

// The items inside a pane's chart that carry no widget of their own (the
// handles of the student's line, the notices), shared by the lessons' graph
// pane and the pane of the student's own data.

// An item inside the chart of the pane `View` with no children of its own:
// the pane is its parent and its window the pane's.
template <class View> class ChartItemAccessible : public QAccessibleInterface
{
public:
    explicit ChartItemAccessible(View *view)
        : m_view(view)
    {
    }

    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override { }
    void *interface_cast(QAccessible::InterfaceType) override { return nullptr; }

protected:
    QPointer<View> m_view;
};

// The handles as a chart's children: in their order along the line.
constexpr int kHandlesAlongTheLine[kHandleCount] = { kStartHandle, kMiddleHandle, kEndHandle };

// The two items of each handle (ids of registered interfaces) that take
// turns as the pane's child for it: the one spoken is never the one already
// focused, since the screen reader reads an item that takes the focus whole
// but neither a name nor a description change of the item it is on.
class HandleTwins
{
public:
    // The id of the item of `handle` (0 start, 1 end, 2 middle) whose turn it
    // is; 0 until one is made.
    QAccessible::Id &current(int handle) { return m_ids[handle][m_turn[handle]]; }
    // Hands the turn of `handle` to its twin item.
    void passTurn(int handle) { m_turn[handle] ^= 1; }
    // The place along the line of `iface` among the current items of the
    // first `handles` places, or -1 when it is none of them.
    int placeOf(const QAccessibleInterface *iface, int handles) const
    {
        for (int place = 0; place < handles; ++place) {
            const int handle = kHandlesAlongTheLine[place];
            const QAccessible::Id id = m_ids[handle][m_turn[handle]];
            if (id && iface == QAccessible::accessibleInterface(id))
                return place;
        }
        return -1;
    }

private:
    QAccessible::Id m_ids[kHandleCount][2] = {};
    int m_turn[kHandleCount] = {};
};

// A handle of the student's line in the pane `View` (0 start, 1 end,
// 2 middle): a slider, selected while it is the chosen handle and focused
// while the pane has the focus and the item is the pane's child for that
// handle. Each handle has two such items that take turns (the screen reader
// speaks an item that takes the focus, never a change of the one it is on);
// the one that has handed its turn to its twin lies nowhere, so that the
// screen reader does not take the twin for the same object. What it says,
// where it lies and when it is valid are the pane's.
template <class View> class ChartHandleAccessible : public ChartItemAccessible<View>
{
public:
    ChartHandleAccessible(View *view, int handle)
        : ChartItemAccessible<View>(view)
        , m_handle(handle)
    {
    }

    QAccessible::Role role() const override { return QAccessible::Slider; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!this->isValid()) {
            s.invisible = true;
            return s;
        }
        const View *view = this->m_view.data();
        s.focusable = true;
        s.focused = view->hasFocus() && view->chosenHandle() == m_handle && isCurrent();
        s.selectable = true;
        s.selected = view->chosenHandle() == m_handle;
        return s;
    }

protected:
    // Whether this item, not its twin, is the handle's child of the pane now.
    bool isCurrent() const
    {
        QAccessibleInterface *pane = this->parent();
        return this->isValid() && pane && pane->indexOfChild(this) >= 0;
    }

    // The handle's hit square on the screen, the handle lying at the device
    // pixel `centre` of a pane with `ratio` device pixels to a logical one
    // (the item's place while it is current).
    QRect hitSquare(const QPoint &centre, double ratio) const
    {
        const QPoint logical(qRound(centre.x() / ratio), qRound(centre.y() / ratio));
        const QPoint corner(HandleHitRadius, HandleHitRadius);
        return QRect(this->m_view->mapToGlobal(logical) - corner,
            QSize(2, 2) * HandleHitRadius + QSize(1, 1));
    }

    int m_handle;
};

// A notice inside the chart: a notification named by the text last set,
// lying over the whole pane and hidden while that text is empty. The pane
// shows it (and the screen reader reads it) each time it has news to tell.
class ChartNoticeAccessible : public ChartItemAccessible<QWidget>
{
public:
    using ChartItemAccessible::ChartItemAccessible;

    bool isValid() const override { return m_view; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? m_text : QString();
    }
    QRect rect() const override
    {
        return m_view ? QRect(m_view->mapToGlobal(QPoint(0, 0)), m_view->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = m_text.isEmpty();
        return s;
    }

    const QString &text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }

private:
    QString m_text;
};
