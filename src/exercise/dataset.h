// SPDX-License-Identifier: MIT
#pragma once

#include "exercise/linearfit.h"
#include "exercise/pointset.h"

#include <QColor>
#include <QLineF>
#include <optional>

// What the current screen's graph plots and how it was made: the generation
// parameters, the three lines of the line-fitting exercises with their colours
// and show flags, and the points.
class DataSet
{
public:
    DataSet() = default;
    virtual ~DataSet() = default;
    DataSet(const DataSet &) = delete;
    DataSet &operator=(const DataSet &) = delete;

    // Clears the generation parameters, the correct and student lines, the
    // colours and the show flags. Keeps the screen, the exponents, the saved
    // line and both point lists.
    void reset();
    // Empties m_points and restores its marker size and colour.
    void clearPoints();
    // Puts a copy of the given line in the student's place.
    void setStudentLine(const QLineF &line);

    static constexpr QColor kCorrectLineColor = QColor(255, 255, 0); // yellow
    static constexpr QColor kSavedLineColor = QColor(255, 0, 0); // red
    static constexpr QColor kStudentLineColor = QColor(0, 255, 255); // cyan
    static constexpr QColor kHandleColor = QColor(255, 255, 255); // white
    static constexpr QColor kDifferentialColor = QColor(255, 255, 0); // yellow

    int m_screen = 0;
    bool m_randomX = false;
    double m_randomError = 0.0;
    double m_systematicError = 0.0;
    int m_exponent = 0;
    double m_exponentScale = 0.0;
    int m_chosenExponent = 0;
    bool m_fitLine = false;
    // Neighbouring points err to opposite sides: of points 0 and 1, 2 and 3,
    // and so on, one lies above the line the data are made from and one
    // below, so that the points are balanced about it all along its length.
    bool m_balancedSigns = false;
    // How far inside its part of the x range a point drawn at random x must
    // lie, in x units: adjacent x values then differ by more than twice it.
    double m_xInset = 0.0;
    QLineF m_correctLine;
    // The line the points are expected to follow, when an exercise compares
    // them with one (the error type exercises): the line they were made from,
    // without any systematic error.
    QLineF m_expectedLine;
    // The point the student is asked to leave out of the fit (-1 for none):
    // the line checks judge the line by the other points.
    int m_leftOutPoint = -1;
    QColor m_correctLineColor = kCorrectLineColor;
    bool m_showCorrectLine = false;
    QLineF m_savedLine;
    // The exercise screen whose passed line m_savedLine holds, or 0 when it
    // holds none (or a line of its screen's own, see generateData).
    int m_savedLineScreen = 0;
    QColor m_savedLineColor = kSavedLineColor;
    bool m_showSavedLine = false;
    QLineF m_studentLine;
    QColor m_studentLineColor = kStudentLineColor;
    QColor m_handleColor = kHandleColor;
    bool m_showStudentLine = false;
    QColor m_differentialColor = kDifferentialColor;
    bool m_showDifferentials = false;
    bool m_showSumOfDifferentials = false;
    // The failed attempts at the exercise on screen; the document sets it
    // back to zero whenever it enters a screen.
    int m_failedAttempts = 0;

    // The plot's extent in data units, when the screen's axes are fixed: a
    // generated point must fall within it (inclusive) or is drawn again.
    // Off on the scaling exercises, whose axes the student chooses.
    bool m_keepInPlot = false;
    double m_plotXMin = 0.0;
    double m_plotXMax = 0.0;
    double m_plotYMin = 0.0;
    double m_plotYMax = 0.0;
    PointSet m_points;
    PointSet m_savedPoints;

    // A residual plot: m_points are the residuals of the measured points
    // (kept in m_savedPoints) from their least-squares line, against x, and a
    // zero line runs across the plot.
    bool m_residualPlot = false;
    // A second red line beside m_savedLine (the shallowest line of the hand
    // method, with the steepest in m_savedLine).
    QLineF m_secondSavedLine;
    bool m_showSecondSavedLine = false;
    // The least-squares fit the screen is about, when it has one.
    std::optional<LinearFit> m_fit;
    // What the screen's data were made to show: the residual pattern or the
    // kind of curve (-1 for none).
    int m_pattern = -1;
};
