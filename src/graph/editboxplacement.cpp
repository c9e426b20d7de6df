// SPDX-License-Identifier: MIT
#include "graph/editboxplacement.h"

#include "exercise/graphaxes.h"

#include <QLineEdit>

namespace {

QLineEdit *BoxAt(const std::vector<QPointer<QLineEdit>> &edits, int i)
{
    if (i < 0 || i >= int(edits.size()))
        return nullptr;
    return edits[std::size_t(i)].data();
}

} // namespace

void PlaceXEdit(CGraphAxes &axes, int i, int px, int py)
{
    QLineEdit *box = BoxAt(axes.m_xEdits, i);
    if (!box)
        return;
    const int w = box->width();
    const int h = box->height();
    box->setGeometry(px - w / 2, py + h, w, h);
}

void PlaceYEdit(CGraphAxes &axes, int i, int px, int py)
{
    QLineEdit *box = BoxAt(axes.m_yEdits, i);
    if (!box)
        return;
    const int w = box->width();
    const int h = box->height();
    box->setGeometry(px - h / 2 - w, py - h / 2, w, h);
}
