// SPDX-License-Identifier: MIT
#include "app/mainframe.h"

#include "app/commands.h"
#include "app/controlview.h"
#include "app/fixedsplitterwnd.h"
#include "app/fixedtoolbar.h"
#include "app/helpwindow.h"
#include "app/plotwiseapp.h"
#include "app/progressreport.h"
#include "dialogs/messagedlg.h"
#include "exercise/graphaxes.h"
#include "graph/graphexport.h"
#include "graph/graphview.h"
#include "lesson/plotwisedoc.h"
#include "lesson/progress.h"
#include "lesson/screentable.h"
#include "resource.h"
#include "session/lessonsession.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTextEdit>

#include <cstdio>

namespace {

// A new window, before any placement has been kept, covers this share of its
// screen's available area (less the panels) in each direction, centred on it.
constexpr double kFirstStartShare = 0.8;
// Without a screen to measure: a window that shows a lesson comfortably.
constexpr QSize kFallbackSize(960, 660);

const QString kGeometryKey = QStringLiteral("MainFrame/Geometry");
const QString kToolBarKey = QStringLiteral("MainFrame/ToolBar");
const QString kStatusBarKey = QStringLiteral("MainFrame/StatusBar");

bool IsLessonCommand(int id)
{
    return LessonOfCommand(id) > 0;
}

// F6 or Shift+F6, without Ctrl, Alt or Meta.
bool IsPaneKey(const QKeyEvent *key)
{
    return key->key() == Qt::Key_F6
        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// Backspace alone: Go > Back, outside the fields the student types into.
bool IsBackKey(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Backspace
        && !(key->modifiers()
            & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// Whether the widget takes typed text, so that Backspace deletes in it.
bool TakesText(const QWidget *widget)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return !line->isReadOnly();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return !plain->isReadOnly();
    if (const auto *rich = qobject_cast<const QTextEdit *>(widget))
        return !rich->isReadOnly();
    return qobject_cast<const QAbstractSpinBox *>(widget) != nullptr;
}

bool IsCheckable(int id)
{
    return IsLessonCommand(id) || id == ID_VIEW_TOOLBAR || id == ID_VIEW_STATUS_BAR;
}

} // namespace

CMainFrame::CMainFrame(CLessonSession *pSession, QWidget *parent)
    : QMainWindow(parent)
    , m_pSession(pSession)
{
}

CMainFrame::~CMainFrame()
{
    if (qApp)
        qApp->removeEventFilter(this);
    if (m_pHelpWindow)
        delete m_pHelpWindow.data();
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
        connect(m_pSession, &CLessonSession::screenShown, this, &CMainFrame::UpdateActions);
        connect(m_pSession, &CLessonSession::commandsChanged, this, &CMainFrame::UpdateActions);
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
    // The title is the application's alone: no document name is added.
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

QAction *CMainFrame::MakeAction(int id, const QString &text)
{
    auto *action = new QAction(text, this);
    action->setData(id);
    action->setStatusTip(StatusPrompt(id));
    action->setToolTip(ToolTipPrompt(id));
    action->setIconText(ToolTipPrompt(id));
    action->setCheckable(IsCheckable(id));
    // Keypad keys are matched by the frame's key filter (eventFilter), since
    // shortcuts with the keypad modifier never fire under X11.
    QList<QKeySequence> shortcuts;
    for (const Accelerator &accelerator : Accelerators())
        if (accelerator.id == id && !(accelerator.key.keyboardModifiers() & Qt::KeypadModifier))
            shortcuts << QKeySequence(accelerator.key);
    if (!shortcuts.isEmpty()) {
        action->setShortcuts(shortcuts);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    addAction(action); // so that its shortcut works while the menu is closed
    m_actions[id] = action;
    return action;
}

int CMainFrame::OnCreate()
{
    // Menu bar, from the menu table.
    m_wndMenuBar = menuBar();
    QMenu *menu = nullptr;
    for (const MenuEntry &entry : MenuEntries()) {
        const QString text = QString::fromUtf16(entry.text);
        if (entry.id == kMenuPopup) {
            menu = m_wndMenuBar->addMenu(text);
        } else if (!menu) {
            return -1;
        } else if (entry.id == kMenuSeparator) {
            menu->addSeparator();
        } else {
            menu->addAction(MakeAction(entry.id, text));
        }
    }
    // Accelerators of commands that have no menu item (F1 issues the general
    // help command, which opens the help as "Help topics" does).
    for (const Accelerator &accelerator : Accelerators()) {
        if (!GetAction(accelerator.id))
            MakeAction(accelerator.id, QString());
    }

    // Toolbar, with its images in the toolbar's order.
    m_wndToolBar = new CFixedToolBar(this);
    m_wndToolBar->setObjectName(QStringLiteral("Toolbar"));
    m_wndToolBar->setWindowTitle(QStringLiteral("Toolbar"));
    m_wndToolBar->setMovable(false);
    m_wndToolBar->toggleViewAction()->setVisible(false);
    int image = 0;
    for (int id : ToolBarCommands()) {
        if (id == kMenuSeparator) {
            m_wndToolBar->addSeparator();
            continue;
        }
        QAction *action = GetAction(id);
        if (!action)
            return -1;
        action->setIcon(CFixedToolBar::ButtonImage(image++));
        m_wndToolBar->addAction(action);
    }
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

    qApp->installEventFilter(this);
    return 0;
}

bool CMainFrame::OnCreateClient()
{
    m_wndSplitter = new CFixedSplitterWnd(this);
    auto *graph = m_pSession ? new CGraphView(*m_pSession, m_wndSplitter)
                             : new CGraphView(nullptr, m_wndSplitter);
    auto *control = new CControlView(m_wndSplitter);
    m_wndSplitter->addWidget(graph);
    m_wndSplitter->addWidget(control);
    m_wndSplitter->setStretchFactor(0, 1);
    m_wndSplitter->setStretchFactor(1, 0);
    m_wndSplitter->FixBars();
    setCentralWidget(m_wndSplitter);
    graph->installEventFilter(this);
    m_bSplitterReady = 1;
    return true;
}

QRect CMainFrame::FirstStartGeometry(const QRect &available)
{
    const QSize size(qRound(available.width() * kFirstStartShare),
        qRound(available.height() * kFirstStartShare));
    QRect placed(QPoint(0, 0), size);
    placed.moveCenter(available.center());
    return placed;
}

CGraphView *CMainFrame::GetGraphView() const
{
    return m_wndSplitter ? qobject_cast<CGraphView *>(m_wndSplitter->widget(0)) : nullptr;
}

CControlView *CMainFrame::GetControlView() const
{
    return m_wndSplitter ? qobject_cast<CControlView *>(m_wndSplitter->widget(1)) : nullptr;
}

bool CMainFrame::IsAccelerator(QKeyCombination key) const
{
    return AcceleratorCommand(key) != 0;
}

QAction *CMainFrame::GetAction(int id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void CMainFrame::OnSize(int nType, int cx, int)
{
    if (!m_bSplitterReady || nType == kSizeMinimized)
        return;
    CControlView *control = GetControlView();
    if (!control)
        return;
    // The control pane keeps the width of its form; the graph pane takes the
    // rest, less the bar between them, and is never narrower than the form.
    const int w = control->FormSize().width();
    control->setFixedWidth(w);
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
    SaveFrameSettings();
    if (m_pHelpWindow)
        m_pHelpWindow->close();
    QMainWindow::closeEvent(event);
}

bool CMainFrame::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        const int id = KeypadAcceleratorCommand(key->key(), key->modifiers());
        auto *widget = qobject_cast<QWidget *>(watched);
        // A key in the graph pane shows its focus marks (the mouse hides
        // them), also a key that issues a command here.
        if (CGraphView *graph = GetGraphView(); graph && watched == graph)
            graph->SetFocusVisible(true);
        if (type == QEvent::KeyPress && IsPaneKey(key) && widget && widget->window() == this
            && !QApplication::activeModalWidget() && !QApplication::activePopupWidget()) {
            SwitchPane();
            return true;
        }
        if (type == QEvent::KeyPress && IsBackKey(key) && widget && widget->window() == this
            && !TakesText(widget) && !QApplication::activeModalWidget()
            && !QApplication::activePopupWidget()) {
            OnCommand(ID_GO_BACK);
            return true;
        }
        if (id != 0 && widget && widget->window() == this && !QApplication::activeModalWidget()
            && !QApplication::activePopupWidget()) {
            // Taking the override keeps an axis edit box from typing the key;
            // the key press that follows issues the command once.
            key->accept();
            if (type == QEvent::KeyPress)
                OnCommand(id);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::OnCommand(int id)
{
    if (!CommandEnabled(id)) {
        UpdateActions();
        return;
    }
    CGraphView *graph = GetGraphView();
    switch (id) {
    case ID_LESSON_SCALING:
    case ID_LESSON_BEST_FIT:
    case ID_LESSON_ERRORS:
    case ID_LESSON_LEAST_SQUARES:
    case ID_LESSON_LINE_QUALITY:
        if (m_pSession)
            m_pSession->StartLesson(id);
        break;
    case ID_GO_BACK:
        if (m_pSession)
            m_pSession->Back();
        break;
    case ID_GO_FORWARD:
        if (m_pSession)
            m_pSession->Forward();
        break;
    case ID_FILE_PRINT:
        if (graph)
            graph->OnFilePrint();
        break;
    case ID_FILE_PRINT_DIRECT:
        if (graph)
            graph->OnFilePrintDirect();
        break;
    case ID_FILE_PRINT_PREVIEW:
        if (graph)
            graph->OnFilePrintPreview();
        break;
    case ID_FILE_PRINT_SETUP:
        CPlotwiseApp::OnFilePrintSetup(this);
        break;
    case ID_APP_ABOUT:
        CPlotwiseApp::OnAppAbout(this);
        break;
    case ID_APP_EXIT:
        close();
        break;
    case ID_HELP_FINDER:
    case ID_HELP:
        // F1 opens the help, as the status bar's hint promises.
        OnHelpFinder();
        break;
    case ID_GO_CONTINUE:
        OnGoContinue();
        break;
    case ID_GO_START_OVER:
        OnGoStartOver();
        break;
    case ID_FILE_PROGRESS_REPORT:
        OnFileProgressReport();
        break;
    case ID_FILE_EXPORT_GRAPH:
        OnFileExportGraph();
        break;
    case ID_VIEW_TOOLBAR:
        m_wndToolBar->setVisible(m_wndToolBar->isHidden());
        break;
    case ID_VIEW_STATUS_BAR:
        m_wndStatusBar->setVisible(m_wndStatusBar->isHidden());
        break;
    default:
        // Any command without a handler.
        break;
    }
    UpdateActions();
}

bool CMainFrame::CommandEnabled(int id) const
{
    const CLessonSession *session = m_pSession;
    switch (id) {
    case ID_GO_CONTINUE:
        return session && session->CanContinue();
    case ID_GO_START_OVER:
    case ID_FILE_PROGRESS_REPORT:
        return session && session->HasProgress();
    case ID_FILE_EXPORT_GRAPH:
        return GetGraphView() && CanExportGraph(*GetGraphView());
    case ID_GO_BACK:
        return session && session->CanGoBack();
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_PREVIEW:
        return session && session->CanPrintScreen();
    case ID_FILE_PRINT_SETUP:
        return session && session->PrinterAvailable();
    default:
        // The lesson commands, Forward and the rest are always enabled.
        return true;
    }
}

bool CMainFrame::CommandChecked(int id) const
{
    switch (id) {
    case ID_VIEW_TOOLBAR:
        return m_wndToolBar && !m_wndToolBar->isHidden();
    case ID_VIEW_STATUS_BAR:
        return m_wndStatusBar && !m_wndStatusBar->isHidden();
    default:
        return IsLessonCommand(id) && m_pSession && m_pSession->CheckedLesson() == id;
    }
}

void CMainFrame::UpdateActions()
{
    for (const auto &[id, action] : m_actions) {
        action->setEnabled(CommandEnabled(id));
        if (action->isCheckable())
            action->setChecked(CommandChecked(id));
    }
}

void CMainFrame::SwitchPane()
{
    CGraphView *graph = GetGraphView();
    CControlView *control = GetControlView();
    if (!graph || !control)
        return;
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

void CMainFrame::LoadFrameSettings()
{
    QSettings settings;
    const QByteArray geometry = settings.value(kGeometryKey).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    if (m_wndToolBar)
        m_wndToolBar->setVisible(settings.value(kToolBarKey, true).toBool());
    if (m_wndStatusBar)
        m_wndStatusBar->setVisible(settings.value(kStatusBarKey, true).toBool());
    UpdateActions();
}

void CMainFrame::SaveFrameSettings() const
{
    QSettings settings;
    settings.setValue(kGeometryKey, saveGeometry());
    if (m_wndToolBar)
        settings.setValue(kToolBarKey, !m_wndToolBar->isHidden());
    if (m_wndStatusBar)
        settings.setValue(kStatusBarKey, !m_wndStatusBar->isHidden());
}

// Progress kept between runs, its report, and the graph export.

QString CMainFrame::StartOverQuestion()
{
    return QStringLiteral("Start over? Plotwise will forget the screen you were on and every "
                          "exercise you have passed.\n\nClick Start over to begin again, or Cancel "
                          "to keep your progress.");
}

QString CMainFrame::StartOverAnswer()
{
    return QStringLiteral("&Start over");
}

CPlotwiseDoc *CMainFrame::GetActiveDocument() const
{
    return m_pSession ? &m_pSession->Document() : nullptr;
}

CProgress *CMainFrame::GetProgress() const
{
    return m_pSession ? m_pSession->Progress() : nullptr;
}

void CMainFrame::OpenProgress(const QString &path)
{
    if (m_pSession)
        m_pSession->OpenProgress(path);
}

void CMainFrame::ShowProgressProblem(const QString &problem)
{
    if (problem.isEmpty())
        return;
    const QByteArray line = (QStringLiteral("Plotwise: ") + problem + u'\n').toLocal8Bit();
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    // Not modal: the lesson goes on while the message is up.
    auto *box = new QMessageBox(QMessageBox::Warning, AppTitle(), problem, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("progressProblem"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

void CMainFrame::OnGoContinue()
{
    if (m_pSession)
        m_pSession->ContinueWhereLeftOff();
}

void CMainFrame::OnGoStartOver()
{
    if (!m_pSession || !m_pSession->HasProgress() || m_pSession->IsBusy())
        return;
    // Forgetting the record cannot be undone: Enter keeps it.
    CMessageDlg dlg(
        this, StartOverAnswer(), QStringLiteral("Cancel"), CMessageDlg::DefaultAnswer::Negative);
    dlg.SetMessage(StartOverQuestion());
    if (dlg.exec() != QDialog::Accepted)
        return;
    m_pSession->StartOver();
}

void CMainFrame::OnFileProgressReport()
{
    CProgress *progress = GetProgress();
    if (!progress)
        return;
    ::OnFileProgressReport(*progress, m_pSession->PrinterAvailable(), this);
    ShowProgressProblem(progress->TakeProblem());
}

void CMainFrame::OnFileExportGraph()
{
    if (CGraphView *graph = GetGraphView())
        ::OnFileExportGraph(*graph, this);
}
