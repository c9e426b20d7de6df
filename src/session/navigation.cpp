// SPDX-License-Identifier: MIT
#include "session/navigation.h"

#include "grading/feedback.h"
#include "grading/gradingsteps.h"
#include "lesson/plotwisedoc.h"
#include "lesson/student.h"

const char kRepeatOffer[] = QT_TRANSLATE_NOOP("Navigation",
    "You have already successfully completed this exercise.\n\nDo you want to repeat this "
    "exercise for extra practice?");

int nextScreenIndex(int a, bool skipFollowUp)
{
    const ScreenFacts &facts = factsOfScreen(a);
    return skipFollowUp ? facts.nextSkippingFollowUp : facts.next;
}

bool isBackEnabled(int n)
{
    return factsOfScreen(n).back;
}

namespace {

// The checks that reveal the correct line when the attempts run out (the
// answer checks of lesson 5 give the answer in their own message instead).
bool revealsTheLine(CheckKind check)
{
    return check == CheckKind::LineFit || check == CheckKind::ErrorType
        || check == CheckKind::LeastSquares;
}

} // namespace

Navigation::Navigation(PlotwiseDoc &doc, Student &student)
    : m_doc(doc)
    , m_student(student)
{
}

ResultCode Navigation::grade(CheckKind check)
{
    return gradeScreen(m_doc, m_student, check);
}

void Navigation::enter(int n)
{
    // A follow-up screen shows the work of the exercise before it, which
    // only a pass just now leaves in the document: any other way there
    // leads to the exercise itself.
    if (isScreen(n) && factsOfScreen(n).kind == ScreenKind::FollowUp && n != m_followUpReady)
        --n;
    m_followUpReady = -1;
    m_doc.enterScreen(n);
    m_offerPending = true;
}

// The way on after a pass of exercise a: its follow-up screen, if it has
// one, is ready for it.
void Navigation::enterAfterPass(int a)
{
    const int next = nextScreenIndex(a, false);
    m_followUpReady = next;
    enter(next);
}

void Navigation::back()
{
    const int a = m_doc.currentScreen();
    if (a >= 1 && a <= kLastScreen && isBackEnabled(a))
        enter(a - 1);
}

void Navigation::continueAt(int n)
{
    if (isScreen(n))
        enter(n);
}

// After a line-fit check or an answer check: on to the next screen when it
// passed, the same screen with fresh data when the attempts ran out or the
// answer asks for new data, otherwise stay. A line check out of attempts
// shows the correct line first, and says so while it is on the graph. Fresh
// data after a check is no new entry: it offers no repeat.
void Navigation::actOnFitResult(int a, CheckKind check, ResultCode r)
{
    if (r == ResultCode::AttemptsExceeded && revealsTheLine(check)) {
        emit correctLineRevealed();
        showFeedback(m_student, a, {}, ResultCode::AttemptsExceeded, 0);
    }
    if (r == ResultCode::Correct) {
        enterAfterPass(a);
    } else if (r == ResultCode::AttemptsExceeded || r == ResultCode::NewData) {
        m_doc.enterScreen(a);
        m_offerPending = false;
    }
}

void Navigation::forward()
{
    const int a = m_doc.currentScreen();
    if (a == kLastScreen)
        return;
    const ScreenFacts &facts = factsOfScreen(a);
    // An offer not taken when its screen was entered is not made later.
    m_offerPending = false;
    switch (facts.forward) {
    case ForwardStep::Advance:
        enter(nextScreenIndex(a, false));
        break;
    case ForwardStep::Check: {
        const ResultCode r = grade(facts.check);
        emit checked(a, r);
        if (facts.check == CheckKind::Scaling || facts.check == CheckKind::Exponent) {
            (facts.check == CheckKind::Scaling ? m_scalingResult : m_exponentResult) = int(r);
            if (r == ResultCode::Correct)
                enterAfterPass(a);
        } else {
            actOnFitResult(a, facts.check, r);
        }
        break;
    }
    case ForwardStep::ActOnScaling:
    case ForwardStep::ActOnExponent: {
        // The exercise this screen follows up: the one before it.
        const auto r = ResultCode(
            facts.forward == ForwardStep::ActOnScaling ? m_scalingResult : m_exponentResult);
        if (r == ResultCode::Correct)
            enter(nextScreenIndex(a, false));
        else if (isScalingFault(r))
            enter(a - 1);
        break;
    }
    case ForwardStep::None:
        break;
    }
}

bool Navigation::offerRepeat()
{
    const int n = m_doc.currentScreen();
    // Only on entering a screen, once: never after a check on it.
    if (!m_offerPending || !isScreen(n))
        return false;
    m_offerPending = false;
    ScreenRecord &record = m_doc.screens()[std::size_t(n)];
    if (!record.m_completed)
        return false;
    if (m_student.offerRepeat(tr(kRepeatOffer))) {
        // Stay: the exercise has fresh data from its entry just now.
        record.m_completed = false;
        return false;
    }
    enter(nextScreenIndex(n, true));
    return true;
}

bool Navigation::startLesson(int lesson)
{
    const int first = firstScreenOfLesson(lesson);
    if (first < 0)
        return false;
    enter(first);
    // A lesson started from the menu is never offered for repeating.
    m_offerPending = false;
    return true;
}
