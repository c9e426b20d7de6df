// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CGraphAxes;

enum class Axis {
    Horizontal, // boxes from the left
    Vertical, // boxes from the bottom
};

// The boxes in which the student types the scale values of both axes on a
// scaling exercise. The graph record owns them while the exercise is on
// screen; the check reads their text, the painting puts each at its tick.
// The window installs boxes the student can type into (CGraphAxes::
// m_makeEntries); without a window the record keeps plain texts.
class CAxisEntries
{
public:
    virtual ~CAxisEntries() = default;

    // How many boxes were made for an axis. A box that its window destroyed
    // first still counts and reads as empty.
    virtual int Count(Axis axis) const = 0;
    // The text of box i; empty for a box that does not exist (any more).
    virtual QString Text(Axis axis, int i) const = 0;
    // Puts text into box i, as if typed; nothing for a box that does not exist.
    virtual void SetText(Axis axis, int i, const QString &text) = 0;
    // The size of one box in its window's pixels; empty when nothing is shown.
    virtual QSize BoxSize() const = 0;
    // Moves box i so that its top left corner is at `topLeft`, in its window's
    // pixels; nothing for a box that does not exist.
    virtual void Place(Axis axis, int i, QPoint topLeft) = 0;
    // Gives box i the keyboard focus; nothing for a box that does not exist.
    virtual void Focus(Axis axis, int i) = 0;
};

// Makes the boxes of a scaling exercise: nX horizontal and nY vertical ones,
// empty, each `boxSize` pixels, in the record's edit font.
using AxisEntriesMaker
    = std::function<std::unique_ptr<CAxisEntries>(CGraphAxes &axes, int nX, int nY, QSize boxSize)>;

// Entries without a window: plain texts that the check can read and tests
// can type into.
class CPlainAxisEntries : public CAxisEntries
{
public:
    CPlainAxisEntries(int nX, int nY, QSize boxSize);

    int Count(Axis axis) const override;
    QString Text(Axis axis, int i) const override;
    void SetText(Axis axis, int i, const QString &text) override;
    QSize BoxSize() const override { return m_boxSize; }
    void Place(Axis axis, int i, QPoint topLeft) override;
    void Focus(Axis axis, int i) override;

    // Where Place put box i last; nothing before any, and for a box that
    // does not exist.
    std::optional<QPoint> PlacedAt(Axis axis, int i) const;
    // The box of the axis that Focus gave the focus last, or -1.
    int FocusedIndex(Axis axis) const;

private:
    std::vector<QString> &Texts(Axis axis) { return axis == Axis::Horizontal ? m_x : m_y; }
    const std::vector<QString> &Texts(Axis axis) const
    {
        return axis == Axis::Horizontal ? m_x : m_y;
    }

    std::vector<QString> m_x;
    std::vector<QString> m_y;
    std::vector<std::optional<QPoint>> m_xPlaced;
    std::vector<std::optional<QPoint>> m_yPlaced;
    QSize m_boxSize;
    Axis m_focusAxis = Axis::Vertical;
    int m_nFocused = -1;
};
