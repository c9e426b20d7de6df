// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

class OwnDataView;
class WorkspaceSession;

// Reads the workspace's results out to the screen reader as they change,
// through the graph pane's notification (owndataaccessible.h): the verdict
// of "Check my scale", the steps "Scale for me" took, the fit when "Show
// best fit" shows it or "through the origin" changes it, and the answer to
// Enter in the graph, which asks the session to compare the student's line
// with the best fit. Both outlive it.
class WorkspaceSpeech : public QObject
{
    Q_OBJECT

public:
    WorkspaceSpeech(OwnDataView &view, WorkspaceSession &session, QObject *parent = nullptr);

private:
    void onFitShown(bool shown);

    OwnDataView &m_view;
    WorkspaceSession &m_session;
    // The fit's results last read out: a residual plot turned on or off
    // changes nothing said.
    QString m_spokenFit;
};
