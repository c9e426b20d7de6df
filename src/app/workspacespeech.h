// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

class COwnDataView;
class CWorkspaceSession;

// Reads the workspace's results out to the screen reader as they change,
// through the graph pane's notification (owndataaccessible.h): the verdict
// of "Check my scale", the steps "Scale for me" took, the fit when "Show
// best fit" shows it or "through the origin" changes it, and the answer to
// Enter in the graph, which asks the session to compare the student's line
// with the best fit. Both outlive it.
class CWorkspaceSpeech : public QObject
{
    Q_OBJECT

public:
    CWorkspaceSpeech(COwnDataView &view, CWorkspaceSession &session, QObject *parent = nullptr);

private:
    void FitShown(bool bShown);

    COwnDataView &m_view;
    CWorkspaceSession &m_session;
    // The fit's results last read out: a residual plot turned on or off
    // changes nothing said.
    QString m_strSpokenFit;
};
