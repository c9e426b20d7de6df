// SPDX-License-Identifier: MIT
#pragma once

#include "app/commands.h"
#include "app/helpwindow.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class ControlView;
class FixedSplitter;
class FixedToolBar;
class GraphView;
class KeyFilter;
class LessonSession;
class MainActions;
class OwnDataView;
class PlotwiseDoc;
class Progress;
class WorkspacePane;
class WorkspaceSession;
class QMenuBar;
class QStackedWidget;
class QStatusBar;

// The main window: menu bar, toolbar, status bar, and a client area split
// side by side into the graph pane (left) and the control pane (right). In
// the own-data workspace (Go > "My own data") the right pane shows the
// student's table (WorkspacePane) instead of the lesson's text, and the left
// one the student's data, until "< Back to lessons" shows the lesson as it
// was. The
// split is fixed: the bar cannot be dragged, and on every resize the control
// pane keeps the width of its layout while the graph pane takes the rest.
//
// Commands. Every command of the menu, the toolbar and the accelerator table
// has one action on the window (MainActions, app/mainactions.h), whose
// shortcuts an axis edit box leaves to the window; the window's own keys go
// through its key filter (KeyFilter, app/keyfilter.h).
class MainFrame : public QMainWindow
{
    Q_OBJECT

public:
    // The window of a lesson session, which must outlive it.
    explicit MainFrame(LessonSession *session, QWidget *parent = nullptr);
    ~MainFrame() override;

    // Makes the window, its bars and its panes, connects them to the session
    // and shows its current screen. Returns false if any part cannot be made.
    bool createWindow();

    // The panes: the graph view is column 0 of the splitter, the control view
    // column 1. Null before Create.
    GraphView *graphView() const;
    ControlView *controlView() const;
    PlotwiseDoc *activeDocument() const;
    LessonSession *lessonSession() const { return m_session; }

    // The action of a command, or null.
    QAction *actionFor(Command command) const;
    // Runs a command, unless it is disabled (commandEnabled).
    void runCommand(Command command);
    // Triggers a command's action, its state brought up to date first (a key
    // of the window's key filter).
    void triggerCommand(Command command);
    // Whether a command may run now, and whether its menu item carries a
    // check mark (false for a command that has none).
    bool commandEnabled(Command command) const;
    bool commandChecked(Command command) const;
    // Brings every action's enabled and checked state up to date.
    void updateActions();

    // Where a window opens before any placement has been kept: 80 % of the
    // screen's available area in each direction, centred on it.
    static QRect firstStartGeometry(const QRect &available);
    // Window placement and the visibility of the bars, kept under the
    // organisation "Halverton".
    void loadFrameSettings();
    void saveFrameSettings() const;

    // F6 and Shift+F6: the keyboard focus goes from the graph pane (the view
    // or one of its axis edit boxes) to the text pane, and from anywhere else
    // in the window to the graph pane: to the axis edit box it had last, or
    // the top one, or the view itself.
    void switchPane();
    void focusGraphPane();
    // After a move to screen n (Back, Forward, a lesson command, Continue):
    // the keyboard focus goes where the screen's work is, and shows: the top
    // axis box of a scaling exercise, the graph pane where a line is fitted,
    // Forward (or Back, on the final screen) elsewhere. A screen shown again
    // after a check keeps the focus where it is.
    void focusScreenWork(int n);

    // The own-data workspace: its session and its pane, made with the panes.
    WorkspaceSession *workspaceSession() const { return m_workspace.get(); }
    WorkspacePane *workspacePane() const { return m_workspacePane; }
    OwnDataView *ownDataView() const { return m_ownGraph; }
    // Whether the window shows the workspace rather than the lessons.
    bool inWorkspace() const;
    // Shows the workspace (bringing back, the first time in a run, the one
    // the student left last time), then runs `then` once what was brought
    // back has been read.
    void enterWorkspace(std::function<void()> then = {});
    // Shows the lessons again, at the screen they were on, after asking
    // about changes not saved; false when the student chose to stay.
    bool leaveWorkspace();
    // Opens a measurement file in the workspace (a file dropped on the
    // window, one named on the command line).
    void openDataFile(const QString &path);
    // At start-up: the workspace comes back when the student was in it when
    // the program closed last.
    void restoreWorkspaceIfShown();
    // File > "Open data...", "Save data" and "Save data as...".
    void openData();
    void saveData();
    void saveDataAs();
    // Whether the workspace has a table that can be saved.
    bool canSaveData() const;

    // The help window, once "Help topics" has opened it.
    HelpWindow *helpWindow() const { return m_helpWindow; }

    // Progress kept between runs (lesson/progress.h), in the session:
    // openProgress has the session read the record in the file at `path` (a
    // damaged one is moved aside, with one message) and keep the screen and
    // every graded try in it. Without it nothing is kept, and the commands
    // that need the record are disabled.
    void openProgress(const QString &path);
    Progress *progressRecord() const;
    // Go > "Continue where I left off": the session enters the kept screen
    // afresh, with the check mark on its lesson, and offers to repeat it when
    // it was passed. Go > "Start over...": after a confirmation, the session
    // forgets the record and the marks and shows the welcome screen.
    void continueLessons();
    void askStartOver();
    // File > "Print..." and "Print preview" (app/printcommands.cpp).
    void print();
    void printPreview();
    // File > "Progress report..." and "Export graph...".
    void showProgressReport();
    void exportGraph();
    // Help > "Help topics" (and F1).
    void showHelp();
    // The text of Start over's confirmation.
    static QString startOverQuestion();
    // The button of Start over's confirmation that forgets the record
    // (Cancel, the default, keeps it).
    static QString startOverAnswer();

    // The window's splitter of the two panes, its toolbar and its status
    // bar; null before Create.
    FixedSplitter *splitter() const { return m_splitter; }
    FixedToolBar *toolBar() const { return m_toolBar; }

protected:
    bool preCreateWindow();
    // Makes the menus, the toolbar and the status bar; false when the
    // menus cannot be built.
    bool createContents();
    bool createClient();
    // type is kSizeRestored or kSizeMinimized; cx, cy the client size.
    void layOutPanes(int type, int cx, int cy);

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
    void showProgressProblem(const QString &problem);
    // The panes of the workspace, made with the lesson's panes.
    void createWorkspace();
    // The window's title: the program's alone in the lessons; the data
    // file's name, with the mark of changes not saved, in the workspace.
    void updateTitle();
    void showLessons();
    // F6 in the workspace: between its graph and its table.
    void switchWorkspacePane();
    // On closing: asks about changes not saved (false keeps the window
    // open), then remembers the workspace and whether it was shown.
    bool mayCloseWorkspace();

    FixedSplitter *m_splitter = nullptr;
    bool m_splitterReady = false;
    QMenuBar *m_menuBar = nullptr;
    FixedToolBar *m_toolBar = nullptr;
    QStatusBar *m_statusBar = nullptr;
    LessonSession *m_session = nullptr;
    MainActions *m_actions = nullptr;
    KeyFilter *m_keyFilter = nullptr;
    QPointer<HelpWindow> m_helpWindow;
    // The screen focusScreenWork last placed the focus for.
    int m_focusedScreen = -1;

    // Page 0 of each is the lesson's pane, page 1 the workspace's.
    QStackedWidget *m_graphStack = nullptr;
    QStackedWidget *m_textStack = nullptr;
    GraphView *m_graphView = nullptr;
    ControlView *m_controlView = nullptr;
    OwnDataView *m_ownGraph = nullptr;
    std::unique_ptr<WorkspaceSession> m_workspace;
    WorkspacePane *m_workspacePane = nullptr;
    // Whether the workspace of the last run has been brought back (it is,
    // the first time the workspace shows in a run).
    bool m_workspaceRestored = false;
};
