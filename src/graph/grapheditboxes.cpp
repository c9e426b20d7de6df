// SPDX-License-Identifier: MIT
#include "graph/grapheditboxes.h"

#include "exercise/graphaxes.h"
#include "graph/graphdescription.h"
#include "graph/graphedit.h"
#include "resource.h"

#include <QApplication>

namespace {

// Where a box waits, outside the view, until the next paint places it.
constexpr int kOffscreen = -1000;

} // namespace

CAxisEditBoxes::CAxisEditBoxes(QWidget *view, int nX, int nY, QSize boxSize, const QFont &font)
{
    MakeBoxes(Axis::Horizontal, nX, IDC_X_EDIT_FIRST, view, boxSize, font);
    MakeBoxes(Axis::Vertical, nY, IDC_Y_EDIT_FIRST, view, boxSize, font);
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

void CAxisEditBoxes::MakeBoxes(
    Axis axis, int count, int firstId, QWidget *view, QSize boxSize, const QFont &font)
{
    BoxList &list = List(axis);
    for (int i = 0; i < count; ++i) {
        auto *box = new CGraphEdit(view);
        list.emplace_back(box);
        const int id = firstId + i;
        box->setObjectName(QString::number(id));
        box->setProperty("controlId", id);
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

void InstallAxisEntries(CGraphAxes &axes, QWidget *view)
{
    axes.m_makeEntries = [pView = QPointer<QWidget>(view)](CGraphAxes &record, int nX, int nY,
                             QSize boxSize) -> std::unique_ptr<CAxisEntries> {
        if (!pView || !record.m_pEditFont)
            return std::make_unique<CPlainAxisEntries>(nX, nY, boxSize);
        return std::make_unique<CAxisEditBoxes>(pView.data(), nX, nY, boxSize, *record.m_pEditFont);
    };
}

CAxisEditBoxes *AxisEditBoxes(const CGraphAxes &axes)
{
    return dynamic_cast<CAxisEditBoxes *>(axes.m_pEntries.get());
}

QLineEdit *AxisBox(const CGraphAxes &axes, Axis axis, int i)
{
    const CAxisEditBoxes *boxes = AxisEditBoxes(axes);
    return boxes ? boxes->Box(axis, i) : nullptr;
}

std::vector<QPointer<QLineEdit>> AxisBoxes(const CGraphAxes &axes, Axis axis)
{
    std::vector<QPointer<QLineEdit>> list;
    if (const CAxisEditBoxes *boxes = AxisEditBoxes(axes))
        for (int i = 0; i < boxes->Count(axis); ++i)
            list.emplace_back(boxes->Box(axis, i));
    return list;
}
