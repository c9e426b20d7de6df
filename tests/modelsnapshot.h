// SPDX-License-Identifier: MIT
#pragma once

// The graph record and the data set of a document written out as text,
// field by field (doubles exactly), so that a test can see that drawing,
// printing or exporting a picture changed nothing in the model.
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "lesson/plotwisedoc.h"

#include <QString>
#include <QStringList>

namespace modelsnapshot {

inline QString number(double value)
{
    return QString::asprintf("%a", value);
}

// The ends go in stored order, so a line from (1, 4) to (9, 14) and the same line with its ends
// swapped give different text, though they look alike when drawn.
inline QString line(const QLineF &line)
{
    return number(line.x1()) + u' ' + number(line.y1()) + u' ' + number(line.x2()) + u' '
        + number(line.y2());
}

inline QString colour(const QColor &color)
{
    // HexArgb keeps the alpha channel, so a colour that only became more transparent still changes
    // the text; the default name would drop it.
    return color.name(QColor::HexArgb);
}

// Puts a whole set into one entry: x and y of each point in list order, then marker size and
// colour. Three points give eight values; an empty set still gives the last two.
inline QString points(const PointSet &set)
{
    QStringList values;
    for (const QPointF &point : set.points)
        values << number(point.x()) << number(point.y());
    values << QString::number(set.markerSize) << colour(set.markerColor);
    return values.join(u' ');
}

} // namespace modelsnapshot

// Meant to be taken before and after an operation and compared as a whole. Entries carry no names,
// only their place, and a member added to GraphAxes or DataSet goes unnoticed until it is listed
// here.
inline QString modelSnapshot(const PlotwiseDoc &doc)
{
    using namespace modelsnapshot;
    const GraphAxes &a = doc.graph();
    const DataSet &d = doc.dataSet();
    QStringList f;
    // Each list of texts follows its own size. Without the sizes, x texts "a", "b" with no y texts
    // would read the same as "a" for x and "b" for y.
    f << QString::number(doc.currentScreen()) << a.m_title << a.m_xLabel << a.m_yLabel
      << colour(a.m_backColor) << colour(a.m_frameColor) << colour(a.m_titleColor)
      << colour(a.m_labelColor) << number(a.m_xMin) << number(a.m_yMin) << number(a.m_xRange)
      << number(a.m_yRange) << QString::number(a.m_xDivisions) << QString::number(a.m_xSubdivisions)
      << QString::number(a.m_yDivisions) << QString::number(a.m_ySubdivisions)
      << number(a.m_xMajorTick) << number(a.m_xMinorTick) << number(a.m_yMajorTick)
      << number(a.m_yMinorTick) << a.m_xFormat << a.m_yFormat << QString::number(a.m_xTypedDecimals)
      << QString::number(a.m_yTypedDecimals) << a.m_xMask << a.m_yMask
      << QString::number(a.m_editMode) << QString::number(a.m_xEdits) << QString::number(a.m_yEdits)
      << QString::number(a.m_editBoxSet) << QString::number(a.m_xTexts.size()) << a.m_xTexts
      << QString::number(a.m_yTexts.size()) << a.m_yTexts;
    // Lines and saved points are written whatever their show flags say, so a change to something
    // hidden counts too.
    f << QString::number(d.m_screen) << QString::number(d.m_randomX) << number(d.m_randomError)
      << number(d.m_systematicError) << QString::number(d.m_exponent) << number(d.m_exponentScale)
      << QString::number(d.m_chosenExponent) << QString::number(d.m_fitLine)
      << QString::number(d.m_balancedSigns) << number(d.m_xInset) << line(d.m_correctLine)
      << line(d.m_expectedLine) << QString::number(d.m_leftOutPoint) << colour(d.m_correctLineColor)
      << QString::number(d.m_showCorrectLine) << line(d.m_savedLine)
      << QString::number(d.m_savedLineScreen) << colour(d.m_savedLineColor)
      << QString::number(d.m_showSavedLine) << line(d.m_studentLine) << colour(d.m_studentLineColor)
      << colour(d.m_handleColor) << QString::number(d.m_showStudentLine)
      << colour(d.m_differentialColor) << QString::number(d.m_showDifferentials)
      << QString::number(d.m_showSumOfDifferentials) << QString::number(d.m_failedAttempts)
      << QString::number(d.m_keepInPlot) << number(d.m_plotXMin) << number(d.m_plotXMax)
      << number(d.m_plotYMin) << number(d.m_plotYMax) << points(d.m_points)
      << points(d.m_savedPoints) << QString::number(d.m_residualPlot) << line(d.m_secondSavedLine)
      << QString::number(d.m_showSecondSavedLine) << QString::number(d.m_fit.has_value())
      << QString::number(d.m_pattern);
    // Reading an empty optional is undefined, so slope and intercept are added only when a fit
    // exists; the has_value entry above records which case it was.
    if (d.m_fit)
        f << number(d.m_fit->m_slope) << number(d.m_fit->m_intercept);
    return f.join(u'\n');
}
