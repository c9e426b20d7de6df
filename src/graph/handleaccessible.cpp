// SPDX-License-Identifier: MIT
#include "graph/handleaccessible.h"

#include "exercise/dataset.h"
#include "graph/graphdescription.h"
#include "graph/graphview.h"
#include "graph/handledrag.h"
#include "lesson/plotwisedoc.h"

#include <QAccessible>
#include <QPointer>
#include <QWindow>

// Whether the screen shows a line the student moves by its handles.
bool ShowsLineHandles(const CPlotwiseDoc *doc)
{
    return doc && doc->DataSet().m_bFitLine && doc->DataSet().m_bShowStudentLine
        && CGraphView::ShowsGraph(doc->CurrentScreen());
}

namespace {

// An item inside the graph pane's chart with no children of its own: the
// pane is its parent and its window the pane's. The handles and the screen
// notice differ only in what they say and where they lie.
class CChartItemAccessible : public QAccessibleInterface
{
public:
    explicit CChartItemAccessible(CGraphView *view)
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
    QPointer<CGraphView> m_view;
};

// A handle of the student's line: the item inside the chart that the keys
// move. Its name says which handle it is, where it lies and what the line
// does there, so that the screen reader speaks the whole of it when the
// handle takes the focus and again whenever the name changes.
class CHandleAccessible : public CChartItemAccessible
{
public:
    CHandleAccessible(CGraphView *view, int handle)
        : CChartItemAccessible(view)
        , m_nHandle(handle)
    {
    }

    bool isValid() const override { return m_view && ShowsLineHandles(m_view->GetDocument()); }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return QString();
        return HandleAnnouncement(m_view->GetDocument(), m_nHandle);
    }
    QRect rect() const override
    {
        // An item that has handed its turn to its twin lies nowhere, so that
        // the screen reader does not take the twin for the same object.
        if (!IsCurrent())
            return QRect();
        const CPlotwiseDoc *doc = m_view->GetDocument();
        const double ratio = m_view->PixelRatio();
        const QPoint centre
            = HandlePixel(doc->Graph(), m_view->Layout(), doc->DataSet(), m_nHandle);
        const QPoint logical(qRound(centre.x() / ratio), qRound(centre.y() / ratio));
        const QPoint corner(HandleHitRadius, HandleHitRadius);
        return QRect(
            m_view->mapToGlobal(logical) - corner, QSize(2, 2) * HandleHitRadius + QSize(1, 1));
    }
    QAccessible::Role role() const override { return QAccessible::Slider; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invisible = true;
            return s;
        }
        s.focusable = true;
        s.focused = m_view->hasFocus() && m_view->ChosenHandle() == m_nHandle && IsCurrent();
        s.selectable = true;
        s.selected = m_view->ChosenHandle() == m_nHandle;
        return s;
    }

private:
    // Whether this item, not its twin, is the handle's child of the pane now.
    bool IsCurrent() const
    {
        QAccessibleInterface *pane = parent();
        return isValid() && pane && pane->indexOfChild(this) >= 0;
    }

    int m_nHandle;
};

// The notice of a new screen: a notification inside the chart whose name is
// the screen's title, its first sentence and the graph now shown. It shows
// (and the screen reader reads it) each time a screen change is announced.
class CScreenNoticeAccessible : public CChartItemAccessible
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
    void SetText(const QString &text) { m_strText = text; }

private:
    QString m_strText;
};

} // namespace

QAccessibleInterface *NewHandleAccessible(CGraphView *view, int handle)
{
    return new CHandleAccessible(view, handle);
}

QAccessibleInterface *NewScreenNoticeAccessible(CGraphView *view)
{
    return new CScreenNoticeAccessible(view);
}

void SetScreenNoticeText(QAccessibleInterface *notice, const QString &text)
{
    if (notice)
        static_cast<CScreenNoticeAccessible *>(notice)->SetText(text);
}
