// SPDX-License-Identifier: MIT
#pragma once

// How the data of the screens of lessons 1 to 4 are made: the generation
// parameters, the lines each screen shows, and what makes its points.
// setUpExercise and generateData (datageneration.h) apply them; lesson 5's
// screens make their data in qualitydata.h.

// What makes a screen's points.
enum class PointSource {
    HeatingCurve, // nine fixed points with a plateau
    KineticsTable, // the kinetics curve, rounded as its data table, which the text shows
    HiddenTable, // random points about the correct line, drawn black on black and kept
                 // for the next screen, with their data table in the text
    KeptPoints, // the points the scaling exercise before kept, now shown
    Line, // random points about the correct line
};

// A red line the screen draws of its own, in m_savedLine.
enum class RedLine {
    None, // none of its own (an exercise's passed line, when it shows one)
    Correct, // the correct line
    Tilted, // the correct line, its start raised by a tenth and its end lowered by a fifth
    Shifted, // the correct line raised by the systematic error: where the data lie
};

// What the correct line becomes once the points are made.
enum class ReferenceFit {
    None, // it stays the line the points are made about
    Points, // the least-squares line of the points the student fits
    AllPoints, // the least-squares line of all the points, the outlier included
    WithoutOutlier, // the least-squares line of the points but the outlier,
                    // which the student is asked to leave out
};

// A line by its ends, in data units.
struct LineEnds
{
    constexpr LineEnds() = default;
    constexpr LineEnds(double xStart, double yStart, double xEnd, double yEnd)
        : x1(xStart)
        , y1(yStart)
        , x2(xEnd)
        , y2(yEnd)
    {
    }

    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
};

struct ScreenDataSettings
{
    int screen = 0;

    // The set-up (setUpExercise).
    // The power of ten of the x values, 0 for none (the exponents stay as
    // they are); with a quantity, the x axis is labelled by it and its unit.
    int exponent = 0;
    const char *xQuantity = nullptr; // as written, translated where shown
    const char *xUnit = nullptr;
    bool randomX = false;
    // Random x values far enough apart to round to rows of their own in a
    // data table of whole units.
    bool tableX = false;
    bool balancedSigns = false;
    double randomError = 0.0;
    double systematicError = 0.0;
    LineEnds correctLine;
    RedLine redLine = RedLine::None;
    bool showCorrectLine = false;
    bool showSavedLine = false;
    // The points are expected to follow the correct line as set up, without
    // its systematic error (the error type exercises).
    bool expectedLine = false;
    // A line-fitting exercise: the student's line starts horizontal, from
    // the fraction lineFrom to the fraction lineTo of the horizontal extent.
    bool fitLine = false;
    double lineFrom = 0.0;
    double lineTo = 0.0;
    bool showSumOfDifferentials = false;
    bool showDifferentials = false;

    // The points (generateData).
    PointSource points = PointSource::Line;
    int pointCount = 0; // of the random sources
    // One point, the same on each of these screens, replaced by a far
    // outlier.
    bool outlier = false;
    // The exercise whose passed line the screen shows in red (0 for none);
    // without one kept, the red line is the least-squares line of all the
    // points on the screen.
    int redLineFrom = 0;
    ReferenceFit fit = ReferenceFit::None;
};

// The settings of screen n, or null for a screen not of lessons 1 to 4 that
// makes points (the screens without points, and lesson 5's).
const ScreenDataSettings *screenData(int nScreen);
