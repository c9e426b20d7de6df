// SPDX-License-Identifier: MIT
#include "grading/sumofdifferentials.h"

#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "graph/graphgeometry.h"
#include "platform/drawsurface.h"
#include "platform/format.h"

namespace {

constexpr double kLargestShown = 999999.9;
// Where the text starts, as fractions of the axis ranges from the minimum.
constexpr double kAnchorX = 0.08;
constexpr double kAnchorY = 0.94;

QString &LastText()
{
    static QString text;
    return text;
}

} // namespace

double MeanSquaredDifference(const CDataSet &data)
{
    const CPos start = data.m_studentLine.GetStart();
    const CPos end = data.m_studentLine.GetEnd();
    if (end.m_x - start.m_x == 0.0)
        return -1.0;
    const double slope = (end.m_y - start.m_y) / (end.m_x - start.m_x);
    const double intercept = start.m_y - slope * start.m_x;
    double sum = 0.0;
    const int n = data.m_points.m_nCount;
    for (int i = 0; i < n; ++i) {
        const double difference = intercept + slope * data.m_points[i].m_x - data.m_points[i].m_y;
        sum += difference * difference;
    }
    return sum / n;
}

namespace {

QPoint Anchor(const CGraphAxes &axes)
{
    return ValueToPixel(
        axes, axes.m_xMin + kAnchorX * axes.m_xRange, axes.m_yMin + kAnchorY * axes.m_yRange);
}

COLORREF Background(const platform::DrawSurface &surface)
{
    return surface.IsPrinting() ? 0xFFFFFF : 0x000000;
}

// At the anchor, left-aligned from its top, in the graph font: draws `wiped`
// in the background colour on the background, then `text` (unless it is
// null) in the text colour. Puts back what it set.
void DrawAtAnchor(platform::DrawSurface &surface, const CGraphAxes &axes, const QString &wiped,
    const QString &text)
{
    const std::unique_ptr<platform::Font> font = CreateGraphFont(surface, 0);
    const platform::Font previousFont = surface.SelectFont(*font);
    const QPoint anchor = Anchor(axes);
    const COLORREF background = Background(surface);
    const COLORREF previousBk = surface.SetBkColor(background);
    const COLORREF previousText = surface.SetTextColor(background);
    const int previousAlign = surface.SetTextAlign(platform::TA_LEFT | platform::TA_TOP);
    surface.TextOut(anchor.x(), anchor.y(), wiped);
    if (!text.isNull()) {
        surface.SetTextColor(surface.IsPrinting() ? 0x000000 : 0xFFFFFF);
        surface.TextOut(anchor.x(), anchor.y(), text);
    }
    surface.SetTextAlign(previousAlign);
    surface.SetTextColor(previousText);
    surface.SetBkColor(previousBk);
    surface.SelectFont(previousFont);
}

} // namespace

QString SumOfDifferentialsText(const CDataSet &data)
{
    double value = MeanSquaredDifference(data);
    if (value > kLargestShown)
        value = kLargestShown;
    return platform::Format(QStringLiteral("Sum of Differentials = %7.7g"), value);
}

void DrawSumOfDifferentials(
    const CDataSet &data, platform::DrawSurface &surface, const CGraphAxes &axes)
{
    if (!data.m_bShowSumOfDifferentials)
        return;
    const QString text = SumOfDifferentialsText(data);
    DrawAtAnchor(surface, axes, LastText(), text);
    LastText() = text;
}

void EraseSumOfDifferentials(
    const CDataSet &data, platform::DrawSurface &surface, const CGraphAxes &axes)
{
    if (!data.m_bShowSumOfDifferentials)
        return;
    DrawAtAnchor(surface, axes, LastText(), QString());
    LastText().clear();
}

void ForgetSumOfDifferentials()
{
    LastText().clear();
}

QString LastSumOfDifferentialsText()
{
    return LastText();
}
