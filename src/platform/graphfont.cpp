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

Font MakeGraphFont(int logPixelsY, int escapement)
{
    // 10 points at logPixelsY, rounded to the nearest pixel (halves away from
    // zero) as the character height of the font.
    const long long scaled = 1LL * kGraphFontPoints * logPixelsY;
    const int pixels = int(
        (scaled * 2 + (scaled >= 0 ? kPointsPerInch : -kPointsPerInch)) / (2 * kPointsPerInch));
    Font font;
    font.qfont = QFont(QStringLiteral("Verdana"));
    font.qfont.setPixelSize(qMax(1, pixels));
    font.qfont.setWeight(QFont::Normal);
    font.qfont.setItalic(false);
    font.qfont.setUnderline(false);
    font.qfont.setStrikeOut(false);
    font.qfont.setStyleStrategy(QFont::NoAntialias);
    font.escapement = escapement;
    return font;
}

int ScreenLogPixelsY()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            return int(std::lround(screen->logicalDotsPerInchY()));
    }
    return kDefaultLogPixels;
}

} // namespace platform
