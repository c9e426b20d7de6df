// SPDX-License-Identifier: MIT
#pragma once

// The own-data graph joined to a workspace session as the window joins
// them, with settings of the test's own, for the tests of the link and of
// the printed and exported page.

#include "app/owndatalink.h"
#include "graph/owndataview.h"
#include "session/workspacesession.h"

#include <QSettings>
#include <QString>

struct Linked
{
    explicit Linked(const QString &ini)
        : settings(ini, QSettings::IniFormat)
        , session(&settings)
        , link(view, session)
    {
        view.resize(640, 480);
    }
    QSettings settings;
    WorkspaceSession session;
    OwnDataView view;
    OwnDataLink link;
};
