// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <cstdint>

// A 24-bit colour in the 0x00BBGGRR layout: 0x0000FF is red, 0x00FF00 green,
// 0xFF0000 blue. The graph record and the data set keep their colours this way.
using COLORREF = std::uint32_t;

constexpr COLORREF MakeRgb(int r, int g, int b)
{
    return COLORREF(r & 0xFF) | (COLORREF(g & 0xFF) << 8) | (COLORREF(b & 0xFF) << 16);
}
constexpr int RedOf(COLORREF c)
{
    return int(c & 0xFF);
}
constexpr int GreenOf(COLORREF c)
{
    return int((c >> 8) & 0xFF);
}
constexpr int BlueOf(COLORREF c)
{
    return int((c >> 16) & 0xFF);
}

inline QColor ToQColor(COLORREF c)
{
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}
