// SPDX-License-Identifier: MIT
#include "exercise/dataset.h"

void CDataSet::Reset()
{
    m_bRandomX = 0;
    m_randomError = 0.0;
    m_systematicError = 0.0;
    m_bFitLine = 0;
    m_bBalancedSigns = 0;
    m_xInset = 0.0;
    m_correctLine = QLineF();
    m_expectedLine = QLineF();
    m_nLeftOutPoint = -1;
    m_studentLine = QLineF();
    m_correctLineColor = kCorrectLineColor;
    m_savedLineColor = kSavedLineColor;
    m_studentLineColor = kStudentLineColor;
    m_handleColor = kHandleColor;
    m_differentialColor = kDifferentialColor;
    m_bShowCorrectLine = 0;
    m_bShowSavedLine = 0;
    m_bShowStudentLine = 0;
    m_bShowDifferentials = 0;
    m_bShowSumOfDifferentials = 0;
    m_bKeepInPlot = 0;
    m_plotXMin = m_plotXMax = m_plotYMin = m_plotYMax = 0.0;
    m_bResidualPlot = 0;
    m_secondSavedLine = QLineF();
    m_bShowSecondSavedLine = 0;
    m_fit.reset();
    m_nPattern = -1;
}

void CDataSet::ClearPoints()
{
    m_points = PointSet();
}

void CDataSet::SetStudentLine(const QLineF &line)
{
    m_studentLine = line;
}
