// SPDX-License-Identifier: MIT
#pragma once

#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "lesson/screenrecord.h"
#include "lesson/screentable.h"

#include <array>

class Progress;

// The lesson document: which screen is current, one record for each of the
// 55 screens, and the graph record and data set of the current screen. The
// lesson session owns the one of a run; it has no stored form.
class PlotwiseDoc
{
public:
    PlotwiseDoc();
    ~PlotwiseDoc();
    PlotwiseDoc(const PlotwiseDoc &) = delete;
    PlotwiseDoc &operator=(const PlotwiseDoc &) = delete;

    // Makes screen n (0 to 54) current: loads its text, resets and sets up
    // its graph and data set, and resets the failed-attempt count. Repaints
    // nothing. A number outside 0 to 54 is ignored.
    void enterScreen(int n);

    // The current screen's number.
    int currentScreen() const { return m_screen; }
    // Makes n the current screen's number without entering the screen: its
    // text, graph and data set stay as they are. Any number is taken; a view
    // shows nothing for one outside 0 to 54.
    void setCurrentScreen(int n) { m_screen = n; }
    // One record for each of the 55 screens.
    std::array<ScreenRecord, kScreenCount> &screens() { return m_screens; }
    const std::array<ScreenRecord, kScreenCount> &screens() const { return m_screens; }
    // The current screen's graph record and data set.
    GraphAxes &graph() { return m_graph; }
    const GraphAxes &graph() const { return m_graph; }
    DataSet &dataSet() { return m_dataSet; }
    const DataSet &dataSet() const { return m_dataSet; }

    // The student's record kept between runs (progress.h), which the grading
    // steps tell of every graded try; null when none is kept. Not owned.
    Progress *progress() const { return m_progress; }
    void setProgress(Progress *progress) { m_progress = progress; }

private:
    int m_screen = 0;
    std::array<ScreenRecord, kScreenCount> m_screens;
    GraphAxes m_graph;
    DataSet m_dataSet;
    Progress *m_progress = nullptr;
};
