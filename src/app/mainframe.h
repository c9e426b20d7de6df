// SPDX-License-Identifier: MIT
#pragma once

#include "app/commands.h"
#include "app/helpwindow.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class CControlView;
class CFixedSplitterWnd;
class CFixedToolBar;
class CGraphView;
class CKeyFilter;
class CLessonSession;
class CMainActions;
class COwnDataView;
class CPlotwiseDoc;
class CProgress;
class CWorkspacePane;
class CWorkspaceSession;
class QMenuBar;
class QStackedWidget;
class QStatusBar;

// The main window: menu bar, toolbar, status bar, and a client area split
// side by side into the graph pane (left) and the control pane (right). In
// the own-data workspace (Go > "My own data") the right pane shows the
// student's table (CWorkspacePane) instead of the lesson's text, and the left
// one the student's data, until "< Back to lessons" shows the lesson as it
// was. The
// split is fixed: the bar cannot be dragged, and on every resize the control
// pane keeps the width of its layout while the graph pane takes the rest.
//
// Commands. Every command of the menu, the toolbar and the accelerator table
// has one action on the window (CMainActions, app/mainactions.h), whose
// shortcuts an axis edit box leaves to the window; the window's own keys go
// through its key filter (CKeyFilter, app/keyfilter.h).
class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    // The window of a lesson session, which must outlive it.
    explicit CMainFrame(CLessonSession *pSession, QWidget *parent = nullptr);
    ~CMainFrame() override;

    // Makes the window, its bars and its panes, connects them to the session
    // and shows its current screen. Returns false if any part cannot be made.
    bool Create();

    // The panes: the graph view is column 0 of the splitter, the control view
    // column 1. Null before Create.
    CGraphView *GetGraphView() const;
    CControlView *GetControlView() const;
    CPlotwiseDoc *GetActiveDocument() const;
    CLessonSession *GetSession() const { return m_pSession; }

    // The action of a command, or null.
    QAction *GetAction(Command command) const;
    // Runs a command, unless it is disabled (CommandEnabled).
    void OnCommand(Command command);
    // Triggers a command's action, its state brought up to date first (a key
    // of the window's key filter).
    void TriggerCommand(Command command);
    // Whether a command may run now, and whether its menu item carries a
    // check mark (false for a command that has none).
    bool CommandEnabled(Command command) const;
    bool CommandChecked(Command command) const;
    // Brings every action's enabled and checked state up to date.
    void UpdateActions();

    // Where a window opens before any placement has been kept: 80 % of the
    // screen's available area in each direction, centred on it.
    static QRect FirstStartGeometry(const QRect &available);
    // Window placement and the visibility of the bars, kept under the
    // organisation "Halverton".
    void LoadFrameSettings();
    void SaveFrameSettings() const;

    // F6 and Shift+F6: the keyboard focus goes from the graph pane (the view
    // or one of its axis edit boxes) to the text pane, and from anywhere else
    // in the window to the graph pane: to the axis edit box it had last, or
    // the top one, or the view itself.
    void SwitchPane();
    void FocusGraphPane();
    // After a move to screen n (Back, Forward, a lesson command, Continue):
    // the keyboard focus goes where the screen's work is, and shows: the top
    // axis box of a scaling exercise, the graph pane where a line is fitted,
    // Forward (or Back, on the final screen) elsewhere. A screen shown again
    // after a check keeps the focus where it is.
    void FocusScreenWork(int n);

    // The own-data workspace: its session and its pane, made with the panes.
    CWorkspaceSession *GetWorkspaceSession() const { return m_pWorkspace.get(); }
    CWorkspacePane *GetWorkspacePane() const { return m_pWorkspacePane; }
    COwnDataView *GetOwnDataView() const { return m_pOwnGraph; }
    // Whether the window shows the workspace rather than the lessons.
    bool InWorkspace() const;
    // Shows the workspace (bringing back, the first time in a run, the one
    // the student left last time), then runs `then` once what was brought
    // back has been read.
    void EnterWorkspace(std::function<void()> then = {});
    // Shows the lessons again, at the screen they were on, after asking
    // about changes not saved; false when the student chose to stay.
    bool LeaveWorkspace();
    // Opens a measurement file in the workspace (a file dropped on the
    // window, one named on the command line).
    void OpenDataFile(const QString &path);
    // At start-up: the workspace comes back when the student was in it when
    // the program closed last.
    void RestoreWorkspaceIfShown();
    // File > "Open data...", "Save data" and "Save data as...".
    void OnFileOpenData();
    void OnFileSaveData();
    void OnFileSaveDataAs();
    // Whether the workspace has a table that can be saved.
    bool CanSaveData() const;

    // The help window, once "Help topics" has opened it.
    CHelpWindow *GetHelpWindow() const { return m_pHelpWindow; }

    // Progress kept between runs (lesson/progress.h), in the session:
    // OpenProgress has the session read the record in the file at `path` (a
    // damaged one is moved aside, with one message) and keep the screen and
    // every graded try in it. Without it nothing is kept, and the commands
    // that need the record are disabled.
    void OpenProgress(const QString &path);
    CProgress *GetProgress() const;
    // Go > "Continue where I left off": the session enters the kept screen
    // afresh, with the check mark on its lesson, and offers to repeat it when
    // it was passed. Go > "Start over...": after a confirmation, the session
    // forgets the record and the marks and shows the welcome screen.
    void OnGoContinue();
    void OnGoStartOver();
    // File > "Print..." and "Print preview" (app/printcommands.cpp).
    void OnFilePrint();
    void OnFilePrintPreview();
    // File > "Progress report..." and "Export graph...".
    void OnFileProgressReport();
    void OnFileExportGraph();
    // Help > "Help topics" (and F1).
    void OnHelpFinder();
    // The text of Start over's confirmation.
    static QString StartOverQuestion();
    // The button of Start over's confirmation that forgets the record
    // (Cancel, the default, keeps it).
    static QString StartOverAnswer();

    CFixedSplitterWnd *m_wndSplitter = nullptr;
    int m_bSplitterReady = 0;
    QMenuBar *m_wndMenuBar = nullptr;
    CFixedToolBar *m_wndToolBar = nullptr;
    QStatusBar *m_wndStatusBar = nullptr;

protected:
    bool PreCreateWindow();
    int OnCreate();
    bool OnCreateClient();
    // nType is kSizeRestored or kSizeMinimized; cx, cy the client size.
    void OnSize(int nType, int cx, int cy);

    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

public:
    static constexpr int kSizeRestored = 0;
    static constexpr int kSizeMinimized = 1;

private:
    // Says, in a message, what went wrong with the record's file.
    void ShowProgressProblem(const QString &problem);
    // The panes of the workspace, made with the lesson's panes.
    void CreateWorkspace();
    // The window's title: the program's alone in the lessons; the data
    // file's name, with the mark of changes not saved, in the workspace.
    void UpdateTitle();
    void ShowLessons();
    // F6 in the workspace: between its graph and its table.
    void SwitchWorkspacePane();
    // On closing: asks about changes not saved (false keeps the window
    // open), then remembers the workspace and whether it was shown.
    bool MayCloseWorkspace();

    CLessonSession *m_pSession = nullptr;
    CMainActions *m_pActions = nullptr;
    CKeyFilter *m_pKeyFilter = nullptr;
    QPointer<CHelpWindow> m_pHelpWindow;
    // The screen FocusScreenWork last placed the focus for.
    int m_nFocusedScreen = -1;

    // Page 0 of each is the lesson's pane, page 1 the workspace's.
    QStackedWidget *m_pGraphStack = nullptr;
    QStackedWidget *m_pTextStack = nullptr;
    CGraphView *m_pGraphView = nullptr;
    CControlView *m_pControlView = nullptr;
    COwnDataView *m_pOwnGraph = nullptr;
    std::unique_ptr<CWorkspaceSession> m_pWorkspace;
    CWorkspacePane *m_pWorkspacePane = nullptr;
    // Whether the workspace of the last run has been brought back (it is,
    // the first time the workspace shows in a run).
    bool m_bWorkspaceRestored = false;
};
