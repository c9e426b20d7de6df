// SPDX-License-Identifier: MIT
#pragma once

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
template <class View> class CChartItemAccessible : public QAccessibleInterface
{
public:
    explicit CChartItemAccessible(View *view)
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

// A notice inside the chart: a notification named by the text last set,
// lying over the whole pane and hidden while that text is empty. The pane
// shows it (and the screen reader reads it) each time it has news to tell.
class CChartNoticeAccessible : public CChartItemAccessible<QWidget>
{
public:
    using CChartItemAccessible::CChartItemAccessible;

    bool isValid() const override { return m_view; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? m_strText : QString();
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
        s.invisible = m_strText.isEmpty();
        return s;
    }

    const QString &Text() const { return m_strText; }
    void SetText(const QString &text) { m_strText = text; }

private:
    QString m_strText;
};
