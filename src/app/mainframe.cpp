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

MainFrame::MainFrame(LessonSession *session, QWidget *parent)
    : QMainWindow(parent)
    , m_session(session)
{
}

MainFrame::~MainFrame()
{
    if (qApp && m_keyFilter)
        qApp->removeEventFilter(m_keyFilter);
    if (m_helpWindow)
        delete m_helpWindow.data();
    // The pane follows the workspace session, which goes after it.
    delete m_workspacePane;
    m_workspacePane = nullptr;
}

bool MainFrame::createWindow()
{
    if (!preCreateWindow())
        return false;
    if (!createContents())
        return false;
    if (!createClient())
        return false;
    // A screen shown goes to the graph pane (made with the session), then the
    // text pane, and then the focus goes to the screen's work, once both
    // panes have taken the screen.
    controlView()->initialUpdate(m_session);
    if (m_session) {
        connect(m_session, &LessonSession::screenShown, this, &MainFrame::focusScreenWork);
        connect(m_session, &LessonSession::screenShown, m_actions, &MainActions::update);
        connect(m_session, &LessonSession::commandsChanged, m_actions, &MainActions::update);
        connect(m_session, &LessonSession::progressProblem, this, &MainFrame::showProgressProblem);
        // The first screen, as every screen after it.
        graphView()->onScreenShown(m_session->screen());
        focusScreenWork(m_session->screen());
    }
    updateActions();
    return true;
}

bool MainFrame::preCreateWindow()
{
    // The title is the application's alone in the lessons (updateTitle).
    setWindowTitle(appTitle());
    setWindowIcon(PlotwiseApp::programIcon());
    const QScreen *where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!where) {
        resize(kFallbackSize);
        return true;
    }
    setGeometry(firstStartGeometry(where->availableGeometry()));
    return true;
}

bool MainFrame::createContents()
{
    m_menuBar = menuBar();
    m_toolBar = new FixedToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("Toolbar"));
    m_toolBar->setWindowTitle(tr("Toolbar"));
    m_toolBar->setMovable(false);
    m_toolBar->toggleViewAction()->setVisible(false);
    m_actions = new MainActions(*this, m_session);
    if (!m_actions->build(*m_menuBar, *m_toolBar))
        return false;
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    connect(m_toolBar, &QToolBar::visibilityChanged, this, &MainFrame::updateActions);
    setContextMenuPolicy(Qt::NoContextMenu);

    // Status bar: one message pane, which shows the prompts and, when idle,
    // the help hint.
    m_statusBar = statusBar();
    m_statusBar->setSizeGripEnabled(true);
    connect(m_statusBar, &QStatusBar::messageChanged, this, [this](const QString &message) {
        if (message.isEmpty())
            m_statusBar->showMessage(idleStatusText());
    });
    m_statusBar->showMessage(idleStatusText());

    m_keyFilter = new KeyFilter(*this);
    qApp->installEventFilter(m_keyFilter);
    return true;
}

bool MainFrame::createClient()
{
    m_splitter = new FixedSplitter(this);
    m_graphStack = new QStackedWidget(m_splitter);
    m_textStack = new QStackedWidget(m_splitter);
    auto *graph = m_session ? new GraphView(*m_session, m_graphStack)
                            : new GraphView(nullptr, m_graphStack);
    auto *control = new ControlView(m_textStack);
    m_graphView = graph;
    m_controlView = control;
    m_graphStack->addWidget(graph);
    m_textStack->addWidget(control);
    createWorkspace();
    m_splitter->addWidget(m_graphStack);
    m_splitter->addWidget(m_textStack);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    m_splitter->fixBars();
    setCentralWidget(m_splitter);
    graph->installEventFilter(m_keyFilter);
    m_splitterReady = true;
    return true;
}

GraphView *MainFrame::graphView() const
{
    return m_graphView;
}

ControlView *MainFrame::controlView() const
{
    return m_controlView;
}

void MainFrame::layOutPanes(int type, int cx, int)
{
    if (!m_splitterReady || type == kSizeMinimized)
        return;
    ControlView *control = controlView();
    if (!control)
        return;
    // The control pane keeps the width of its layout (the workspace's pane
    // at least its own); the graph pane takes the rest, less the bar between
    // them, and is never narrower than the text pane.
    int w = control->formSize().width();
    control->setFixedWidth(w);
    if (inWorkspace() && m_workspacePane)
        w = qMax(w, m_workspacePane->sizeHint().width());
    m_textStack->setFixedWidth(w);
    m_splitter->setColumnInfo(0, cx - w - m_splitter->handleWidth(), w);
    m_splitter->setColumnInfo(1, w, w);
    m_splitter->recalcLayout();
}

void MainFrame::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    layOutPanes(isMinimized() ? kSizeMinimized : kSizeRestored,
        m_splitter ? m_splitter->width() : 0, m_splitter ? m_splitter->height() : 0);
}

void MainFrame::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && m_splitter)
        layOutPanes(isMinimized() ? kSizeMinimized : kSizeRestored, m_splitter->width(),
            m_splitter->height());
}

void MainFrame::closeEvent(QCloseEvent *event)
{
    if (!mayCloseWorkspace()) {
        event->ignore();
        return;
    }
    saveFrameSettings();
    if (m_helpWindow)
        m_helpWindow->close();
    QMainWindow::closeEvent(event);
}

QAction *MainFrame::actionFor(Command command) const
{
    return m_actions ? m_actions->actionFor(command) : nullptr;
}

void MainFrame::runCommand(Command command)
{
    if (m_actions)
        m_actions->Run(command);
}

void MainFrame::triggerCommand(Command command)
{
    updateActions();
    if (QAction *action = actionFor(command))
        action->trigger();
}

bool MainFrame::commandEnabled(Command command) const
{
    return m_actions && m_actions->enabled(command);
}

bool MainFrame::commandChecked(Command command) const
{
    return m_actions && m_actions->isChecked(command);
}

void MainFrame::updateActions()
{
    if (m_actions)
        m_actions->update();
}

void MainFrame::switchPane()
{
    GraphView *graph = graphView();
    ControlView *control = controlView();
    if (!graph || !control)
        return;
    if (inWorkspace()) {
        switchWorkspacePane();
        return;
    }
    // Two panes: F6 and Shift+F6 both go to the other one.
    QWidget *focus = QApplication::focusWidget();
    if (focus && (focus == graph || graph->isAncestorOf(focus)))
        control->textBox()->setFocus(Qt::OtherFocusReason);
    else
        focusGraphPane();
}

void MainFrame::focusGraphPane()
{
    GraphView *graph = graphView();
    if (!graph || !m_session)
        return;
    QWidget *target = graph;
    // The graph view keeps the last of its children that had the focus; the
    // boxes of a screen left since are gone from it.
    QWidget *last = graph->focusWidget();
    if (last && last != graph && graph->isAncestorOf(last) && last->isVisible()
        && last->isEnabled())
        target = last;
    else if (QWidget *top = graph->topVerticalBox())
        target = top;
    target->setFocus(Qt::OtherFocusReason);
    graph->setFocusVisible(true);
}

void MainFrame::focusScreenWork(int n)
{
    GraphView *graph = graphView();
    ControlView *control = controlView();
    if (!graph || !control || !m_session)
        return;
    const PlotwiseDoc &doc = m_session->document();
    // A screen shown again (a check that failed) keeps the focus where the
    // student left it, unless that widget went with the screen's boxes.
    QWidget *focus = focusWidget();
    const bool stranded = !focus || !focus->isVisible() || !focus->isEnabled()
        || focus->focusPolicy() == Qt::NoFocus;
    if (n == m_focusedScreen && !stranded)
        return;
    m_focusedScreen = n;
    QWidget *target = graph->topVerticalBox();
    if (!target && doc.dataSet().m_fitLine)
        target = graph;
    if (!target)
        target = control->forwardButton()->isEnabled() ? control->forwardButton()
                                                       : control->backButton();
    if (!target->isEnabled())
        target = control->textBox();
    target->setFocus(Qt::OtherFocusReason);
    // The focus shows, as after a key: the frame of the graph pane, and the
    // focus marks of the boxes and buttons.
    if (target == graph)
        graph->setFocusVisible(true);
    setAttribute(Qt::WA_KeyboardFocusChange);
    for (QWidget *pane : { static_cast<QWidget *>(graph), static_cast<QWidget *>(control) })
        pane->update();
}

void MainFrame::showHelp()
{
    if (!m_helpWindow)
        m_helpWindow = new HelpWindow(nullptr);
    m_helpWindow->showContents();
}

PlotwiseDoc *MainFrame::activeDocument() const
{
    return m_session ? &m_session->document() : nullptr;
}
