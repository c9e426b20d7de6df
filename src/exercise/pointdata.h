// SPDX-License-Identifier: MIT
#pragma once

#include "exercise/pos.h"
#include "platform/colorref.h"

#include <memory>

// A list of data points with the size and colour of their markers.
// Invariant: m_pPoints holds exactly m_nCount points (none when m_nCount is 0).
class CPointData
{
public:
    static constexpr int kDefaultMarkerSize = 8;
    static constexpr COLORREF kDefaultMarkerColor = 0x00FF00;

    CPointData() = default;
    virtual ~CPointData() = default;
    CPointData(const CPointData &other);
    // Copies the points, the count, the marker size and colour of the source.
    CPointData &operator=(const CPointData &other);

    // Replaces the points by n points at (0, 0).
    void Allocate(int n);
    // Frees the points; the marker settings stay.
    void Free();

    CPos &operator[](int i) { return m_pPoints[i]; }
    const CPos &operator[](int i) const { return m_pPoints[i]; }

    std::unique_ptr<CPos[]> m_pPoints;
    int m_nCount = 0;
    int m_nMarkerSize = kDefaultMarkerSize; // diameter of a marker in screen pixels
    COLORREF m_markerColor = kDefaultMarkerColor; // black hides the markers on the black plot
};
