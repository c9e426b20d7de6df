// SPDX-License-Identifier: MIT
#include "graph/grapheditboxes.h"

#include "graph/editboxplacement.h"
#include "graph/graphdescription.h"
#include "graph/graphedit.h"
#include "graph/graphlayout.h"

#include <QApplication>

namespace {

// Where a box waits, outside the view, until the view places it.
constexpr int kOffscreen = -1000;

} // namespace

CAxisEditBoxes::CAxisEditBoxes(QWidget *view, int nX, int nY, const QFont &font, TextEdited edited)
    : m_edited(std::move(edited))
{
    MakeBoxes(Axis::Horizontal, nX, view, font);
    MakeBoxes(Axis::Vertical, nY, view, font);
}

CAxisEditBoxes::~CAxisEditBoxes()
{
    for (BoxList *list : { &m_x, &m_y }) {
        for (QPointer<CGraphEdit> &box : *list) {
            if (!box)
                continue;
            // A box outlives these entries until its event is done: its
            // Tab no longer reaches them.
            box->SetFocusCycle({});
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
        list->clear();
    }
}

void CAxisEditBoxes::MakeBoxes(Axis axis, int count, QWidget *view, const QFont &font)
{
    const QSize boxSize = EditBoxSize(font);
    const bool horizontal = axis == Axis::Horizontal;
    BoxList &list = List(axis);
    for (int i = 0; i < count; ++i) {
        auto *box = new CGraphEdit(view);
        list.emplace_back(box);
        box->setObjectName((horizontal ? QStringLiteral("xAxisBox") : QStringLiteral("yAxisBox"))
            + QString::number(i));
        box->setAccessibleName(AxisBoxName(axis == Axis::Horizontal, i, count));
        box->setGeometry(QRect(QPoint(kOffscreen, kOffscreen), boxSize));
        box->setText(QString());
        box->setFont(font);
        box->SetFocusCycle([this](bool backwards) {
            if (backwards)
                FocusPrevious();
            else
                FocusNext();
        });
        QObject::connect(box, &QLineEdit::textEdited, box, [this, axis, i](const QString &text) {
            if (m_edited)
                m_edited(axis, i, text);
        });
        if (view)
            box->show();
    }
}

int CAxisEditBoxes::Count(Axis axis) const
{
    return int(List(axis).size());
}

QLineEdit *CAxisEditBoxes::Box(Axis axis, int i) const
{
    const BoxList &list = List(axis);
    if (i < 0 || i >= int(list.size()))
        return nullptr;
    return list[std::size_t(i)].data();
}

QString CAxisEditBoxes::Text(Axis axis, int i) const
{
    const QLineEdit *box = Box(axis, i);
    return box ? box->text() : QString();
}

void CAxisEditBoxes::SetText(Axis axis, int i, const QString &text)
{
    if (QLineEdit *box = Box(axis, i))
        box->setText(text);
}

QSize CAxisEditBoxes::BoxSize() const
{
    for (const BoxList *list : { &m_x, &m_y })
        for (const QPointer<CGraphEdit> &box : *list)
            if (box)
                return box->size();
    return QSize();
}

void CAxisEditBoxes::Place(Axis axis, int i, QPoint topLeft)
{
    if (QLineEdit *box = Box(axis, i))
        box->move(topLeft);
}

void CAxisEditBoxes::Place(const GraphLayout &layout)
{
    for (int i = 0; i < layout.xBoxTopLeft.size(); ++i)
        Place(Axis::Horizontal, i, layout.xBoxTopLeft[i]);
    for (int i = 0; i < layout.yBoxTopLeft.size(); ++i)
        Place(Axis::Vertical, i, layout.yBoxTopLeft[i]);
}

void CAxisEditBoxes::Focus(Axis axis, int i)
{
    if (QLineEdit *box = Box(axis, i))
        box->setFocus(Qt::OtherFocusReason);
}

int CAxisEditBoxes::FocusedIndex(const BoxList &list)
{
    const QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return -1;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == focus)
            return int(i);
    return -1;
}

void CAxisEditBoxes::FocusNext()
{
    const auto focusBox = [this](Axis axis, int i) {
        if (QLineEdit *box = Box(axis, i))
            box->setFocus(Qt::TabFocusReason);
    };
    if (const int k = FocusedIndex(m_y); k >= 0) {
        if (k >= 1)
            focusBox(Axis::Vertical, k - 1);
        else
            focusBox(Axis::Horizontal, 0);
        return;
    }
    if (const int i = FocusedIndex(m_x); i >= 0) {
        if (i + 1 < Count(Axis::Horizontal))
            focusBox(Axis::Horizontal, i + 1);
        else if (const auto leave = m_leave)
            leave(false);
        else
            focusBox(Axis::Vertical, Count(Axis::Vertical) - 1);
    }
}

void CAxisEditBoxes::FocusPrevious()
{
    const auto focusBox = [this](Axis axis, int i) {
        if (QLineEdit *box = Box(axis, i))
            box->setFocus(Qt::TabFocusReason);
    };
    if (const int k = FocusedIndex(m_y); k >= 0) {
        if (k + 1 < Count(Axis::Vertical))
            focusBox(Axis::Vertical, k + 1);
        else if (const auto leave = m_leave)
            leave(true);
        else
            focusBox(Axis::Horizontal, Count(Axis::Horizontal) - 1);
        return;
    }
    if (const int i = FocusedIndex(m_x); i >= 0) {
        if (i >= 1)
            focusBox(Axis::Horizontal, i - 1);
        else
            focusBox(Axis::Vertical, 0);
    }
}
