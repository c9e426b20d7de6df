// SPDX-License-Identifier: MIT
#include "app/workspacespeech.h"

#include "graph/owndataaccessible.h"
#include "graph/owndataview.h"
#include "session/workspacesession.h"

CWorkspaceSpeech::CWorkspaceSpeech(COwnDataView &view, CWorkspaceSession &session, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_session(session)
{
    const auto speak = [this](const QString &text) { AnnounceOwnResult(m_view, text); };
    connect(&m_session, &CWorkspaceSession::scaleChecked, this, speak);
    connect(&m_session, &CWorkspaceSession::lineCompared, this, speak);
    connect(&m_session, &CWorkspaceSession::fitShown, this, &CWorkspaceSpeech::FitShown);
    connect(&m_view, &COwnDataView::checkRequested, this,
        [this] { m_session.CompareLine(m_view.StudentLine().value_or(QLineF())); });
}

void CWorkspaceSpeech::FitShown(bool bShown)
{
    if (!bShown) {
        m_strSpokenFit.clear();
        return;
    }
    const QString text = m_session.ResultsText();
    if (text == m_strSpokenFit)
        return;
    m_strSpokenFit = text;
    AnnounceOwnResult(m_view, text);
}
