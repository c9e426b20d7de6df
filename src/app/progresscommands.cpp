// SPDX-License-Identifier: MIT
// The main window's commands on the progress kept between runs (continue,
// start over, the progress report) and the message when the record's file
// fails.
#include "app/commands.h"
#include "app/mainframe.h"
#include "app/progressreport.h"
#include "dialogs/messagedlg.h"
#include "lesson/progress.h"
#include "session/lessonsession.h"

#include <QMessageBox>

#include <cstdio>

QString CMainFrame::StartOverQuestion()
{
    return tr("Start over? Plotwise will forget the screen you were on and every "
              "exercise you have passed.\n\nClick Start over to begin again, or Cancel "
              "to keep your progress.");
}

QString CMainFrame::StartOverAnswer()
{
    return tr("&Start over");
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
    CMessageDlg dlg(this, StartOverAnswer(), tr("Cancel"), CMessageDlg::DefaultAnswer::Negative);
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
