// SPDX-License-Identifier: MIT
#include "exercise/qualityscreens.h"

#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "exercise/qualitydata.h"
#include "platform/random.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <iterator>

namespace {

constexpr QColor kBannerBlack = QColor(0, 0, 0);

// clang-format off
constexpr QualityAxes kSpringAxes     { QT_TRANSLATE_NOOP("QualityScreens", "Stretching a Spring"), QT_TRANSLATE_NOOP("QualityScreens", "Load (N)"), QT_TRANSLATE_NOOP("QualityScreens", "Extension (mm)"), 11, 5, u"%2.0f", u"%2.0f", 0, 11, 0, 50 };
// The last four numbers are x minimum, x range, y minimum and y range, not minimum and maximum: -4
// with a range of 8 runs from -4 to 4, so eight divisions are 1 mm each and zero falls on the
// middle one.
constexpr QualityAxes kSpringResidual { QT_TRANSLATE_NOOP("QualityScreens", "Residuals of the Spring"), QT_TRANSLATE_NOOP("QualityScreens", "Load (N)"), QT_TRANSLATE_NOOP("QualityScreens", "Residual (mm)"), 11, 8, u"%2.0f", u"%2.0f", 0, 11, -4, 8 };
constexpr QualityAxes kRodResidual    { QT_TRANSLATE_NOOP("QualityScreens", "Residual Plot"), QT_TRANSLATE_NOOP("QualityScreens", "Temperature (°C)"), QT_TRANSLATE_NOOP("QualityScreens", "Residual (mm)"), 10, 8, u"%3.0f", u"%2.0f", 0, 100, -4, 8 };
constexpr QualityAxes kTrolleyAxes    { QT_TRANSLATE_NOOP("QualityScreens", "Speed of a Trolley"), QT_TRANSLATE_NOOP("QualityScreens", "Time (s)"), QT_TRANSLATE_NOOP("QualityScreens", "Speed (m/s)"), 11, 10, u"%2.0f", u"%2.0f", 0, 11, 0, 20 };
// The format has to show the division step: 1.1 over 11 divisions is 0.1 and 5 over 10 is 0.5, so
// both axes need one decimal.
constexpr QualityAxes kFallAxes       { QT_TRANSLATE_NOOP("QualityScreens", "Falling Ball, Made Straight"), QT_TRANSLATE_NOOP("QualityScreens", "Time squared (s²)"), QT_TRANSLATE_NOOP("QualityScreens", "Distance (m)"), 11, 10, u"%3.1f", u"%3.1f", 0, 1.1, 0, 5 };
constexpr QualityAxes kSquareAxes     { QT_TRANSLATE_NOOP("QualityScreens", "Falling on Another World"), QT_TRANSLATE_NOOP("QualityScreens", "Time (s)"), QT_TRANSLATE_NOOP("QualityScreens", "Distance (m)"), 11, 5, u"%3.1f", u"%2.0f", 0, 2.2, 0, 25 };
// No row of kQualityScreens points here; setUpQualityExercise applies these axes itself when the
// decay is drawn.
constexpr QualityAxes kDecayAxes      { QT_TRANSLATE_NOOP("QualityScreens", "Decay of a Sample"), QT_TRANSLATE_NOOP("QualityScreens", "Time (min)"), QT_TRANSLATE_NOOP("QualityScreens", "Count rate (counts/s)"), 11, 10, u"%2.0f", u"%4.0f", 0, 11, 0, 1000 };
// clang-format on

// clang-format off
constexpr QualityScreenSettings kQualityScreens[] = {
    { .screen = kQualityIntroScreen, .banner = true },
    { .screen = kResidualsScreen, .axes = &kSpringAxes, .lines = QualityLines::Fit },
    { .screen = kResidualPlotScreen, .axes = &kSpringResidual, .residualPlot = true },
    { .screen = kPatternScreen, .axes = &kRodResidual, .residualPlot = true },
    { .screen = kUncertaintyScreen, .axes = &kTrolleyAxes, .lines = QualityLines::FitAndHand },
    { .screen = kSlopeScreen, .axes = &kTrolleyAxes, .lines = QualityLines::Fit },
    { .screen = kStraightScreen, .axes = &kFallAxes, .lines = QualityLines::Fit },
    // The square's axes until the curve is drawn: a decay takes its own.
    { .screen = kStraighteningScreen, .axes = &kSquareAxes, .curveDrawn = true },
    { .screen = kQualityEndScreen, .banner = true },
};
// clang-format on

void setAxes(GraphAxes &axes, const QualityAxes &row)
{
    // The context must match the one in the QT_TRANSLATE_NOOP marks above, or the lookup finds
    // nothing and the source text is shown.
    axes.setTitle(QCoreApplication::translate("QualityScreens", row.title));
    axes.setXLabel(QCoreApplication::translate("QualityScreens", row.xLabel));
    axes.setYLabel(QCoreApplication::translate("QualityScreens", row.yLabel));
    axes.m_xDivisions = row.xDivisions;
    axes.m_yDivisions = row.yDivisions;
    axes.m_xSubdivisions = 4;
    axes.m_ySubdivisions = 4;
    axes.setXFormat(QString::fromUtf16(row.xFormat));
    axes.setYFormat(QString::fromUtf16(row.yFormat));
    axes.m_xTypedDecimals = -1;
    axes.m_yTypedDecimals = -1;
    axes.m_xMin = row.xMin;
    axes.m_xRange = row.xRange;
    axes.m_yMin = row.yMin;
    axes.m_yRange = row.yRange;
}

} // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// must not free it.
const QualityScreenSettings *qualityScreen(int nScreen)
{
    // Searched by screen number, so the order of the rows does not matter; of two rows with the
    // same number the first would win.
    const auto found = std::find_if(std::begin(kQualityScreens), std::end(kQualityScreens),
        [nScreen](const QualityScreenSettings &s) { return s.screen == nScreen; });
    return found == std::end(kQualityScreens) ? nullptr : found;
}

void configureQualityGraph(GraphAxes &axes, const DataSet &data)
{
    // Null on screens outside the lesson, whose graph must stay untouched.
    const QualityScreenSettings *settings = qualityScreen(data.m_screen);
    if (!settings)
        return;
    if (settings->banner) {
        axes.m_frameColor = kBannerBlack;
        axes.m_titleColor = kBannerBlack;
        axes.m_labelColor = kBannerBlack;
    }
    // Screen 52 gets the square's axes here, so this has to run before setUpQualityExercise: run
    // afterwards, it would overwrite the axes of a decay.
    if (settings->axes)
        setAxes(axes, *settings->axes);
}

// Turns the screen's row into flags on the data. The closing reset of m_savedLineScreen stands
// outside the row lookup, so it depends on m_showSavedLine alone, whatever the screen.
void setUpQualityExercise(GraphAxes &axes, DataSet &data)
{
    if (const QualityScreenSettings *settings = qualityScreen(data.m_screen)) {
        // Fit gives the correct line alone (screen 50: true, false, false), FitAndHand all three
        // lines (screen 49). With Kept the flags are not written.
        if (settings->lines != QualityLines::Kept) {
            data.m_showCorrectLine = true;
            data.m_showSavedLine = settings->lines == QualityLines::FitAndHand;
            data.m_showSecondSavedLine = data.m_showSavedLine;
        }
        // Only switched on here: other rows leave the flag as they find it.
        if (settings->residualPlot)
            data.m_residualPlot = true;
        if (settings->curveDrawn) {
            // A draw up to half of kRandMax gives the square, a larger one the decay.
            const CurveKind kind = platform::nextRandom() <= platform::kRandMax / 2
                ? CurveKind::Square
                : CurveKind::Decay;
            // Kept as the enumerator's number, Square 0 and Decay 1, so reordering CurveKind
            // changes what a stored value means.
            data.m_pattern = int(kind);
            if (kind == CurveKind::Decay) {
                setAxes(axes, kDecayAxes);
                // The plot limits are ends, not ranges: a decay gets 0 to 11 and 0 to 1000.
                // Without these four lines they would still be those from before the change of
                // axes.
                data.m_plotXMin = axes.m_xMin;
                data.m_plotXMax = axes.m_xMin + axes.m_xRange;
                data.m_plotYMin = axes.m_yMin;
                data.m_plotYMax = axes.m_yMin + axes.m_yRange;
            }
        }
    }
    // A screen of this lesson draws its own red lines: none is kept from
    // an exercise before.
    if (data.m_showSavedLine)
        data.m_savedLineScreen = 0;
}
