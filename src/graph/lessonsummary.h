// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QSize>
#include <QString>

class PlotwiseDoc;
namespace platform {
class ExactPainter;
}

// The picture at the end of a lesson: the lesson's exercises, each passed or
// not yet with the tries it took, from the student's record, drawn in the
// graph pane like a graph (and printed like one, black on white).

// One exercise of the lesson, as the summary shows it.
struct LessonSummaryRow
{
    QString title; // the exercise screen's heading
    bool passed = false;
    // The graded tries up to the pass (all of them before one); -1 when no
    // record is kept and only the pass is known.
    int tries = -1;
};

struct LessonSummary
{
    QString heading; // "Lesson 2: Best Fit Line"
    QList<LessonSummaryRow> rows;
};

// The summary of lesson lesson (1 to 5) from the document: the record of
// progress when one is kept (doc.Progress()), else the passed marks of the
// screens. Empty for any other lesson number.
LessonSummary summariseLesson(const PlotwiseDoc &doc, int lesson);

// The lines the picture shows, top to bottom: the heading, one line per
// exercise with its columns separated by tabs, and the count of passes.
QStringList lessonSummaryLines(const LessonSummary &summary);

// Draws the summary on the surface: on the screen white and green text on
// black over the whole client area (device pixels); on paper black on white,
// on the page. The text block is centred.
void drawLessonSummary(platform::ExactPainter &surface, const LessonSummary &summary, QSize client);
