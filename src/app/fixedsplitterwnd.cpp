// SPDX-License-Identifier: MIT
#include "app/fixedsplitterwnd.h"

#include <QSplitterHandle>

FixedSplitter::FixedSplitter(QWidget *parent)
    : QSplitter(Qt::Horizontal, parent)
{
    setChildrenCollapsible(false);
    setOpaqueResize(false);
}

void FixedSplitter::fixBars()
{
    for (int i = 1; i < count(); ++i) {
        QSplitterHandle *bar = handle(i);
        // A disabled handle takes no drag; the arrow replaces the sizing
        // cursor it would show.
        bar->setEnabled(false);
        bar->setCursor(Qt::ArrowCursor);
    }
}

void FixedSplitter::setColumnInfo(int col, int ideal, int minimum)
{
    if (col < 0 || col >= count() || col > 1)
        return;
    m_ideal[col] = ideal;
    widget(col)->setMinimumWidth(minimum);
}

void FixedSplitter::recalcLayout()
{
    if (count() < 2)
        return;
    setSizes({ qMax(m_ideal[0], 0), qMax(m_ideal[1], 0) });
}
