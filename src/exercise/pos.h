// SPDX-License-Identifier: MIT
#pragma once

// A position in data units: a point of a data set or one end of a line.
class CPos
{
public:
    CPos() = default;
    CPos(double x, double y)
        : m_x(x)
        , m_y(y)
    {
    }
    virtual ~CPos() = default;
    CPos(const CPos &) = default;
    CPos &operator=(const CPos &) = default;

    double m_x = 0.0;
    double m_y = 0.0;
};
