// SPDX-License-Identifier: MIT
#include "graph/handleaccessible.h"

#include "exercise/dataset.h"
#include "graph/chartitemaccessible.h"
#include "graph/graphdescription.h"
#include "graph/graphview.h"
#include "graph/handledrag.h"
#include "lesson/plotwisedoc.h"

// Whether the screen shows a line the student moves by its handles.
bool showsLineHandles(const PlotwiseDoc *doc)
{
    return doc && doc->dataSet().m_fitLine && doc->dataSet().m_showStudentLine
        && GraphView::showsGraph(doc->currentScreen());
}

namespace {

// A handle of the student's line: the item inside the chart that the keys
// move. Its name says which handle it is, where it lies and what the line
// does there, so that the screen reader speaks the whole of it when the
// handle takes the focus and again whenever the name changes.
class HandleAccessible : public ChartHandleAccessible<GraphView>
{
public:
    using ChartHandleAccessible::ChartHandleAccessible;

    bool isValid() const override { return m_view && showsLineHandles(m_view->document()); }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return QString();
        return handleAnnouncement(m_view->document(), m_handle);
    }
    QRect rect() const override
    {
        if (!isCurrent())
            return QRect();
        const PlotwiseDoc *doc = m_view->document();
        return hitSquare(handlePixel(doc->graph(), m_view->graphLayout(), doc->dataSet(), m_handle),
            m_view->pixelRatio());
    }
};

} // namespace

QAccessibleInterface *newHandleAccessible(GraphView *view, int handle)
{
    return new HandleAccessible(view, handle);
}

QAccessibleInterface *newScreenNoticeAccessible(GraphView *view)
{
    return new ChartNoticeAccessible(view);
}

void setScreenNoticeText(QAccessibleInterface *notice, const QString &text)
{
    if (notice)
        static_cast<ChartNoticeAccessible *>(notice)->setText(text);
}
