// SPDX-License-Identifier: MIT
#pragma once

#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "lesson/screenrecord.h"
#include "lesson/screentable.h"

#include <array>

class CProgress;

// The lesson document: which screen is current, one record for each of the
// 55 screens, and the graph record and data set of the current screen. The
// lesson session owns the one of a run; it has no stored form.
class CPlotwiseDoc
{
public:
    CPlotwiseDoc();
    ~CPlotwiseDoc();
    CPlotwiseDoc(const CPlotwiseDoc &) = delete;
    CPlotwiseDoc &operator=(const CPlotwiseDoc &) = delete;

    // Makes screen n (0 to 54) current: loads its text, resets and sets up
    // its graph and data set, and resets the failed-attempt count. Repaints
    // nothing. A number outside 0 to 54 is ignored.
    void EnterScreen(int n);

    // The current screen's number.
    int CurrentScreen() const { return m_nScreen; }
    // Makes n the current screen's number without entering the screen: its
    // text, graph and data set stay as they are. Any number is taken; a view
    // shows nothing for one outside 0 to 54.
    void SetCurrentScreen(int n) { m_nScreen = n; }
    // One record for each of the 55 screens.
    std::array<ScreenRecord, kScreenCount> &Screens() { return m_screens; }
    const std::array<ScreenRecord, kScreenCount> &Screens() const { return m_screens; }
    // The current screen's graph record and data set.
    CGraphAxes &Graph() { return m_graph; }
    const CGraphAxes &Graph() const { return m_graph; }
    CDataSet &DataSet() { return m_dataSet; }
    const CDataSet &DataSet() const { return m_dataSet; }

    // The student's record kept between runs (progress.h), which the grading
    // steps tell of every graded try; null when none is kept. Not owned.
    CProgress *Progress() const { return m_pProgress; }
    void SetProgress(CProgress *pProgress) { m_pProgress = pProgress; }

private:
    int m_nScreen = 0;
    std::array<ScreenRecord, kScreenCount> m_screens;
    CGraphAxes m_graph;
    CDataSet m_dataSet;
    CProgress *m_pProgress = nullptr;
};
