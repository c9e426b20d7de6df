// SPDX-License-Identifier: MIT
#include "app/workspacespeech.h"

#include "graph/owndataaccessible.h"
#include "graph/owndataview.h"
#include "session/workspacesession.h"

// Passes the session's scale, comparison and fit texts to announceOwnResult, and turns a check
// request from the graph into compareLine, with a null line when the student has drawn none.
WorkspaceSpeech::WorkspaceSpeech(OwnDataView &view, WorkspaceSession &session, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_session(session)
{
    const auto speak = [this](const QString &text) { announceOwnResult(m_view, text); };
    connect(&m_session, &WorkspaceSession::scaleChecked, this, speak);
    connect(&m_session, &WorkspaceSession::lineCompared, this, speak);
    connect(&m_session, &WorkspaceSession::fitShown, this, &WorkspaceSpeech::onFitShown);
    connect(&m_view, &OwnDataView::checkRequested, this,
        [this] { m_session.compareLine(m_view.studentLine().value_or(QLineF())); });
}

void WorkspaceSpeech::onFitShown(bool shown)
{
    if (!shown) {
        // Forgotten when the fit is hidden, so that showing the same fit again reads it out again,
        // although the text has not changed.
        m_spokenFit.clear();
        return;
    }
    const QString text = m_session.resultsText();
    if (text == m_spokenFit)
        return;
    m_spokenFit = text;
    announceOwnResult(m_view, text);
}
