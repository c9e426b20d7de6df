// SPDX-License-Identifier: MIT
#include "app/mainframe.h"

#include "app/commands.h"
#include "app/controlview.h"
#include "app/fixedsplitterwnd.h"
#include "app/fixedtoolbar.h"
#include "app/helpwindow.h"
#include "app/keyfilter.h"
#include "app/mainactions.h"
#include "app/plotwiseapp.h"
#include "app/workspacepane.h"
#include "exercise/graphaxes.h"
#include "graph/graphview.h"
#include "lesson/plotwisedoc.h"
#include "session/lessonsession.h"
#include "session/workspacesession.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>

namespace {

// Without a screen to measure: a window that shows a lesson comfortably.
constexpr QSize kFallbackSize(960, 660);

} // namespace

CMainFrame::CMainFrame(CLessonSession *pSession, QWidget *parent)
    : QMainWindow(parent)
    , m_pSession(pSession)
{
}

CMainFrame::~CMainFrame()
{
    if (qApp && m_pKeyFilter)
        qApp->removeEventFilter(m_pKeyFilter);
    if (m_pHelpWindow)
        delete m_pHelpWindow.data();
    // The pane follows the workspace session, which goes after it.
    delete m_pWorkspacePane;
    m_pWorkspacePane = nullptr;
}

bool CMainFrame::Create()
{
    if (!PreCreateWindow())
        return false;
    if (OnCreate() != 0)
        return false;
    if (!OnCreateClient())
        return false;
    // A screen shown goes to the graph pane (made with the session), then the
    // text pane, and then the focus goes to the screen's work, once both
    // panes have taken the screen.
    GetControlView()->OnInitialUpdate(m_pSession);
    if (m_pSession) {
        connect(m_pSession, &CLessonSession::screenShown, this, &CMainFrame::FocusScreenWork);
        connect(m_pSession, &CLessonSession::screenShown, m_pActions, &CMainActions::Update);
        connect(m_pSession, &CLessonSession::commandsChanged, m_pActions, &CMainActions::Update);
        connect(
            m_pSession, &CLessonSession::progressProblem, this, &CMainFrame::ShowProgressProblem);
        // The first screen, as every screen after it.
        GetGraphView()->OnScreenShown(m_pSession->Screen());
        FocusScreenWork(m_pSession->Screen());
    }
    UpdateActions();
    return true;
}

bool CMainFrame::PreCreateWindow()
{
    // The title is the application's alone in the lessons (UpdateTitle).
    setWindowTitle(AppTitle());
    setWindowIcon(CPlotwiseApp::ProgramIcon());
    const QScreen *where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!where) {
        resize(kFallbackSize);
        return true;
    }
    setGeometry(FirstStartGeometry(where->availableGeometry()));
    return true;
}

int CMainFrame::OnCreate()
{
    m_wndMenuBar = menuBar();
    m_wndToolBar = new CFixedToolBar(this);
    m_wndToolBar->setObjectName(QStringLiteral("Toolbar"));
    m_wndToolBar->setWindowTitle(tr("Toolbar"));
    m_wndToolBar->setMovable(false);
    m_wndToolBar->toggleViewAction()->setVisible(false);
    m_pActions = new CMainActions(*this, m_pSession);
    if (!m_pActions->Build(*m_wndMenuBar, *m_wndToolBar))
        return -1;
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);
    connect(m_wndToolBar, &QToolBar::visibilityChanged, this, &CMainFrame::UpdateActions);
    setContextMenuPolicy(Qt::NoContextMenu);

    // Status bar: one message pane, which shows the prompts and, when idle,
    // the help hint.
    m_wndStatusBar = statusBar();
    m_wndStatusBar->setSizeGripEnabled(true);
    connect(m_wndStatusBar, &QStatusBar::messageChanged, this, [this](const QString &message) {
        if (message.isEmpty())
            m_wndStatusBar->showMessage(IdleStatusText());
    });
    m_wndStatusBar->showMessage(IdleStatusText());

    m_pKeyFilter = new CKeyFilter(*this);
    qApp->installEventFilter(m_pKeyFilter);
    return 0;
}

bool CMainFrame::OnCreateClient()
{
    m_wndSplitter = new CFixedSplitterWnd(this);
    m_pGraphStack = new QStackedWidget(m_wndSplitter);
    m_pTextStack = new QStackedWidget(m_wndSplitter);
    auto *graph = m_pSession ? new CGraphView(*m_pSession, m_pGraphStack)
                             : new CGraphView(nullptr, m_pGraphStack);
    auto *control = new CControlView(m_pTextStack);
    m_pGraphView = graph;
    m_pControlView = control;
    m_pGraphStack->addWidget(graph);
    m_pTextStack->addWidget(control);
    CreateWorkspace();
    m_wndSplitter->addWidget(m_pGraphStack);
    m_wndSplitter->addWidget(m_pTextStack);
    m_wndSplitter->setStretchFactor(0, 1);
    m_wndSplitter->setStretchFactor(1, 0);
    m_wndSplitter->FixBars();
    setCentralWidget(m_wndSplitter);
    graph->installEventFilter(m_pKeyFilter);
    m_bSplitterReady = 1;
    return true;
}

CGraphView *CMainFrame::GetGraphView() const
{
    return m_pGraphView;
}

CControlView *CMainFrame::GetControlView() const
{
    return m_pControlView;
}

void CMainFrame::OnSize(int nType, int cx, int)
{
    if (!m_bSplitterReady || nType == kSizeMinimized)
        return;
    CControlView *control = GetControlView();
    if (!control)
        return;
    // The control pane keeps the width of its layout (the workspace's pane
    // at least its own); the graph pane takes the rest, less the bar between
    // them, and is never narrower than the text pane.
    int w = control->FormSize().width();
    control->setFixedWidth(w);
    if (InWorkspace() && m_pWorkspacePane)
        w = qMax(w, m_pWorkspacePane->sizeHint().width());
    m_pTextStack->setFixedWidth(w);
    m_wndSplitter->SetColumnInfo(0, cx - w - m_wndSplitter->handleWidth(), w);
    m_wndSplitter->SetColumnInfo(1, w, w);
    m_wndSplitter->RecalcLayout();
}

void CMainFrame::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    OnSize(isMinimized() ? kSizeMinimized : kSizeRestored,
        m_wndSplitter ? m_wndSplitter->width() : 0, m_wndSplitter ? m_wndSplitter->height() : 0);
}

void CMainFrame::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && m_wndSplitter)
        OnSize(isMinimized() ? kSizeMinimized : kSizeRestored, m_wndSplitter->width(),
            m_wndSplitter->height());
}

void CMainFrame::closeEvent(QCloseEvent *event)
{
    if (!MayCloseWorkspace()) {
        event->ignore();
        return;
    }
    SaveFrameSettings();
    if (m_pHelpWindow)
        m_pHelpWindow->close();
    QMainWindow::closeEvent(event);
}

QAction *CMainFrame::GetAction(Command command) const
{
    return m_pActions ? m_pActions->Action(command) : nullptr;
}

void CMainFrame::OnCommand(Command command)
{
    if (m_pActions)
        m_pActions->Run(command);
}

void CMainFrame::TriggerCommand(Command command)
{
    UpdateActions();
    if (QAction *action = GetAction(command))
        action->trigger();
}

bool CMainFrame::CommandEnabled(Command command) const
{
    return m_pActions && m_pActions->Enabled(command);
}

bool CMainFrame::CommandChecked(Command command) const
{
    return m_pActions && m_pActions->Checked(command);
}

void CMainFrame::UpdateActions()
{
    if (m_pActions)
        m_pActions->Update();
}

void CMainFrame::SwitchPane()
{
    CGraphView *graph = GetGraphView();
    CControlView *control = GetControlView();
    if (!graph || !control)
        return;
    if (InWorkspace()) {
        SwitchWorkspacePane();
        return;
    }
    // Two panes: F6 and Shift+F6 both go to the other one.
    QWidget *focus = QApplication::focusWidget();
    if (focus && (focus == graph || graph->isAncestorOf(focus)))
        control->TextBox()->setFocus(Qt::OtherFocusReason);
    else
        FocusGraphPane();
}

void CMainFrame::FocusGraphPane()
{
    CGraphView *graph = GetGraphView();
    if (!graph || !m_pSession)
        return;
    QWidget *target = graph;
    // The graph view keeps the last of its children that had the focus; the
    // boxes of a screen left since are gone from it.
    QWidget *last = graph->focusWidget();
    if (last && last != graph && graph->isAncestorOf(last) && last->isVisible()
        && last->isEnabled())
        target = last;
    else if (QWidget *top = graph->TopVerticalBox())
        target = top;
    target->setFocus(Qt::OtherFocusReason);
    graph->SetFocusVisible(true);
}

void CMainFrame::FocusScreenWork(int n)
{
    CGraphView *graph = GetGraphView();
    CControlView *control = GetControlView();
    if (!graph || !control || !m_pSession)
        return;
    const CPlotwiseDoc &doc = m_pSession->Document();
    // A screen shown again (a check that failed) keeps the focus where the
    // student left it, unless that widget went with the screen's boxes.
    QWidget *focus = focusWidget();
    const bool stranded = !focus || !focus->isVisible() || !focus->isEnabled()
        || focus->focusPolicy() == Qt::NoFocus;
    if (n == m_nFocusedScreen && !stranded)
        return;
    m_nFocusedScreen = n;
    QWidget *target = graph->TopVerticalBox();
    if (!target && doc.m_dataSet.m_bFitLine)
        target = graph;
    if (!target)
        target = control->ForwardButton()->isEnabled() ? control->ForwardButton()
                                                       : control->BackButton();
    if (!target->isEnabled())
        target = control->TextBox();
    target->setFocus(Qt::OtherFocusReason);
    // The focus shows, as after a key: the frame of the graph pane, and the
    // focus marks of the boxes and buttons.
    if (target == graph)
        graph->SetFocusVisible(true);
    setAttribute(Qt::WA_KeyboardFocusChange);
    for (QWidget *pane : { static_cast<QWidget *>(graph), static_cast<QWidget *>(control) })
        pane->update();
}

void CMainFrame::OnHelpFinder()
{
    if (!m_pHelpWindow)
        m_pHelpWindow = new CHelpWindow(nullptr);
    m_pHelpWindow->ShowContents();
}

CPlotwiseDoc *CMainFrame::GetActiveDocument() const
{
    return m_pSession ? &m_pSession->Document() : nullptr;
}
