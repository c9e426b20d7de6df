// SPDX-License-Identifier: MIT
#include "platform/dialogunits.h"

#include <QFontMetrics>
#include <QString>

namespace platform {

namespace {
// Rounds nValue * nNumerator / nDenominator to the nearest integer (halves
// away from zero), as template coordinates are scaled.
int MulDivRound(int nValue, int nNumerator, int nDenominator)
{
    const long long product = static_cast<long long>(nValue) * nNumerator;
    const long long half = nDenominator / 2;
    return static_cast<int>(
        product >= 0 ? (product + half) / nDenominator : -((-product + half) / nDenominator));
}
} // namespace

QFont DialogFont()
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

DialogUnits::DialogUnits(const QFont &font)
{
    const QFontMetrics metrics(font);
    // The average width is taken over the 52 letters of the alphabet and
    // rounded to the nearest pixel.
    const int nLettersWidth = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_nBaseX = qMax(1, (nLettersWidth / 26 + 1) / 2);
    m_nBaseY = qMax(1, metrics.height());
}

int DialogUnits::ToPixelsX(int nUnits) const
{
    return MulDivRound(nUnits, m_nBaseX, 4);
}

int DialogUnits::ToPixelsY(int nUnits) const
{
    return MulDivRound(nUnits, m_nBaseY, 8);
}

QRect DialogUnits::ToPixels(int x, int y, int cx, int cy) const
{
    const int left = ToPixelsX(x);
    const int top = ToPixelsY(y);
    return QRect(left, top, ToPixelsX(x + cx) - left, ToPixelsY(y + cy) - top);
}

QSize DialogUnits::SizeToPixels(int cx, int cy) const
{
    return QSize(ToPixelsX(cx), ToPixelsY(cy));
}

} // namespace platform
