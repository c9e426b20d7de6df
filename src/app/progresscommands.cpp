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

QString MainFrame::startOverQuestion()
{
    return tr("Start over? Plotwise will forget the screen you were on and every "
              "exercise you have passed.\n\nClick Start over to begin again, or Cancel "
              "to keep your progress.");
}

QString MainFrame::startOverAnswer()
{
    return tr("&Start over");
}

Progress *MainFrame::progressRecord() const
{
    return m_session ? m_session->progress() : nullptr;
}

void MainFrame::openProgress(const QString &path)
{
    if (m_session)
        m_session->openProgress(path);
}

void MainFrame::showProgressProblem(const QString &problem)
{
    if (problem.isEmpty())
        return;
    const QByteArray line = (QStringLiteral("Plotwise: ") + problem + u'\n').toLocal8Bit();
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    // Not modal: the lesson goes on while the message is up.
    auto *box = new QMessageBox(QMessageBox::Warning, appTitle(), problem, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("progressProblem"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

void MainFrame::continueLessons()
{
    if (m_session)
        m_session->continueWhereLeftOff();
}

void MainFrame::askStartOver()
{
    if (!m_session || !m_session->hasProgress() || m_session->isBusy())
        return;
    // Forgetting the record cannot be undone: Enter keeps it.
    MessageDialog dlg(
        this, startOverAnswer(), tr("Cancel"), MessageDialog::DefaultAnswer::Negative);
    dlg.setMessage(startOverQuestion());
    if (dlg.exec() != QDialog::Accepted)
        return;
    m_session->startOver();
}

void MainFrame::showProgressReport()
{
    Progress *progress = progressRecord();
    if (!progress)
        return;
    ::showProgressReport(*progress, m_session->printerAvailable(), this);
    showProgressProblem(progress->takeProblem());
}
