// SPDX-License-Identifier: MIT
// The main window's own-data workspace: entering and leaving it, its file
// commands, the files dropped on the window, the title that names the data
// file, and what closing asks and remembers.
#include "app/commands.h"
#include "app/controlview.h"
#include "app/fixedsplitterwnd.h"
#include "app/mainframe.h"
#include "app/owndatalink.h"
#include "app/workspacepane.h"
#include "app/workspacespeech.h"
#include "graph/graphview.h"
#include "graph/owndataview.h"
#include "session/lessonsession.h"
#include "session/workspacesession.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QSettings>
#include <QStackedWidget>
#include <QTableView>
#include <QUrl>

namespace {

// Whether the workspace was showing when the window closed.
const QString kWorkspaceShownKey = QStringLiteral("MainFrame/OwnDataShown");

// The one local measurement file a drag carries, or empty.
QString droppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return {};
    const QString path = urls.first().toLocalFile();
    return isMeasurementFileName(path) ? path : QString();
}

} // namespace

void MainFrame::createWorkspace()
{
    m_workspace = std::make_unique<WorkspaceSession>();
    m_workspacePane = new WorkspacePane(*m_workspace, m_textStack);
    m_workspacePane->setObjectName(QStringLiteral("workspacePane"));
    m_textStack->addWidget(m_workspacePane);
    // The student's data on the left.
    m_ownGraph = new OwnDataView(m_graphStack);
    m_ownGraph->setObjectName(QStringLiteral("ownDataGraph"));
    m_graphStack->addWidget(m_ownGraph);
    new OwnDataLink(*m_ownGraph, *m_workspace, this);
    new WorkspaceSpeech(*m_ownGraph, *m_workspace, this);
    setAcceptDrops(true);

    connect(m_workspacePane, &WorkspacePane::backToLessons, this, &MainFrame::showLessons);
    const auto update = [this] {
        updateTitle();
        updateActions();
    };
    connect(m_workspace.get(), &WorkspaceSession::unsavedChanged, this, update);
    connect(m_workspace.get(), &WorkspaceSession::filePathChanged, this, update);
    connect(m_workspace.get(), &WorkspaceSession::sheetReplaced, this, update);
    connect(m_workspace.get(), &WorkspaceSession::sheetChanged, this, update);
    connect(m_workspace.get(), &WorkspaceSession::openStarted, this, update);
    connect(m_workspace.get(), &WorkspaceSession::openFinished, this, update);
}

bool MainFrame::inWorkspace() const
{
    return m_textStack && m_workspacePane && m_textStack->currentWidget() == m_workspacePane;
}

void MainFrame::enterWorkspace(std::function<void()> then)
{
    if (!m_workspacePane)
        return;
    if (!inWorkspace()) {
        m_graphStack->setCurrentWidget(m_ownGraph);
        m_textStack->setCurrentWidget(m_workspacePane);
        if (m_splitter)
            layOutPanes(kSizeRestored, m_splitter->width(), m_splitter->height());
        m_workspacePane->table()->setFocus(Qt::OtherFocusReason);
    }
    if (!m_workspaceRestored) {
        m_workspaceRestored = true;
        m_workspace->restore();
    }
    updateTitle();
    updateActions();
    if (!then)
        return;
    if (!m_workspace->isOpening()) {
        then();
        return;
    }
    // What comes back is read first, so that the question about changes
    // not saved is asked about it.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(m_workspace.get(), &WorkspaceSession::openFinished, this,
        [connection, then = std::move(then)](bool) {
            QObject::disconnect(*connection);
            then();
        });
}

bool MainFrame::leaveWorkspace()
{
    if (!inWorkspace())
        return true;
    if (!m_workspacePane->mayDiscardChanges())
        return false;
    showLessons();
    return true;
}

void MainFrame::showLessons()
{
    if (!inWorkspace())
        return;
    m_graphStack->setCurrentWidget(m_graphView);
    m_textStack->setCurrentWidget(m_controlView);
    if (m_splitter)
        layOutPanes(kSizeRestored, m_splitter->width(), m_splitter->height());
    updateTitle();
    updateActions();
    // The focus goes to the screen's work, as after a move to it.
    m_focusedScreen = -1;
    if (m_session)
        focusScreenWork(m_session->screen());
}

void MainFrame::switchWorkspacePane()
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && (focus == m_workspacePane || m_workspacePane->isAncestorOf(focus))) {
        m_ownGraph->setFocus(Qt::OtherFocusReason);
        if (!m_ownGraph->hasFocus())
            m_workspacePane->table()->setFocus(Qt::OtherFocusReason);
    } else {
        m_workspacePane->table()->setFocus(Qt::OtherFocusReason);
    }
}

void MainFrame::openDataFile(const QString &path)
{
    enterWorkspace([this, path] {
        if (m_workspacePane)
            m_workspacePane->openData(path);
    });
}

void MainFrame::restoreWorkspaceIfShown()
{
    if (QSettings().value(kWorkspaceShownKey, false).toBool())
        enterWorkspace();
}

void MainFrame::openData()
{
    enterWorkspace([this] {
        if (m_workspacePane)
            m_workspacePane->askOpenData();
    });
}

void MainFrame::saveData()
{
    if (canSaveData())
        m_workspacePane->saveData();
}

void MainFrame::saveDataAs()
{
    if (canSaveData())
        m_workspacePane->saveDataAs();
}

bool MainFrame::canSaveData() const
{
    return inWorkspace() && !m_workspace->isOpening() && m_workspace->sheet().rowCount() > 0;
}

void MainFrame::updateTitle()
{
    if (!inWorkspace()) {
        setWindowTitle(appTitle());
        setWindowModified(false);
        return;
    }
    const QString path = m_workspace->filePath();
    const QString name = path.isEmpty() ? tr("My own data") : QFileInfo(path).fileName();
    // "[*]" is where the mark of changes not saved goes.
    setWindowTitle(name + QStringLiteral("[*] \u2013 ") + appTitle());
    setWindowModified(m_workspace->hasUnsavedChanges());
}

bool MainFrame::mayCloseWorkspace()
{
    if (!m_workspace)
        return true;
    const bool asked = inWorkspace() && m_workspace->hasUnsavedChanges();
    if (inWorkspace() && !m_workspacePane->mayDiscardChanges())
        return false;
    // Changes still not saved after the question: "Don't save". They go,
    // and the next start shows the table as its file holds it (or none). So
    // do changes the student declined to save on leaving the workspace and
    // left as they were.
    const bool discarded = (asked && m_workspace->hasUnsavedChanges())
        || (!inWorkspace() && m_workspace->unsavedChangesDeclined());
    QSettings().setValue(kWorkspaceShownKey, inWorkspace());
    // A workspace never shown in this run is left as the settings have it.
    if (m_workspaceRestored) {
        m_workspace->waitForOpen();
        m_workspace->remember(!discarded);
    }
    return true;
}

void MainFrame::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QMainWindow::dragEnterEvent(event);
}

void MainFrame::dropEvent(QDropEvent *event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty()) {
        QMainWindow::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    // Asked after the drop has ended, not inside it.
    QMetaObject::invokeMethod(
        this, [this, path] { openDataFile(path); }, Qt::QueuedConnection);
}
