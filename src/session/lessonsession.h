// SPDX-License-Identifier: MIT
#pragma once

#include "exercise/line.h"
#include "lesson/plotwisedoc.h"
#include "lesson/resultcode.h"

#include <QObject>
#include <QString>
#include <memory>

class Navigation;
class Progress;
class Student;

// The lesson session: the document, the navigation and the record of
// progress of one run, and what the window shows of them. The views do not
// ask each other what changed: they follow the session's signals, and the
// window's commands call its slots.
//
// A move (Back, Forward, a lesson started, Continue, Start over) changes the
// document and then emits screenShown with the screen now current, once for
// each screen the student sees: a screen left at once after a declined
// repeat offer is shown before the offer is asked, and the screen it leads
// to is shown again. commandsChanged follows whenever what the commands may
// do has changed. A check that reveals the correct line emits graphChanged
// before the student is told so. Every graded try emits checked.
//
// The student is asked questions (the checks' dialogs, the repeat offer)
// through Student, while the session's slot runs: a slot called again from
// inside such a question (a signal arriving in a dialog's event loop) does
// nothing.
// LessonSession::checkedLesson when no lesson carries the check mark.
constexpr int kNoLesson = 0;

class LessonSession : public QObject
{
    Q_OBJECT

public:
    explicit LessonSession(Student &student, QObject *parent = nullptr);
    ~LessonSession() override;
    LessonSession(const LessonSession &) = delete;
    LessonSession &operator=(const LessonSession &) = delete;

    PlotwiseDoc &document() { return m_doc; }
    const PlotwiseDoc &document() const { return m_doc; }
    // The current screen (0 to 54).
    int screen() const { return m_doc.currentScreen(); }
    // Whether Back leads anywhere from the current screen, and whether
    // Forward leads on (every screen but the final one).
    bool canGoBack() const;
    bool canGoForward() const;
    // The lesson (1 to 5) whose Lessons menu item carries the check mark, or
    // kNoLesson: the lesson whose banner or first screen was entered last, or
    // the lesson of the screen Continue entered; none on the welcome and
    // final screens and after Start over.
    int checkedLesson() const { return m_checkedLesson; }
    // Whether the printer test found a default printer (false until it has
    // answered), and whether the current screen can be printed on it.
    bool printerAvailable() const { return m_printerAvailable; }
    bool canPrintScreen() const;
    // The record kept between runs, once openProgress has opened one.
    bool hasProgress() const { return m_progress != nullptr; }
    Progress *progress() const { return m_progress.get(); }
    // Whether the record holds a screen to continue on.
    bool canContinue() const;
    // Whether the welcome screen's text says how to continue: the record
    // held a screen from an earlier run when it was opened, still holds one,
    // and Start over has not been chosen since.
    bool showsContinueHint() const;
    // The results the follow-up screens of the scaling and exponents
    // exercises act on (result codes; 0 before any check).
    int lastScalingResult() const;
    int lastExponentResult() const;
    // Whether a slot is running (asking the student, say).
    bool isBusy() const { return m_busy; }

public slots:
    // The start of a run: the welcome screen, no printer known yet.
    void start();
    // Go > Back and Forward (the buttons, the keys, the menu).
    void back();
    void forward();
    // A lesson started (1 to 5, from the Lessons menu): the check mark moves
    // to it and the lesson's first screen is entered, with no repeat offer.
    // Any other number is ignored.
    void startLesson(int lesson);
    // Go > "Continue where I left off": enters the kept screen (or the
    // exercise before it, for a follow-up screen), with the check mark on its
    // lesson, then offers to repeat it if it was passed.
    void continueWhereLeftOff();
    // Go > "Start over", once the student confirmed: forgets the record and
    // the passes and shows the welcome screen.
    void startOver();
    // Reads the record in the file at `path` (a damaged one is moved aside,
    // with one progressProblem), marks the passed exercises in the document
    // and from then on keeps the screen and every graded try in it.
    void openProgress(const QString &path);
    // The printer test's answer.
    void setPrinterAvailable(bool available);
    // A drag or key step moved the student's line.
    void setStudentLine(const QLineF &line);
    // The student typed into box i of an axis: the text the check reads.
    // Nothing for a box the screen does not have.
    void setAxisText(Axis axis, int i, const QString &text);

signals:
    void screenShown(int n);
    void lineMoved();
    void graphChanged();
    void checked(int screen, ResultCode result);
    void commandsChanged();
    void progressProblem(const QString &problem);

private:
    // Emits screenShown for the current screen and keeps the place in the
    // record.
    void showCurrent();
    // After a move: shows the screen, then asks the repeat offer when
    // `offer` is set, showing each screen a declined offer leads to.
    void afterMove(bool offer);
    // The check mark after entering a banner screen: its lesson's command,
    // or none on the welcome and final screens.
    void checkBannerLesson();
    void reportProgressProblem();

    PlotwiseDoc m_doc;
    Student &m_student;
    std::unique_ptr<Navigation> m_navigation;
    std::unique_ptr<Progress> m_progress;
    int m_checkedLesson;
    bool m_printerAvailable = false;
    bool m_showContinueHint = false;
    bool m_busy = false;
};
