// SPDX-License-Identifier: MIT
#pragma once

#include "app/helpwindow.h"
#include "platform/acceleratortable.h"
#include "platform/cmdui.h"

#include <QMainWindow>
#include <QPointer>
#include <map>
#include <memory>

class CControlView;
class CFixedSplitterWnd;
class CFixedToolBar;
class CGraphView;
class CPlotwiseDoc;
class CNavigation;
class CProgress;
class CStudent;
class QMenuBar;
class QStatusBar;

// The main window: menu bar, toolbar, status bar, and a client area split
// side by side into the graph pane (left) and the control pane (right). The
// split is fixed: the bar cannot be dragged, and on every resize the control
// pane keeps the width of its form while the graph pane takes the rest.
//
// Commands. Every command number of the menu, the toolbar and the
// accelerator table has one action here. Triggering it runs OnCommand, which
// routes the command to its handler: the graph view (the active view) for the
// lesson, navigation and print commands, the application for the about box
// and the print setup, the frame itself for the rest. Before a command runs,
// and whenever the lesson moves or a menu opens, the update handlers set each
// action's enabled and checked state (UpdateCmdUI); a command whose handler
// disabled it does not run.
//
// The frame is the accelerator table of the widgets inside it: an axis edit
// box asks it which keys to leave to the window (IsAccelerator).
class CMainFrame : public QMainWindow, public platform::CAcceleratorTable
{
    Q_OBJECT

public:
    explicit CMainFrame(CPlotwiseDoc *pDoc, QWidget *parent = nullptr);
    ~CMainFrame() override;

    // Makes the window, its bars and its panes, and shows the first screen in
    // the control pane. Returns false if any part cannot be made.
    bool Create();

    // The panes: the graph view is column 0 of the splitter, the control view
    // column 1. Null before Create.
    CGraphView *GetGraphView() const;
    CControlView *GetControlView() const;
    CPlotwiseDoc *GetActiveDocument() const { return m_pDoc; }

    // Whether the key issues a command through the accelerator table.
    bool IsAccelerator(QKeyCombination key) const override;

    // The action of a command number, or null.
    QAction *GetAction(int id) const;
    // Runs a command, unless its update handler disables it.
    void OnCommand(int id);
    // Asks the update handler of a command; returns false if none has one.
    bool OnUpdateCommand(platform::CmdUI &cmdUI) const;
    // Brings every action's enabled and checked state up to date.
    void UpdateCmdUI();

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

    // The help window, once "Help topics" has opened it.
    CHelpWindow *GetHelpWindow() const { return m_pHelpWindow; }

    // Progress kept between runs (lesson/progress.h). OpenProgress reads the
    // record in the file at `path` (a damaged one is moved aside, with one
    // message), marks the passed exercises in the document and from then on
    // keeps the screen and every graded try in it. Without it the frame keeps
    // nothing, and the commands that need the record are disabled.
    void OpenProgress(const QString &path);
    CProgress *GetProgress() const { return m_pProgress.get(); }
    // Go > "Continue where I left off": enters the kept screen afresh, with
    // the check mark on its lesson, and offers no repeat (as a lesson
    // command). Go > "Start over...": after a confirmation, forgets the record
    // and the marks and shows the welcome screen.
    void OnGoContinue();
    void OnGoStartOver();
    // File > "Progress report..." and "Export graph...".
    void OnFileProgressReport();
    void OnFileExportGraph();
    // The line the welcome screen's text gains while the record holds a
    // screen from an earlier run to continue on.
    static QString ContinueHint();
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
    void OnHelpFinder();

    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public:
    static constexpr int kSizeRestored = 0;
    static constexpr int kSizeMinimized = 1;

private:
    QAction *MakeAction(int id, const QString &text);
    void ScheduleUpdateCmdUI();
    // After each screen shown: keeps the place, and on the welcome screen
    // adds the continue hint.
    void OnProgressScreenShown(int n);
    // Says once, in a message, what went wrong with the record's file.
    void ReportProgressProblem();

    CPlotwiseDoc *m_pDoc = nullptr;
    std::map<int, QAction *> m_actions;
    QPointer<CHelpWindow> m_pHelpWindow;
    bool m_bUpdatePending = false;
    std::unique_ptr<CProgress> m_pProgress;
    std::unique_ptr<CStudent> m_pStudent;
    std::unique_ptr<CNavigation> m_pNavigation;
    // The record held a screen from an earlier run when it was opened: the
    // welcome screen then says how to go back to it (until Start over).
    bool m_bShowContinueHint = false;
    // The screen FocusScreenWork last placed the focus for.
    int m_nFocusedScreen = -1;
};
