// SPDX-License-Identifier: MIT
#pragma once

#include "lesson/resultcode.h"
#include "lesson/screentable.h"

#include <QObject>

class PlotwiseDoc;
class Student;

// The lesson's state machine: the screen after a screen, the check that
// Forward runs on an exercise, the results the follow-up screens act on, and
// the offer to repeat an exercise passed before. It moves the document from
// screen to screen; showing the screen is the lesson session's.

// The screen after screen a (0 to 54): the follow-up screen of an exercise is
// skipped when skipFollowUp is set, the end of a lesson leads to the next
// lesson's intro, and 45 stays 45.
int nextScreenIndex(int a, bool skipFollowUp);

// Whether Back is available on screen n (not on 0 and the intros of lessons 2
// to 4).
bool isBackEnabled(int n);

// The texts of the questions navigation asks, as written in the source (shown
// translated in the context "Navigation").
extern const char kRepeatOffer[];

class Navigation : public QObject
{
    Q_OBJECT

public:
    Navigation(PlotwiseDoc &doc, Student &student);

    // Back: the screen before, where Back is available.
    void back();
    // Continue where the student left off: enters screen n, or the exercise
    // before it when n is a follow-up screen (whose work is not here).
    void continueAt(int n);
    // Forward: the current screen's step. Intros, examples and lesson ends
    // lead on; an exercise runs its check and leads on when it passed, enters
    // itself again with fresh data when the attempts ran out, else stays; a
    // follow-up screen leads on after a pass and back to its exercise after a
    // scaling fault. Nothing happens on the final screen. A follow-up screen
    // is entered only right after its exercise passed; every other way to it
    // (Back, Continue) enters the exercise instead. When a line check runs
    // out of attempts, the correct line is revealed (correctLineRevealed)
    // before the student is told so, and the exercise starts again after.
    void forward();
    // After a move: when the move entered a screen that holds an exercise
    // passed before, asks whether to repeat it. Yes stays (the exercise has
    // fresh data from its entry, and is no longer marked passed); no goes on
    // past it, and the screen entered then may offer in turn. Each entry
    // offers once; a check, passed or not, never does. Returns whether the
    // screen changed.
    bool offerRepeat();
    // A lesson started (1 to 5, the Lessons menu's): enters the lesson's
    // first screen. Returns false for any other number.
    bool startLesson(int lesson);

    // The result of the last axis scaling check on screen 4 or 6, which
    // screens 5 and 7 read, and of the last check on screen 9, which screen
    // 10 reads (result codes; 0 before any check).
    int scalingResult() const { return m_scalingResult; }
    int exponentResult() const { return m_exponentResult; }

    PlotwiseDoc &document() const { return m_doc; }
    Student &student() const { return m_student; }

signals:
    // A line check ran out of attempts and the document now shows the
    // correct line; the message saying so comes next.
    void correctLineRevealed();
    // A check ran on screen `screen` and gave `result`.
    void checked(int screen, ResultCode result);

protected:
    // Runs the check of the document's current screen, asking the student
    // what it needs, and returns its result (gradeScreen).
    virtual ResultCode grade(CheckKind check);

    int m_scalingResult = 0;
    int m_exponentResult = 0;

private:
    void enter(int n);
    void enterAfterPass(int a);
    void actOnFitResult(int a, CheckKind check, ResultCode r);

    PlotwiseDoc &m_doc;
    Student &m_student;
    // The follow-up screen whose exercise has just passed, or -1.
    int m_followUpReady = -1;
    // A screen was entered and has not yet been offered a repeat.
    bool m_offerPending = false;
};
