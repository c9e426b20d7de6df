// SPDX-License-Identifier: MIT
#pragma once

#include "lesson/resultcode.h"
#include "lesson/screentable.h"

#include <QObject>

class CPlotwiseDoc;
class CStudent;

// The lesson's state machine: the screen after a screen, the check that
// Forward runs on an exercise, the results the follow-up screens act on, and
// the offer to repeat an exercise passed before. It moves the document from
// screen to screen; showing the screen is the lesson session's.

// The screen after screen a (0 to 54): the follow-up screen of an exercise is
// skipped when skipFollowUp is set, the end of a lesson leads to the next
// lesson's intro, and 45 stays 45.
int NextScreenIndex(int a, bool skipFollowUp);

// Whether Back is available on screen n (not on 0 and the intros of lessons 2
// to 4).
bool IsBackEnabled(int n);

// The texts of the questions navigation asks, as written in the source (shown
// translated in the context "CNavigation").
extern const char kRepeatOffer[];

class CNavigation : public QObject
{
    Q_OBJECT

public:
    CNavigation(CPlotwiseDoc &doc, CStudent &student);

    // Back: the screen before, where Back is available.
    void Back();
    // Continue where the student left off: enters screen n, or the exercise
    // before it when n is a follow-up screen (whose work is not here).
    void Continue(int n);
    // Forward: the current screen's step. Intros, examples and lesson ends
    // lead on; an exercise runs its check and leads on when it passed, enters
    // itself again with fresh data when the attempts ran out, else stays; a
    // follow-up screen leads on after a pass and back to its exercise after a
    // scaling fault. Nothing happens on the final screen. A follow-up screen
    // is entered only right after its exercise passed; every other way to it
    // (Back, Continue) enters the exercise instead. When a line check runs
    // out of attempts, the correct line is revealed (correctLineRevealed)
    // before the student is told so, and the exercise starts again after.
    void Forward();
    // After a move: when the move entered a screen that holds an exercise
    // passed before, asks whether to repeat it. Yes stays (the exercise has
    // fresh data from its entry, and is no longer marked passed); no goes on
    // past it, and the screen entered then may offer in turn. Each entry
    // offers once; a check, passed or not, never does. Returns whether the
    // screen changed.
    bool OfferRepeat();
    // A lesson started (1 to 5, the Lessons menu's): enters the lesson's
    // first screen. Returns false for any other number.
    bool StartLesson(int nLesson);

    // The result of the last axis scaling check on screen 4 or 6, which
    // screens 5 and 7 read, and of the last check on screen 9, which screen
    // 10 reads (result codes; 0 before any check).
    int ScalingResult() const { return m_nScalingResult; }
    int ExponentResult() const { return m_nExponentResult; }

    CPlotwiseDoc &Document() const { return m_doc; }
    CStudent &Student() const { return m_student; }

signals:
    // A line check ran out of attempts and the document now shows the
    // correct line; the message saying so comes next.
    void correctLineRevealed();
    // A check ran on screen `screen` and gave `result`.
    void checked(int screen, ResultCode result);

protected:
    // Runs the check of the document's current screen, asking the student
    // what it needs, and returns its result (GradeScreen).
    virtual ResultCode Grade(CheckKind check);

    int m_nScalingResult = 0;
    int m_nExponentResult = 0;

private:
    void Enter(int n);
    void EnterAfterPass(int a);
    void ActOnFitResult(int a, CheckKind check, ResultCode r);

    CPlotwiseDoc &m_doc;
    CStudent &m_student;
    // The follow-up screen whose exercise has just passed, or -1.
    int m_nFollowUpReady = -1;
    // A screen was entered and has not yet been offered a repeat.
    bool m_bOfferPending = false;
};
