// SPDX-License-Identifier: MIT
#include "exercise/dataset.h"

void CDataSet::Reset()
{
    m_bRandomX = false;
    m_randomError = 0.0;
    m_systematicError = 0.0;
    m_bFitLine = false;
    m_bBalancedSigns = false;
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
    m_bShowCorrectLine = false;
    m_bShowSavedLine = false;
    m_bShowStudentLine = false;
    m_bShowDifferentials = false;
    m_bShowSumOfDifferentials = false;
    m_bKeepInPlot = false;
    m_plotXMin = m_plotXMax = m_plotYMin = m_plotYMax = 0.0;
    m_bResidualPlot = false;
    m_secondSavedLine = QLineF();
    m_bShowSecondSavedLine = false;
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
