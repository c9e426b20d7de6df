// SPDX-License-Identifier: MIT
#include "graph/grapheditboxes.h"

#include "exercise/graphaxes.h"
#include "graph/graphaccessible.h"
#include "graph/graphedit.h"
#include "platform/activeview.h"
#include "platform/graphfont.h"
#include "resource.h"

#include <QApplication>
#include <QFontMetrics>

namespace {

constexpr int kEditWidthInChars = 5;
// Where a box waits, outside the view, until the next paint places it.
constexpr int kOffscreen = -1000;

void MakeBoxes(CGraphAxes &axes, std::vector<QPointer<QLineEdit>> &list, int count, int firstId,
    QWidget *parent)
{
    for (int i = 0; i < count; ++i) {
        auto *box = new CGraphEdit(parent);
        list.emplace_back(box);
        const int id = firstId + i;
        box->setObjectName(QString::number(id));
        box->setProperty("controlId", id);
        box->setAccessibleName(AxisBoxName(&list == &axes.m_xEdits, i, count));
        box->setGeometry(kOffscreen, kOffscreen, kEditWidthInChars * axes.m_nEditCharWidth,
            axes.m_nEditCharHeight);
        box->setText(QString());
        box->setFont(axes.m_pEditFont->qfont);
        if (parent)
            box->show();
    }
}

// Index of the box in the list that has the keyboard focus, or -1.
int FocusedIndex(const std::vector<QPointer<QLineEdit>> &list)
{
    const QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return -1;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == focus)
            return int(i);
    return -1;
}

void FocusBox(const std::vector<QPointer<QLineEdit>> &list, int i)
{
    if (i < 0 || i >= int(list.size()) || !list[std::size_t(i)])
        return;
    list[std::size_t(i)]->setFocus(Qt::TabFocusReason);
}

} // namespace

void CreateEditBoxes(CGraphAxes &axes)
{
    QWidget *parent = platform::ActiveView();
    axes.m_pEditFont = std::make_unique<platform::Font>(
        platform::MakeGraphFont(platform::ScreenLogPixelsY(), 0));
    const QFontMetrics metrics(axes.m_pEditFont->qfont);
    axes.m_nEditCharWidth = metrics.horizontalAdvance(u'E');
    axes.m_nEditCharHeight = metrics.height();

    axes.m_nXEdits = axes.m_xDivisions + 1;
    MakeBoxes(axes, axes.m_xEdits, axes.m_nXEdits, IDC_X_EDIT_FIRST, parent);
    axes.m_nYEdits = axes.m_yDivisions + 1;
    MakeBoxes(axes, axes.m_yEdits, axes.m_nYEdits, IDC_Y_EDIT_FIRST, parent);

    if (!axes.m_yEdits.empty() && axes.m_yEdits.back())
        axes.m_yEdits.back()->setFocus(Qt::OtherFocusReason);
}

// The counts m_nXEdits and m_nYEdits outlive the boxes, so the cycle follows
// the lists themselves.
void FocusNextEdit(CGraphAxes &axes)
{
    const int xCount = int(axes.m_xEdits.size());
    const int yCount = int(axes.m_yEdits.size());
    if (const int k = FocusedIndex(axes.m_yEdits); k >= 0) {
        if (k >= 1)
            FocusBox(axes.m_yEdits, k - 1);
        else
            FocusBox(axes.m_xEdits, 0);
        return;
    }
    if (const int i = FocusedIndex(axes.m_xEdits); i >= 0) {
        if (i + 1 < xCount)
            FocusBox(axes.m_xEdits, i + 1);
        else
            FocusBox(axes.m_yEdits, yCount - 1);
    }
}

void FocusPreviousEdit(CGraphAxes &axes)
{
    const int xCount = int(axes.m_xEdits.size());
    const int yCount = int(axes.m_yEdits.size());
    if (const int k = FocusedIndex(axes.m_yEdits); k >= 0) {
        if (k + 1 < yCount)
            FocusBox(axes.m_yEdits, k + 1);
        else
            FocusBox(axes.m_xEdits, xCount - 1);
        return;
    }
    if (const int i = FocusedIndex(axes.m_xEdits); i >= 0) {
        if (i >= 1)
            FocusBox(axes.m_xEdits, i - 1);
        else
            FocusBox(axes.m_yEdits, 0);
    }
}
