// SPDX-License-Identifier: MIT
#pragma once

// What tst_screentexts.cpp and tst_screentextsrules.cpp share.
//
// The screen texts against the program they describe: what a text says of the
// data, the lines and the axes of its screen is what the program sets up, for
// every data set it draws; the worked examples of the scaling recipe pass the
// real scaling check; every axis label follows the one convention the texts
// teach; and every screen's text either fits the text pane of the default
// window or says, where the student can read it, to scroll down.
#include "exercise/datageneration.h"
#include "exercise/dataset.h"
#include "exercise/exercisecatalogue.h"
#include "exercise/graphaxes.h"
#include "exercise/statistics.h"
#include "feedbackrecorder.h"
#include "grading/axisscalingcheck.h"
#include "grading/feedback.h"
#include "grading/linefitcheck.h"
#include "grading/sumofdifferentials.h"
#include "lesson/plotwisedoc.h"
#include "lesson/screenloader.h"
#include "lesson/screentable.h"
#include "platform/random.h"
#include "recordingstudent.h"
#include "shellharness.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QWidget>

#include <cmath>

using namespace shelltest;
using namespace Qt::StringLiterals;

// The screen text as the loader makes it, with its line breaks and runs of
// blanks folded to single blanks, so that a phrase can be found whatever the
// line structure of the file.
inline QString foldedText(int n)
{
    ScreenRecord rec;
    loadScreen(rec, n);
    return rec.m_text.simplified();
}

// The data sets each statement about random data is tried on, one seed each.
constexpr int kDataSets = 400;
