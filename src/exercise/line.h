// SPDX-License-Identifier: MIT
#pragma once

#include "exercise/pos.h"

// A segment between two positions in data units.
class CLine
{
public:
    CLine() = default;
    CLine(const CPos &start, const CPos &end)
        : m_start(start)
        , m_end(end)
    {
    }
    CLine(double x1, double y1, double x2, double y2)
        : m_start(x1, y1)
        , m_end(x2, y2)
    {
    }
    virtual ~CLine() = default;
    CLine(const CLine &) = default;
    CLine &operator=(const CLine &) = default;

    CPos GetStart() const { return m_start; }
    CPos GetEnd() const { return m_end; }
    // The middle of the segment, computed as start + (end - start) * 0.5.
    CPos GetMidpoint() const
    {
        return CPos(m_start.m_x + (m_end.m_x - m_start.m_x) * 0.5,
            m_start.m_y + (m_end.m_y - m_start.m_y) * 0.5);
    }

    CPos m_start;
    CPos m_end;
};
