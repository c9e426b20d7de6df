// SPDX-License-Identifier: MIT
#include "platform/graphfont.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace platform {

namespace {
constexpr int kGraphFontPoints = 10;
constexpr int kPointsPerInch = 72;
constexpr int kDefaultLogPixels = 96;
} // namespace

QFont makeGraphFont(int logPixelsY)
{
    // 10 points at logPixelsY, rounded to the nearest pixel (halves away from
    // zero) as the character height of the font.
    const long long scaled = 1LL * kGraphFontPoints * logPixelsY;
    const int pixels = int(
        (scaled * 2 + (scaled >= 0 ? kPointsPerInch : -kPointsPerInch)) / (2 * kPointsPerInch));
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(qMax(1, pixels));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

int screenLogPixelsY()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            return int(std::lround(screen->logicalDotsPerInchY()));
    }
    return kDefaultLogPixels;
}

} // namespace platform
