// SPDX-License-Identifier: MIT
#pragma once

// The settings of each screen of lesson 5 (screens 45 to 53): its axes, the
// lines it shows, and whether it plots residuals or draws its curve.
// configureQualityGraph and setUpQualityExercise (qualitydata.h) apply them;
// the data themselves are made in qualitydata.cpp.

// A graph's titles (as written in the source, translated where they are
// shown), divisions, formats and ranges.
struct QualityAxes
{
    const char *title;
    const char *xLabel;
    const char *yLabel;
    int xDivisions;
    int yDivisions;
    const char16_t *xFormat;
    const char16_t *yFormat;
    double xMin;
    double xRange;
    double yMin;
    double yRange;
};

// The lines a screen shows of its own.
enum class QualityLines {
    Kept, // none set: the flags stay as they are
    Fit, // the least-squares line, no red lines
    FitAndHand, // the least-squares line and the hand method's two red lines
};

struct QualityScreenSettings
{
    int screen = 0;
    // The frame, title and labels in black: a screen of text only.
    bool banner = false;
    // The axes, or none to keep them.
    const QualityAxes *axes = nullptr;
    QualityLines lines = QualityLines::Kept;
    bool residualPlot = false;
    // The curve (square or decay) is drawn at set-up; a decay takes axes
    // of its own.
    bool curveDrawn = false;
};

// The settings of a screen of lesson 5, or null for another screen.
const QualityScreenSettings *qualityScreen(int nScreen);
