// SPDX-License-Identifier: MIT
#include "app/mainactions.h"

#include "app/fixedtoolbar.h"
#include "app/mainframe.h"
#include "app/plotwiseapp.h"
#include "app/printcommands.h"
#include "graph/graphedit.h"
#include "graph/graphexport.h"
#include "graph/graphview.h"
#include "graph/owndataview.h"
#include "session/lessonsession.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace {

// The commands that move in the lessons, which leave the workspace first.
bool LeavesWorkspace(Command command)
{
    if (LessonOfCommand(command) > 0)
        return true;
    switch (command) {
    case Command::GoBack:
    case Command::GoForward:
    case Command::GoContinue:
    case Command::GoStartOver:
        return true;
    default:
        return false;
    }
}

} // namespace

CMainActions::CMainActions(CMainFrame &frame, CLessonSession *pSession)
    : QObject(&frame)
    , m_frame(frame)
    , m_pSession(pSession)
{
}

QAction *CMainActions::Make(Command command, const QString &text)
{
    auto *action = new QAction(text, &m_frame);
    action->setData(int(command));
    action->setStatusTip(StatusPrompt(command));
    action->setToolTip(ToolTipPrompt(command));
    action->setIconText(ToolTipPrompt(command));
    action->setCheckable(IsCheckable(command));
    const QList<QKeySequence> shortcuts = ShortcutKeys(command);
    if (!shortcuts.isEmpty()) {
        action->setShortcuts(shortcuts);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    // The keypad's keys are matched by the window's key filter, and an axis
    // box leaves them to the window as it does the shortcuts.
    const QList<QKeySequence> keypad = KeypadKeys(command);
    if (!keypad.isEmpty())
        action->setProperty(CGraphEdit::kKeypadKeysProperty, QVariant::fromValue(keypad));
    connect(action, &QAction::triggered, this, [this, command] { Run(command); });
    m_frame.addAction(action); // so that its shortcut works while the menu is closed
    m_actions[command] = action;
    return action;
}

bool CMainActions::Build(QMenuBar &menuBar, CFixedToolBar &toolBar)
{
    // The menu bar, from the menu table.
    QMenu *menu = nullptr;
    for (const MenuEntry &entry : MenuEntries()) {
        const QString text = MenuText(entry);
        if (entry.kind == MenuEntry::Kind::Popup) {
            menu = menuBar.addMenu(text);
            menu->setObjectName(QString::fromLatin1(entry.name));
        } else if (!menu)
            return false;
        else if (entry.kind == MenuEntry::Kind::Separator)
            menu->addSeparator();
        else
            menu->addAction(Make(entry.command, text));
    }
    // Accelerators of commands that have no menu item (F1 issues the general
    // help command, which opens the help as "Help topics" does).
    for (const Accelerator &accelerator : Accelerators()) {
        if (!Action(accelerator.command))
            Make(accelerator.command, QString());
    }

    // The toolbar, with its images in the toolbar's order.
    int image = 0;
    for (const std::optional<Command> &command : ToolBarCommands()) {
        if (!command) {
            toolBar.addSeparator();
            continue;
        }
        QAction *action = Action(*command);
        if (!action)
            return false;
        action->setIcon(CFixedToolBar::ButtonImage(image++));
        toolBar.addAction(action);
    }
    return true;
}

QAction *CMainActions::Action(Command command) const
{
    const auto it = m_actions.find(command);
    return it == m_actions.end() ? nullptr : it->second;
}

void CMainActions::Run(Command command)
{
    if (!Enabled(command)) {
        Update();
        return;
    }
    // A lesson's command shows the lessons again first, once the student has
    // said what becomes of changes not saved (or chosen to stay).
    if (LeavesWorkspace(command) && m_frame.InWorkspace() && !m_frame.LeaveWorkspace()) {
        Update();
        return;
    }
    if (const int lesson = LessonOfCommand(command); lesson > 0) {
        if (m_pSession)
            m_pSession->StartLesson(lesson);
        Update();
        return;
    }
    switch (command) {
    case Command::GoBack:
        if (m_pSession)
            m_pSession->Back();
        break;
    case Command::GoForward:
        if (m_pSession)
            m_pSession->Forward();
        break;
    case Command::FilePrint:
        m_frame.OnFilePrint();
        break;
    case Command::FilePrintPreview:
        m_frame.OnFilePrintPreview();
        break;
    case Command::FilePrintSetup:
        CPlotwiseApp::OnFilePrintSetup(&m_frame);
        break;
    case Command::AppAbout:
        CPlotwiseApp::OnAppAbout(&m_frame);
        break;
    case Command::AppExit:
        m_frame.close();
        break;
    case Command::HelpFinder:
    case Command::Help:
        // F1 opens the help, as the status bar's hint promises.
        m_frame.OnHelpFinder();
        break;
    case Command::GoContinue:
        m_frame.OnGoContinue();
        break;
    case Command::GoStartOver:
        m_frame.OnGoStartOver();
        break;
    case Command::FileProgressReport:
        m_frame.OnFileProgressReport();
        break;
    case Command::FileExportGraph:
        m_frame.OnFileExportGraph();
        break;
    case Command::GoOwnData:
        m_frame.EnterWorkspace();
        break;
    case Command::FileOpenData:
        m_frame.OnFileOpenData();
        break;
    case Command::FileSaveData:
        m_frame.OnFileSaveData();
        break;
    case Command::FileSaveDataAs:
        m_frame.OnFileSaveDataAs();
        break;
    case Command::ViewToolBar:
        if (m_frame.m_wndToolBar)
            m_frame.m_wndToolBar->setVisible(m_frame.m_wndToolBar->isHidden());
        break;
    case Command::ViewStatusBar:
        if (m_frame.m_wndStatusBar)
            m_frame.m_wndStatusBar->setVisible(m_frame.m_wndStatusBar->isHidden());
        break;
    default:
        // The lessons, above.
        break;
    }
    Update();
}

bool CMainActions::Enabled(Command command) const
{
    const CLessonSession *session = m_pSession;
    const bool lessonShown = !m_frame.InWorkspace();
    // In the workspace the print and export commands take the graph of the
    // student's data, once it has a point.
    const COwnDataView *own = m_frame.GetOwnDataView();
    const bool ownPoints = !lessonShown && own && OwnDataPrints(*own);
    switch (command) {
    case Command::GoOwnData:
        return lessonShown;
    case Command::FileSaveData:
    case Command::FileSaveDataAs:
        return m_frame.CanSaveData();
    case Command::GoContinue:
        return session && session->CanContinue();
    case Command::GoStartOver:
    case Command::FileProgressReport:
        return session && session->HasProgress();
    case Command::FileExportGraph:
        if (!lessonShown)
            return ownPoints;
        return m_frame.GetGraphView() && CanExportGraph(*m_frame.GetGraphView());
    case Command::GoBack:
        return session && session->CanGoBack();
    case Command::FilePrint:
    case Command::FilePrintPreview:
        if (!lessonShown)
            return ownPoints && session && session->PrinterAvailable();
        return session && session->CanPrintScreen();
    case Command::FilePrintSetup:
        return session && session->PrinterAvailable();
    default:
        // The lesson commands, Forward and the rest are always enabled.
        return true;
    }
}

bool CMainActions::Checked(Command command) const
{
    switch (command) {
    case Command::ViewToolBar:
        return m_frame.m_wndToolBar && !m_frame.m_wndToolBar->isHidden();
    case Command::ViewStatusBar:
        return m_frame.m_wndStatusBar && !m_frame.m_wndStatusBar->isHidden();
    default: {
        const int lesson = LessonOfCommand(command);
        return lesson > 0 && m_pSession && m_pSession->CheckedLesson() == lesson;
    }
    }
}

void CMainActions::Update()
{
    for (const auto &[command, action] : m_actions) {
        action->setEnabled(Enabled(command));
        if (action->isCheckable())
            action->setChecked(Checked(command));
    }
}
