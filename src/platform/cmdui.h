// SPDX-License-Identifier: MIT
#pragma once

// The state of one command (a menu item, toolbar button or accelerator) as its
// update handler leaves it. The main frame asks the handlers before it shows a
// menu and whenever the lesson moves, then applies the state to the command's
// action. A handler that does not touch a field leaves the command as it was.
namespace platform {

class CmdUI
{
public:
    explicit CmdUI(int id, bool enabled = true, bool checked = false)
        : m_nID(id)
        , m_bEnabled(enabled)
        , m_bChecked(checked)
    {
    }

    void Enable(bool enable = true)
    {
        m_bEnabled = enable;
        m_bEnableChanged = true;
    }
    void SetCheck(int check = 1)
    {
        m_bChecked = check != 0;
        m_bCheckChanged = true;
    }

    int m_nID;
    bool m_bEnabled;
    bool m_bChecked;
    bool m_bEnableChanged = false;
    bool m_bCheckChanged = false;
};

} // namespace platform
