// SPDX-License-Identifier: MIT
#include "exercise/pointdata.h"

// Copies, allocates and frees the point array together with its count; the copy constructor starts
// from an empty list and leaves the work to the assignment.
CPointData::CPointData(const CPointData &other)
{
    *this = other;
}

CPointData &CPointData::operator=(const CPointData &other)
{
    if (this == &other)
        return *this;
    // Filled before any member changes, so a failed allocation leaves the target as it was.
    std::unique_ptr<CPos[]> points;
    if (other.m_nCount > 0) {
        points = std::make_unique<CPos[]>(other.m_nCount);
        for (int i = 0; i < other.m_nCount; ++i)
            points[i] = other.m_pPoints[i];
    }
    m_pPoints = std::move(points);
    m_nCount = other.m_nCount;
    m_nMarkerSize = other.m_nMarkerSize;
    m_markerColor = other.m_markerColor;
    return *this;
}

void CPointData::Allocate(int n)
{
    // Emptied first, so that n of zero or less, or a failed allocation, leaves a valid empty list.
    m_pPoints.reset();
    m_nCount = 0;
    if (n > 0) {
        m_pPoints = std::make_unique<CPos[]>(n);
        m_nCount = n;
    }
}

void CPointData::Free()
{
    m_pPoints.reset();
    m_nCount = 0;
}
