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
QString DroppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return {};
    const QString path = urls.first().toLocalFile();
    return IsMeasurementFileName(path) ? path : QString();
}

} // namespace

void CMainFrame::CreateWorkspace()
{
    m_pWorkspace = std::make_unique<CWorkspaceSession>();
    m_pWorkspacePane = new CWorkspacePane(*m_pWorkspace, m_pTextStack);
    m_pWorkspacePane->setObjectName(QStringLiteral("workspacePane"));
    m_pTextStack->addWidget(m_pWorkspacePane);
    // The student's data on the left.
    m_pOwnGraph = new COwnDataView(m_pGraphStack);
    m_pOwnGraph->setObjectName(QStringLiteral("ownDataGraph"));
    m_pGraphStack->addWidget(m_pOwnGraph);
    new COwnDataLink(*m_pOwnGraph, *m_pWorkspace, this);
    new CWorkspaceSpeech(*m_pOwnGraph, *m_pWorkspace, this);
    setAcceptDrops(true);

    connect(m_pWorkspacePane, &CWorkspacePane::backToLessons, this, &CMainFrame::ShowLessons);
    const auto update = [this] {
        UpdateTitle();
        UpdateActions();
    };
    connect(m_pWorkspace.get(), &CWorkspaceSession::unsavedChanged, this, update);
    connect(m_pWorkspace.get(), &CWorkspaceSession::filePathChanged, this, update);
    connect(m_pWorkspace.get(), &CWorkspaceSession::sheetReplaced, this, update);
    connect(m_pWorkspace.get(), &CWorkspaceSession::sheetChanged, this, update);
    connect(m_pWorkspace.get(), &CWorkspaceSession::openStarted, this, update);
    connect(m_pWorkspace.get(), &CWorkspaceSession::openFinished, this, update);
}

bool CMainFrame::InWorkspace() const
{
    return m_pTextStack && m_pWorkspacePane && m_pTextStack->currentWidget() == m_pWorkspacePane;
}

void CMainFrame::EnterWorkspace(std::function<void()> then)
{
    if (!m_pWorkspacePane)
        return;
    if (!InWorkspace()) {
        m_pGraphStack->setCurrentWidget(m_pOwnGraph);
        m_pTextStack->setCurrentWidget(m_pWorkspacePane);
        if (m_wndSplitter)
            OnSize(kSizeRestored, m_wndSplitter->width(), m_wndSplitter->height());
        m_pWorkspacePane->Table()->setFocus(Qt::OtherFocusReason);
    }
    if (!m_bWorkspaceRestored) {
        m_bWorkspaceRestored = true;
        m_pWorkspace->Restore();
    }
    UpdateTitle();
    UpdateActions();
    if (!then)
        return;
    if (!m_pWorkspace->IsOpening()) {
        then();
        return;
    }
    // What comes back is read first, so that the question about changes
    // not saved is asked about it.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(m_pWorkspace.get(), &CWorkspaceSession::openFinished, this,
        [connection, then = std::move(then)](bool) {
            QObject::disconnect(*connection);
            then();
        });
}

bool CMainFrame::LeaveWorkspace()
{
    if (!InWorkspace())
        return true;
    if (!m_pWorkspacePane->MayDiscardChanges())
        return false;
    ShowLessons();
    return true;
}

void CMainFrame::ShowLessons()
{
    if (!InWorkspace())
        return;
    m_pGraphStack->setCurrentWidget(m_pGraphView);
    m_pTextStack->setCurrentWidget(m_pControlView);
    if (m_wndSplitter)
        OnSize(kSizeRestored, m_wndSplitter->width(), m_wndSplitter->height());
    UpdateTitle();
    UpdateActions();
    // The focus goes to the screen's work, as after a move to it.
    m_nFocusedScreen = -1;
    if (m_pSession)
        FocusScreenWork(m_pSession->Screen());
}

void CMainFrame::SwitchWorkspacePane()
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && (focus == m_pWorkspacePane || m_pWorkspacePane->isAncestorOf(focus))) {
        m_pOwnGraph->setFocus(Qt::OtherFocusReason);
        if (!m_pOwnGraph->hasFocus())
            m_pWorkspacePane->Table()->setFocus(Qt::OtherFocusReason);
    } else {
        m_pWorkspacePane->Table()->setFocus(Qt::OtherFocusReason);
    }
}

void CMainFrame::OpenDataFile(const QString &path)
{
    EnterWorkspace([this, path] {
        if (m_pWorkspacePane)
            m_pWorkspacePane->OpenData(path);
    });
}

void CMainFrame::RestoreWorkspaceIfShown()
{
    if (QSettings().value(kWorkspaceShownKey, false).toBool())
        EnterWorkspace();
}

void CMainFrame::OnFileOpenData()
{
    EnterWorkspace([this] {
        if (m_pWorkspacePane)
            m_pWorkspacePane->AskOpenData();
    });
}

void CMainFrame::OnFileSaveData()
{
    if (CanSaveData())
        m_pWorkspacePane->SaveData();
}

void CMainFrame::OnFileSaveDataAs()
{
    if (CanSaveData())
        m_pWorkspacePane->SaveDataAs();
}

bool CMainFrame::CanSaveData() const
{
    return InWorkspace() && !m_pWorkspace->IsOpening() && m_pWorkspace->Sheet().RowCount() > 0;
}

void CMainFrame::UpdateTitle()
{
    if (!InWorkspace()) {
        setWindowTitle(AppTitle());
        setWindowModified(false);
        return;
    }
    const QString path = m_pWorkspace->FilePath();
    const QString name = path.isEmpty() ? tr("My own data") : QFileInfo(path).fileName();
    // "[*]" is where the mark of changes not saved goes.
    setWindowTitle(name + QStringLiteral("[*] \u2013 ") + AppTitle());
    setWindowModified(m_pWorkspace->HasUnsavedChanges());
}

bool CMainFrame::MayCloseWorkspace()
{
    if (!m_pWorkspace)
        return true;
    const bool bAsked = InWorkspace() && m_pWorkspace->HasUnsavedChanges();
    if (InWorkspace() && !m_pWorkspacePane->MayDiscardChanges())
        return false;
    // Changes still not saved after the question: "Don't save". They go,
    // and the next start shows the table as its file holds it (or none). So
    // do changes the student declined to save on leaving the workspace and
    // left as they were.
    const bool bDiscarded = (bAsked && m_pWorkspace->HasUnsavedChanges())
        || (!InWorkspace() && m_pWorkspace->UnsavedChangesDeclined());
    QSettings().setValue(kWorkspaceShownKey, InWorkspace());
    // A workspace never shown in this run is left as the settings have it.
    if (m_bWorkspaceRestored) {
        m_pWorkspace->WaitForOpen();
        m_pWorkspace->Remember(!bDiscarded);
    }
    return true;
}

void CMainFrame::dragEnterEvent(QDragEnterEvent *event)
{
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QMainWindow::dragEnterEvent(event);
}

void CMainFrame::dropEvent(QDropEvent *event)
{
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty()) {
        QMainWindow::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    // Asked after the drop has ended, not inside it.
    QMetaObject::invokeMethod(
        this, [this, path] { OpenDataFile(path); }, Qt::QueuedConnection);
}
