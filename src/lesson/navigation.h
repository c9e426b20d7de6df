// SPDX-License-Identifier: MIT
#pragma once

class CPlotwiseDoc;

// The lesson's state machine: the screen after a screen, the grading steps
// that Forward runs on the exercise screens, and the results that the
// follow-up screens act on. Back, Forward and the repeat offer are the
// control view's (CControlView::OnBack, OnForward, OfferRepeat); the lesson
// commands are the graph view's (CGraphView::OnLessonCommand).

// The result of the last axis scaling check on screen 4 or 6; screens 5 and 7
// read it.
extern int g_nScalingResult;
// The result of the last check on screen 9; screen 10 reads it.
extern int g_nExponentResult;

// The result a grading step returns when the student cancelled its dialog and
// nothing was graded.
constexpr int kGradeCancelled = 1;

// The screen after screen a (0 to 45): the follow-up screen of an exercise is
// skipped when skipFollowUp is set, the end of a lesson leads to the next
// lesson's intro, and 45 stays 45.
int NextScreenIndex(int a, bool skipFollowUp);

// Whether Back is available on screen n (not on 0 and the lesson intros).
bool IsBackEnabled(int n);

// The grading steps. Each runs its check on the document's current screen,
// marks the screen's exercise as passed when the check returns 0, and returns
// the check's result (1 when the student cancelled a dialog).
int GradeScaling(CPlotwiseDoc &doc);
int GradeExponent(CPlotwiseDoc &doc);
int GradeLineFit(CPlotwiseDoc &doc);
int GradeErrorType(CPlotwiseDoc &doc, int a);
int GradeLeastSquares(CPlotwiseDoc &doc);

// The texts of the dialogs that navigation shows.
extern const char16_t kExponentInstructions[];
extern const char16_t kForceQuestion[];
extern const char16_t kAltitudeQuestion[];
extern const char16_t kRepeatOffer[];
