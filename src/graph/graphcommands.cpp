// SPDX-License-Identifier: MIT
// The lesson and navigation commands of the graph view. The graph view is
// always the active view, so the main frame routes these commands here; Back
// and Forward are passed on to the control view beside it.
#include "graph/graphview.h"

#include "lesson/controlview.h"
#include "lesson/plotwisedoc.h"
#include "lesson/screentable.h"

#include <QSplitter>

CControlView *CGraphView::GetControlView() const
{
    // The control view is the pane beside this one (column 1 of the splitter).
    auto *splitter = qobject_cast<QSplitter *>(parentWidget());
    if (!splitter || splitter->count() < 2)
        return nullptr;
    return qobject_cast<CControlView *>(splitter->widget(1));
}

void CGraphView::OnLessonCommand(int nID)
{
    const int first = LessonFirstScreen(LessonOfCommand(nID));
    if (!m_pDoc || first < 0)
        return;
    m_nLessonCommand = nID;
    m_pDoc->EnterScreen(first);
    if (CControlView *control = GetControlView())
        control->ShowScreen(first);
    else
        update();
}

void CGraphView::OnUpdateLessonCommand(platform::CmdUI &cmdUI) const
{
    cmdUI.Enable(true);
    cmdUI.SetCheck(m_nLessonCommand == cmdUI.m_nID ? 1 : 0);
}

void CGraphView::OnGoBack()
{
    if (CControlView *control = GetControlView())
        control->OnBack();
}

void CGraphView::OnGoForward()
{
    if (CControlView *control = GetControlView())
        control->OnForward();
}

void CGraphView::OnUpdateGoBack(platform::CmdUI &cmdUI) const
{
    const CControlView *control = GetControlView();
    cmdUI.Enable(control && control->m_bBackEnabled);
}
