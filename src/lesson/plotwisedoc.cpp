// SPDX-License-Identifier: MIT
#include "lesson/plotwisedoc.h"

#include "exercise/datageneration.h"
#include "exercise/exercisecatalogue.h"
#include "lesson/screenloader.h"

PlotwiseDoc::PlotwiseDoc() = default;

PlotwiseDoc::~PlotwiseDoc() = default;

void PlotwiseDoc::enterScreen(int n)
{
    if (n < 0 || n >= kScreenCount)
        return;
    m_screen = n;
    m_dataSet.m_screen = n;
    loadScreen(m_screens[n], n);
    // The order matters: the catalogue reads the screen number, the set-up
    // reads the ranges the catalogue has just set, and the generation may
    // append a data table to the text the loader has just read.
    m_graph.resetForScreen();
    m_dataSet.reset();
    m_dataSet.clearPoints();
    configureGraph(m_graph, m_dataSet);
    setUpExercise(m_graph, m_dataSet);
    generateData(m_dataSet, m_screens[n].m_text);
    m_dataSet.m_failedAttempts = 0;
}
