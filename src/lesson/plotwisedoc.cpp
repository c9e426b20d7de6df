// SPDX-License-Identifier: MIT
#include "lesson/plotwisedoc.h"

#include "exercise/datageneration.h"
#include "exercise/exercisecatalogue.h"
#include "lesson/screenloader.h"

CPlotwiseDoc::CPlotwiseDoc() = default;

CPlotwiseDoc::~CPlotwiseDoc() = default;

void CPlotwiseDoc::EnterScreen(int n)
{
    if (n < 0 || n >= kScreenCount)
        return;
    m_nScreen = n;
    m_dataSet.m_nScreen = n;
    LoadScreen(m_screens[n], n);
    // The order matters: the catalogue reads the screen number, the set-up
    // reads the ranges the catalogue has just set, and the generation may
    // append a data table to the text the loader has just read.
    m_graph.ResetForScreen();
    m_dataSet.Reset();
    m_dataSet.ClearPoints();
    ConfigureGraph(m_graph, m_dataSet);
    SetUpExercise(m_graph, m_dataSet);
    GenerateData(m_dataSet, m_screens[n].m_strText);
    m_dataSet.m_nFailedAttempts = 0;
}
