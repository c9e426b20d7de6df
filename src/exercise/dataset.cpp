// SPDX-License-Identifier: MIT
#include "exercise/dataset.h"

void DataSet::reset()
{
    m_randomX = false;
    m_randomError = 0.0;
    m_systematicError = 0.0;
    m_fitLine = false;
    m_balancedSigns = false;
    m_xInset = 0.0;
    m_correctLine = QLineF();
    m_expectedLine = QLineF();
    m_leftOutPoint = -1;
    m_studentLine = QLineF();
    m_correctLineColor = kCorrectLineColor;
    m_savedLineColor = kSavedLineColor;
    m_studentLineColor = kStudentLineColor;
    m_handleColor = kHandleColor;
    m_differentialColor = kDifferentialColor;
    m_showCorrectLine = false;
    m_showSavedLine = false;
    m_showStudentLine = false;
    m_showDifferentials = false;
    m_showSumOfDifferentials = false;
    m_keepInPlot = false;
    m_plotXMin = m_plotXMax = m_plotYMin = m_plotYMax = 0.0;
    m_residualPlot = false;
    m_secondSavedLine = QLineF();
    m_showSecondSavedLine = false;
    m_fit.reset();
    m_pattern = -1;
}

void DataSet::clearPoints()
{
    m_points = PointSet();
}

void DataSet::setStudentLine(const QLineF &line)
{
    m_studentLine = line;
}
