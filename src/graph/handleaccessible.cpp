// SPDX-License-Identifier: MIT
#include "graph/handleaccessible.h"

#include "exercise/dataset.h"
#include "graph/chartitemaccessible.h"
#include "graph/graphdescription.h"
#include "graph/graphview.h"
#include "graph/handledrag.h"
#include "lesson/plotwisedoc.h"

// Whether the screen shows a line the student moves by its handles.
bool ShowsLineHandles(const CPlotwiseDoc *doc)
{
    return doc && doc->DataSet().m_bFitLine && doc->DataSet().m_bShowStudentLine
        && CGraphView::ShowsGraph(doc->CurrentScreen());
}

namespace {

// A handle of the student's line: the item inside the chart that the keys
// move. Its name says which handle it is, where it lies and what the line
// does there, so that the screen reader speaks the whole of it when the
// handle takes the focus and again whenever the name changes.
class CHandleAccessible : public CChartItemAccessible<CGraphView>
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

} // namespace

QAccessibleInterface *NewHandleAccessible(CGraphView *view, int handle)
{
    return new CHandleAccessible(view, handle);
}

QAccessibleInterface *NewScreenNoticeAccessible(CGraphView *view)
{
    return new CChartNoticeAccessible(view);
}

void SetScreenNoticeText(QAccessibleInterface *notice, const QString &text)
{
    if (notice)
        static_cast<CChartNoticeAccessible *>(notice)->SetText(text);
}
