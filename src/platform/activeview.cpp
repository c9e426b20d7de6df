// SPDX-License-Identifier: MIT
#include "platform/activeview.h"

#include <QPointer>
#include <QWidget>

namespace platform {

namespace {
QPointer<QWidget> &ActiveViewSlot()
{
    // The QPointer becomes null when the widget is destroyed, so ActiveView() then returns null
    // instead of a dangling pointer.
    static QPointer<QWidget> view;
    return view;
}
} // namespace

QWidget *ActiveView()
{
    return ActiveViewSlot().data();
}

void SetActiveView(QWidget *view)
{
    ActiveViewSlot() = view;
}

} // namespace platform
