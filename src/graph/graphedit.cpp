// SPDX-License-Identifier: MIT
#include "graph/graphedit.h"

CGraphEdit::CGraphEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setFrame(false);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}
