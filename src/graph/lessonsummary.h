// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QSize>
#include <QString>

class CPlotwiseDoc;
namespace platform {
class CExactPainter;
}

// The picture at the end of a lesson: the lesson's exercises, each passed or
// not yet with the tries it took, from the student's record, drawn in the
// graph pane like a graph (and printed like one, black on white).

// One exercise of the lesson, as the summary shows it.
struct LessonSummaryRow
{
    QString strTitle; // the exercise screen's heading
    bool bPassed = false;
    // The graded tries up to the pass (all of them before one); -1 when no
    // record is kept and only the pass is known.
    int nTries = -1;
};

struct LessonSummary
{
    QString strHeading; // "Lesson 2: Best Fit Line"
    QList<LessonSummaryRow> rows;
};

// The summary of lesson nLesson (1 to 5) from the document: the record of
// progress when one is kept (doc.Progress()), else the passed marks of the
// screens. Empty for any other lesson number.
LessonSummary SummariseLesson(const CPlotwiseDoc &doc, int nLesson);

// The lines the picture shows, top to bottom: the heading, one line per
// exercise with its columns separated by tabs, and the count of passes.
QStringList LessonSummaryLines(const LessonSummary &summary);

// Draws the summary on the surface: on the screen white and green text on
// black over the whole client area (device pixels); on paper black on white,
// on the page. The text block is centred.
void DrawLessonSummary(
    platform::CExactPainter &surface, const LessonSummary &summary, QSize client);
