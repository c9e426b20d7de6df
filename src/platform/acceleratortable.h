// SPDX-License-Identifier: MIT
#pragma once

#include <QKeyCombination>

namespace platform {

// A window's accelerator table, as the widgets inside the window ask it:
// whether a key, with its modifiers as Qt reports them, issues one of the
// window's commands. The main frame answers from its own table; a widget that
// must leave those keys to the window (an edit box, which would type some of
// them) asks the window it sits in at the moment the key arrives, so that it
// follows whatever table that window has, and leaves no key to a window
// without one.
class CAcceleratorTable
{
public:
    virtual ~CAcceleratorTable() = default;

    virtual bool IsAccelerator(QKeyCombination key) const = 0;
};

} // namespace platform
