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
bool leavesWorkspace(Command command)
{
    if (lessonOfCommand(command) > 0)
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

MainActions::MainActions(MainFrame &frame, LessonSession *session)
    : QObject(&frame)
    , m_frame(frame)
    , m_session(session)
{
}

QAction *MainActions::make(Command command, const QString &text)
{
    auto *action = new QAction(text, &m_frame);
    action->setData(int(command));
    action->setStatusTip(statusPrompt(command));
    action->setToolTip(toolTipPrompt(command));
    action->setIconText(toolTipPrompt(command));
    action->setCheckable(isCheckable(command));
    const QList<QKeySequence> shortcuts = shortcutKeys(command);
    if (!shortcuts.isEmpty()) {
        action->setShortcuts(shortcuts);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    // The keypad's keys are matched by the window's key filter, and an axis
    // box leaves them to the window as it does the shortcuts.
    const QList<QKeySequence> keypad = keypadKeys(command);
    if (!keypad.isEmpty())
        action->setProperty(GraphEdit::kKeypadKeysProperty, QVariant::fromValue(keypad));
    connect(action, &QAction::triggered, this, [this, command] { Run(command); });
    m_frame.addAction(action); // so that its shortcut works while the menu is closed
    m_actions[command] = action;
    return action;
}

bool MainActions::build(QMenuBar &menuBar, FixedToolBar &toolBar)
{
    // The menu bar, from the menu table.
    QMenu *menu = nullptr;
    for (const MenuEntry &entry : menuEntries()) {
        const QString text = menuText(entry);
        if (entry.kind == MenuEntry::Kind::Popup) {
            menu = menuBar.addMenu(text);
            menu->setObjectName(QString::fromLatin1(entry.name));
        } else if (!menu)
            return false;
        else if (entry.kind == MenuEntry::Kind::Separator)
            menu->addSeparator();
        else
            menu->addAction(make(entry.command, text));
    }
    // Accelerators of commands that have no menu item (F1 issues the general
    // help command, which opens the help as "Help topics" does).
    for (const Accelerator &accelerator : accelerators()) {
        if (!actionFor(accelerator.command))
            make(accelerator.command, QString());
    }

    // The toolbar, with its images in the toolbar's order.
    int image = 0;
    for (const std::optional<Command> &command : toolBarCommands()) {
        if (!command) {
            toolBar.addSeparator();
            continue;
        }
        QAction *action = actionFor(*command);
        if (!action)
            return false;
        action->setIcon(FixedToolBar::buttonImage(image++));
        toolBar.addAction(action);
    }
    return true;
}

QAction *MainActions::actionFor(Command command) const
{
    const auto it = m_actions.find(command);
    return it == m_actions.end() ? nullptr : it->second;
}

void MainActions::Run(Command command)
{
    if (!enabled(command)) {
        update();
        return;
    }
    // A lesson's command shows the lessons again first, once the student has
    // said what becomes of changes not saved (or chosen to stay).
    if (leavesWorkspace(command) && m_frame.inWorkspace() && !m_frame.leaveWorkspace()) {
        update();
        return;
    }
    if (const int lesson = lessonOfCommand(command); lesson > 0) {
        if (m_session)
            m_session->startLesson(lesson);
        update();
        return;
    }
    switch (command) {
    case Command::GoBack:
        if (m_session)
            m_session->back();
        break;
    case Command::GoForward:
        if (m_session)
            m_session->forward();
        break;
    case Command::FilePrint:
        m_frame.print();
        break;
    case Command::FilePrintPreview:
        m_frame.printPreview();
        break;
    case Command::FilePrintSetup:
        PlotwiseApp::printSetup(&m_frame);
        break;
    case Command::AppAbout:
        PlotwiseApp::showAbout(&m_frame);
        break;
    case Command::AppExit:
        m_frame.close();
        break;
    case Command::HelpFinder:
    case Command::Help:
        // F1 opens the help, as the status bar's hint promises.
        m_frame.showHelp();
        break;
    case Command::GoContinue:
        m_frame.continueLessons();
        break;
    case Command::GoStartOver:
        m_frame.askStartOver();
        break;
    case Command::FileProgressReport:
        m_frame.showProgressReport();
        break;
    case Command::FileExportGraph:
        m_frame.exportGraph();
        break;
    case Command::GoOwnData:
        m_frame.enterWorkspace();
        break;
    case Command::FileOpenData:
        m_frame.openData();
        break;
    case Command::FileSaveData:
        m_frame.saveData();
        break;
    case Command::FileSaveDataAs:
        m_frame.saveDataAs();
        break;
    case Command::ViewToolBar:
        if (m_frame.toolBar())
            m_frame.toolBar()->setVisible(m_frame.toolBar()->isHidden());
        break;
    case Command::ViewStatusBar:
        if (m_frame.statusBar())
            m_frame.statusBar()->setVisible(m_frame.statusBar()->isHidden());
        break;
    default:
        // The lessons, above.
        break;
    }
    update();
}

bool MainActions::enabled(Command command) const
{
    const LessonSession *session = m_session;
    const bool lessonShown = !m_frame.inWorkspace();
    // In the workspace the print and export commands take the graph of the
    // student's data, once it has a point.
    const OwnDataView *own = m_frame.ownDataView();
    const bool ownPoints = !lessonShown && own && ownDataPrints(*own);
    switch (command) {
    case Command::GoOwnData:
        return lessonShown;
    case Command::FileSaveData:
    case Command::FileSaveDataAs:
        return m_frame.canSaveData();
    case Command::GoContinue:
        return session && session->canContinue();
    case Command::GoStartOver:
    case Command::FileProgressReport:
        return session && session->hasProgress();
    case Command::FileExportGraph:
        if (!lessonShown)
            return ownPoints;
        return m_frame.graphView() && canExportGraph(*m_frame.graphView());
    case Command::GoBack:
        return session && session->canGoBack();
    case Command::FilePrint:
    case Command::FilePrintPreview:
        if (!lessonShown)
            return ownPoints && session && session->printerAvailable();
        return session && session->canPrintScreen();
    case Command::FilePrintSetup:
        return session && session->printerAvailable();
    default:
        // The lesson commands, Forward and the rest are always enabled.
        return true;
    }
}

bool MainActions::isChecked(Command command) const
{
    switch (command) {
    case Command::ViewToolBar:
        return m_frame.toolBar() && !m_frame.toolBar()->isHidden();
    case Command::ViewStatusBar:
        return m_frame.statusBar() && !m_frame.statusBar()->isHidden();
    default: {
        const int lesson = lessonOfCommand(command);
        return lesson > 0 && m_session && m_session->checkedLesson() == lesson;
    }
    }
}

void MainActions::update()
{
    for (const auto &[command, action] : m_actions) {
        action->setEnabled(enabled(command));
        if (action->isCheckable())
            action->setChecked(isChecked(command));
    }
}
