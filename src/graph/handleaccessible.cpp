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
class CHandleAccessible : public CChartHandleAccessible<CGraphView>
{
public:
    using CChartHandleAccessible::CChartHandleAccessible;

    bool isValid() const override { return m_view && ShowsLineHandles(m_view->GetDocument()); }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return QString();
        return HandleAnnouncement(m_view->GetDocument(), m_nHandle);
    }
    QRect rect() const override
    {
        if (!IsCurrent())
            return QRect();
        const CPlotwiseDoc *doc = m_view->GetDocument();
        return HitSquare(HandlePixel(doc->Graph(), m_view->Layout(), doc->DataSet(), m_nHandle),
            m_view->PixelRatio());
    }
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
