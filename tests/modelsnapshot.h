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

inline QString Number(double value)
{
    return QString::asprintf("%a", value);
}

inline QString Line(const QLineF &line)
{
    return Number(line.x1()) + u' ' + Number(line.y1()) + u' ' + Number(line.x2()) + u' '
        + Number(line.y2());
}

inline QString Colour(const QColor &color)
{
    return color.name(QColor::HexArgb);
}

inline QString Points(const PointSet &set)
{
    QStringList values;
    for (const QPointF &point : set.points)
        values << Number(point.x()) << Number(point.y());
    values << QString::number(set.nMarkerSize) << Colour(set.markerColor);
    return values.join(u' ');
}

} // namespace modelsnapshot

inline QString ModelSnapshot(const CPlotwiseDoc &doc)
{
    using namespace modelsnapshot;
    const CGraphAxes &a = doc.Graph();
    const CDataSet &d = doc.DataSet();
    QStringList f;
    f << QString::number(doc.CurrentScreen()) << a.m_title << a.m_xLabel << a.m_yLabel
      << Colour(a.m_backColor) << Colour(a.m_frameColor) << Colour(a.m_titleColor)
      << Colour(a.m_labelColor) << Number(a.m_xMin) << Number(a.m_yMin) << Number(a.m_xRange)
      << Number(a.m_yRange) << QString::number(a.m_xDivisions) << QString::number(a.m_xSubdivisions)
      << QString::number(a.m_yDivisions) << QString::number(a.m_ySubdivisions)
      << Number(a.m_xMajorTick) << Number(a.m_xMinorTick) << Number(a.m_yMajorTick)
      << Number(a.m_yMinorTick) << a.m_xFormat << a.m_yFormat
      << QString::number(a.m_nXTypedDecimals) << QString::number(a.m_nYTypedDecimals) << a.m_xMask
      << a.m_yMask << QString::number(a.m_bEditMode) << QString::number(a.m_nXEdits)
      << QString::number(a.m_nYEdits) << QString::number(a.m_nEditBoxSet)
      << QString::number(a.m_xTexts.size()) << a.m_xTexts << QString::number(a.m_yTexts.size())
      << a.m_yTexts;
    f << QString::number(d.m_nScreen) << QString::number(d.m_bRandomX) << Number(d.m_randomError)
      << Number(d.m_systematicError) << QString::number(d.m_nExponent) << Number(d.m_exponentScale)
      << QString::number(d.m_nChosenExponent) << QString::number(d.m_bFitLine)
      << QString::number(d.m_bBalancedSigns) << Number(d.m_xInset) << Line(d.m_correctLine)
      << Line(d.m_expectedLine) << QString::number(d.m_nLeftOutPoint)
      << Colour(d.m_correctLineColor) << QString::number(d.m_bShowCorrectLine)
      << Line(d.m_savedLine) << QString::number(d.m_nSavedLineScreen) << Colour(d.m_savedLineColor)
      << QString::number(d.m_bShowSavedLine) << Line(d.m_studentLine)
      << Colour(d.m_studentLineColor) << Colour(d.m_handleColor)
      << QString::number(d.m_bShowStudentLine) << Colour(d.m_differentialColor)
      << QString::number(d.m_bShowDifferentials) << QString::number(d.m_bShowSumOfDifferentials)
      << QString::number(d.m_nFailedAttempts) << QString::number(d.m_bKeepInPlot)
      << Number(d.m_plotXMin) << Number(d.m_plotXMax) << Number(d.m_plotYMin)
      << Number(d.m_plotYMax) << Points(d.m_points) << Points(d.m_savedPoints)
      << QString::number(d.m_bResidualPlot) << Line(d.m_secondSavedLine)
      << QString::number(d.m_bShowSecondSavedLine) << QString::number(d.m_fit.has_value())
      << QString::number(d.m_nPattern);
    if (d.m_fit)
        f << Number(d.m_fit->m_slope) << Number(d.m_fit->m_intercept);
    return f.join(u'\n');
}
