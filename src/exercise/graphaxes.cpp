// SPDX-License-Identifier: MIT
#include "exercise/graphaxes.h"

#include <QLineEdit>

CGraphAxes::CGraphAxes()
    : m_xFormat(QStringLiteral("%4.1f"))
    , m_yFormat(QStringLiteral("%4.1f"))
    , m_xMask(QStringLiteral("EE.E"))
    , m_yMask(QStringLiteral("EE.E"))
{
}

CGraphAxes::~CGraphAxes()
{
    RemoveEditBoxes();
}

void CGraphAxes::ResetForScreen()
{
    m_xLabel = QStringLiteral(" ");
    m_yLabel = QStringLiteral(" ");
    m_xDivisions = 10;
    m_yDivisions = 10;
    m_xSubdivisions = 4;
    m_ySubdivisions = 4;
    m_xFormat = QStringLiteral("%2.0f");
    m_yFormat = QStringLiteral("%3.0f");
    m_xMask = QStringLiteral("EE");
    m_yMask = QStringLiteral("EEE");
    m_backColor = 0x000000;
    m_frameColor = 0xFFFFFF;
    m_titleColor = 0x00FF00;
    m_labelColor = 0x00FF00;
    RemoveEditBoxes();
}

void CGraphAxes::RemoveEditBoxes()
{
    m_bEditMode = 0;
    m_pEditFont.reset();
    for (auto *edits : { &m_xEdits, &m_yEdits }) {
        for (QPointer<QLineEdit> &box : *edits) {
            if (!box)
                continue;
            // A key typed in a box may run the command that removes the boxes
            // while the box is still handling that key: a box on the view
            // goes from the screen now and is deleted once its event is done
            // (at the latest with the view). A box without a view never gets
            // input and goes at once.
            if (box->parentWidget()) {
                box->clearFocus();
                box->hide();
                box->deleteLater();
            } else {
                delete box.data();
            }
        }
        edits->clear();
    }
}
