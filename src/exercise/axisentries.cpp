// SPDX-License-Identifier: MIT
#include "exercise/axisentries.h"

#include <algorithm>

namespace {

// With size 3 the indexes 0 to 2 pass, while -1 and 3 fail; with size 0 none passes. The sign is
// tested before the cast to unsigned.
bool InRange(int i, std::size_t size)
{
    return i >= 0 && std::size_t(i) < size;
}

} // namespace

// Negative counts become 0, since the cast would turn them into huge sizes. The placed lists take
// their lengths from m_x and m_y, which must therefore stay declared before them.
CPlainAxisEntries::CPlainAxisEntries(int nX, int nY, QSize boxSize)
    : m_x(std::size_t(std::max(nX, 0)))
    , m_y(std::size_t(std::max(nY, 0)))
    , m_xPlaced(m_x.size())
    , m_yPlaced(m_y.size())
    , m_boxSize(boxSize)
{
}

int CPlainAxisEntries::Count(Axis axis) const
{
    return int(Texts(axis).size());
}

QString CPlainAxisEntries::Text(Axis axis, int i) const
{
    const std::vector<QString> &texts = Texts(axis);
    return InRange(i, texts.size()) ? texts[std::size_t(i)] : QString();
}

void CPlainAxisEntries::SetText(Axis axis, int i, const QString &text)
{
    std::vector<QString> &texts = Texts(axis);
    if (InRange(i, texts.size()))
        texts[std::size_t(i)] = text;
}

void CPlainAxisEntries::Place(Axis axis, int i, QPoint topLeft)
{
    std::vector<std::optional<QPoint>> &placed = axis == Axis::Horizontal ? m_xPlaced : m_yPlaced;
    if (InRange(i, placed.size()))
        placed[std::size_t(i)] = topLeft;
}

// One axis and index pair serves both axes, so focusing a box on one takes the focus from the
// other. A bad index leaves the earlier focus as it was.
void CPlainAxisEntries::Focus(Axis axis, int i)
{
    if (!InRange(i, Texts(axis).size()))
        return;
    m_focusAxis = axis;
    m_nFocused = i;
}

std::optional<QPoint> CPlainAxisEntries::PlacedAt(Axis axis, int i) const
{
    const std::vector<std::optional<QPoint>> &placed
        = axis == Axis::Horizontal ? m_xPlaced : m_yPlaced;
    return InRange(i, placed.size()) ? placed[std::size_t(i)] : std::nullopt;
}

int CPlainAxisEntries::FocusedIndex(Axis axis) const
{
    // After Focus(Axis::Horizontal, 2) this gives 2 for the horizontal axis and -1 for the
    // vertical one.
    return m_nFocused >= 0 && m_focusAxis == axis ? m_nFocused : -1;
}
