// SPDX-License-Identifier: MIT
#include "exercise/screendata.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

// Beer's law: absorbance per ppm of the solutions.
constexpr double kBeerSlope = 0.04;

// The scaling and exponents exercises: the student scales the axes from the
// data table alone, and the screen after each shows the points it kept.
constexpr ScreenDataSettings scalingExercise(
    int nScreen, int exponent, LineEnds correctLine, int nPoints)
{
    return { .screen = nScreen,
        .exponent = exponent,
        .randomX = true,
        .tableX = true,
        .randomError = 2,
        .correctLine = correctLine,
        .points = PointSource::HiddenTable,
        .pointCount = nPoints };
}

constexpr ScreenDataSettings keptPoints(int nScreen)
{
    return { .screen = nScreen, .correctLine = {}, .points = PointSource::KeptPoints };
}

constexpr ScreenDataSettings heatingCurve(int nScreen)
{
    return { .screen = nScreen, .correctLine = {}, .points = PointSource::HeatingCurve };
}

// Lesson 2's examples: points balanced about the line they are made from,
// beside a red line.
constexpr ScreenDataSettings redLineExample(int nScreen, double randomError, RedLine redLine)
{
    return { .screen = nScreen,
        .randomX = true,
        .balancedSigns = true,
        .randomError = randomError,
        .correctLine = { 1, 0.5, 9, 4.5 },
        .redLine = redLine,
        .showSavedLine = true,
        .points = PointSource::Line,
        .pointCount = 20 };
}

constexpr ScreenDataSettings lineFitExercise(int nScreen)
{
    return { .screen = nScreen,
        .randomX = true,
        .randomError = 2,
        .correctLine = { 2, 20, 9, 90 },
        .fitLine = true,
        .lineFrom = 0.15,
        .lineTo = 0.85,
        .points = PointSource::Line,
        .pointCount = 15,
        .fit = ReferenceFit::Points };
}

// Beer's law, A = εbc: the true line passes through the origin, and every
// absorbance stays within 0 to 1, where the law holds. Where there is a
// systematic error, the random error stays below it (below 4.56 × E), so
// every point lies above the true line.
constexpr ScreenDataSettings beersLaw(int nScreen, double randomError, double systematicError)
{
    return { .screen = nScreen,
        .balancedSigns = true,
        .randomError = randomError,
        .systematicError = systematicError,
        .correctLine = { 2, kBeerSlope * 2, 18, kBeerSlope * 18 },
        .redLine = RedLine::Shifted,
        .showCorrectLine = true,
        .showSavedLine = true,
        .points = PointSource::Line,
        .pointCount = 10 };
}

// As on every error type exercise: balanced about the expected line with
// random error only, and all on one side of it with a systematic error larger
// than any random error (4.56 × E).
constexpr ScreenDataSettings errorTypeExercise(
    int nScreen, double randomError, double systematicError, LineEnds correctLine)
{
    return { .screen = nScreen,
        .balancedSigns = true,
        .randomError = randomError,
        .systematicError = systematicError,
        .correctLine = correctLine,
        .expectedLine = true,
        .fitLine = true,
        .lineFrom = 0.15,
        .lineTo = 0.85,
        .points = PointSource::Line,
        .pointCount = 20,
        .fit = ReferenceFit::Points };
}

// Lesson 4: the differentials and their sum beside the line to fit.
constexpr ScreenDataSettings leastSquaresScreen(
    int nScreen, double randomError, bool showDifferentials, int nPoints, ReferenceFit fit)
{
    return { .screen = nScreen,
        .randomX = true,
        .randomError = randomError,
        .correctLine = { 2, 20, 9, 90 },
        .fitLine = true,
        .lineFrom = 0.1,
        .lineTo = 0.9,
        .showSumOfDifferentials = true,
        .showDifferentials = showDifferentials,
        .points = PointSource::Line,
        .pointCount = nPoints,
        .fit = fit };
}

// Lesson 4's outlier screens: nine points, one far off the line.
constexpr ScreenDataSettings outlierExercise(int nScreen, bool showDifferentials, ReferenceFit fit)
{
    ScreenDataSettings settings = leastSquaresScreen(nScreen, 1, showDifferentials, 9, fit);
    settings.outlier = true;
    return settings;
}

// The exercise on the outlier screen that fits every point: screens after
// it show its passed line in red.
constexpr int kAllPointsScreen = 41;

constexpr ScreenDataSettings kScreens[] = {
    heatingCurve(2),
    heatingCurve(3),
    scalingExercise(4, 0, { 430, 160, 770, 240 }, 8),
    keptPoints(5),
    scalingExercise(6, 0, { 15, 560, 85, 240 }, 8),
    keptPoints(7),
    { .screen = 8,
        .exponent = -3,
        .xQuantity = QT_TRANSLATE_NOOP("ScreenData", "Time"),
        .xUnit = QT_TRANSLATE_NOOP("ScreenData", "min"),
        .correctLine = { 4, 0, 1440, 0 },
        .points = PointSource::KineticsTable },
    scalingExercise(9, -4, { 5, 0, 115, 0 }, 15),
    keptPoints(10),
    redLineExample(16, 0.2, RedLine::Correct),
    // The error stays below 4.56 × 0.15 = 0.684 (see drawLinePoint in
    // datageneration.cpp), less than the red line lies below the data's line
    // from x = 7.4 on: the last four points always lie above the red line.
    redLineExample(17, 0.15, RedLine::Tilted),
    lineFitExercise(18),
    lineFitExercise(19),
    beersLaw(24, 0.03, 0.0),
    beersLaw(25, 0.01, 0.15),
    beersLaw(26, 0.02, 0.1),
    errorTypeExercise(27, 3, 0, { 10, 10, 90, 90 }),
    errorTypeExercise(28, 0.8, 4, { 10, 10, 90, 90 }),
    // The reference sonde's temperatures: 12 °C at 1 km, 6.5 °C less per km,
    // -40 °C at 9 km.
    errorTypeExercise(29, 0.5, 4, { 1, 12, 9, -40 }),
    errorTypeExercise(30, 1, 0, { 1, 12, 9, -40 }),
    leastSquaresScreen(36, 2, false, 15, ReferenceFit::None),
    leastSquaresScreen(37, 2, true, 15, ReferenceFit::None),
    leastSquaresScreen(38, 2, true, 15, ReferenceFit::Points),
    leastSquaresScreen(39, 2, true, 15, ReferenceFit::Points),
    outlierExercise(40, false, ReferenceFit::None),
    // Fits all nine points, the outlier included, to show how it pulls the
    // line.
    outlierExercise(kAllPointsScreen, true, ReferenceFit::AllPoints),
    // Asks for the line without the outlier, beside the one with it.
    [] {
        ScreenDataSettings settings = outlierExercise(42, true, ReferenceFit::WithoutOutlier);
        settings.showSavedLine = true;
        settings.redLineFrom = kAllPointsScreen;
        return settings;
    }(),
    // The line the points are made about in yellow, and in red the line
    // fitted to them outlier and all.
    { .screen = 43,
        .randomX = true,
        .randomError = 1,
        .correctLine = { 2, 20, 9, 90 },
        .showCorrectLine = true,
        .showSavedLine = true,
        .points = PointSource::Line,
        .pointCount = 9,
        .outlier = true,
        .redLineFrom = kAllPointsScreen },
};

} // namespace

const ScreenDataSettings *screenData(int nScreen)
{
    const auto found = std::find_if(std::begin(kScreens), std::end(kScreens),
        [nScreen](const ScreenDataSettings &settings) { return settings.screen == nScreen; });
    return found == std::end(kScreens) ? nullptr : found;
}
