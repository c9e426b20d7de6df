// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// One screen of the tutorial as last loaded: its number, its text as the
// control pane shows it, and whether its exercise has been passed.
struct ScreenRecord
{
    int m_index = 0;
    QString m_text;
    bool m_completed = false;
};
