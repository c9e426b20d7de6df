// SPDX-License-Identifier: MIT
#include "session/navigation.h"

#include "grading/feedback.h"
#include "grading/gradingsteps.h"
#include "lesson/plotwisedoc.h"
#include "lesson/student.h"

const char kRepeatOffer[] = QT_TRANSLATE_NOOP("CNavigation",
    "You have already successfully completed this exercise.\n\nDo you want to repeat this "
    "exercise for extra practice?");

int NextScreenIndex(int a, bool skipFollowUp)
{
    const ScreenFacts &facts = Screen(a);
    return skipFollowUp ? facts.nNextSkippingFollowUp : facts.nNext;
}

bool IsBackEnabled(int n)
{
    return Screen(n).bBack;
}

namespace {

// The checks that reveal the correct line when the attempts run out (the
// answer checks of lesson 5 give the answer in their own message instead).
bool RevealsTheLine(CheckKind check)
{
    return check == CheckKind::LineFit || check == CheckKind::ErrorType
        || check == CheckKind::LeastSquares;
}

} // namespace

CNavigation::CNavigation(CPlotwiseDoc &doc, CStudent &student)
    : m_doc(doc)
    , m_student(student)
{
}

ResultCode CNavigation::Grade(CheckKind check)
{
    return GradeScreen(m_doc, m_student, check);
}

void CNavigation::Enter(int n)
{
    // A follow-up screen shows the work of the exercise before it, which
    // only a pass just now leaves in the document: any other way there
    // leads to the exercise itself.
    if (IsScreen(n) && Screen(n).kind == ScreenKind::FollowUp && n != m_nFollowUpReady)
        --n;
    m_nFollowUpReady = -1;
    m_doc.EnterScreen(n);
    m_bOfferPending = true;
}

// The way on after a pass of exercise a: its follow-up screen, if it has
// one, is ready for it.
void CNavigation::EnterAfterPass(int a)
{
    const int next = NextScreenIndex(a, false);
    m_nFollowUpReady = next;
    Enter(next);
}

void CNavigation::Back()
{
    const int a = m_doc.m_nScreen;
    if (a >= 1 && a <= kLastScreen && IsBackEnabled(a))
        Enter(a - 1);
}

void CNavigation::Continue(int n)
{
    if (IsScreen(n))
        Enter(n);
}

// After a line-fit check or an answer check: on to the next screen when it
// passed, the same screen with fresh data when the attempts ran out or the
// answer asks for new data, otherwise stay. A line check out of attempts
// shows the correct line first, and says so while it is on the graph. Fresh
// data after a check is no new entry: it offers no repeat.
void CNavigation::ActOnFitResult(int a, CheckKind check, ResultCode r)
{
    if (r == ResultCode::AttemptsExceeded && RevealsTheLine(check)) {
        emit correctLineRevealed();
        ShowFeedback(m_student, a, {}, ResultCode::AttemptsExceeded, 0);
    }
    if (r == ResultCode::Correct) {
        EnterAfterPass(a);
    } else if (r == ResultCode::AttemptsExceeded || r == ResultCode::NewData) {
        m_doc.EnterScreen(a);
        m_bOfferPending = false;
    }
}

void CNavigation::Forward()
{
    const int a = m_doc.m_nScreen;
    if (a == kLastScreen)
        return;
    const ScreenFacts &facts = Screen(a);
    // An offer not taken when its screen was entered is not made later.
    m_bOfferPending = false;
    switch (facts.forward) {
    case ForwardStep::Advance:
        Enter(NextScreenIndex(a, false));
        break;
    case ForwardStep::Check: {
        const ResultCode r = Grade(facts.check);
        emit checked(a, r);
        if (facts.check == CheckKind::Scaling || facts.check == CheckKind::Exponent) {
            (facts.check == CheckKind::Scaling ? m_nScalingResult : m_nExponentResult) = int(r);
            if (r == ResultCode::Correct)
                EnterAfterPass(a);
        } else {
            ActOnFitResult(a, facts.check, r);
        }
        break;
    }
    case ForwardStep::ActOnScaling:
    case ForwardStep::ActOnExponent: {
        // The exercise this screen follows up: the one before it.
        const auto r = ResultCode(
            facts.forward == ForwardStep::ActOnScaling ? m_nScalingResult : m_nExponentResult);
        if (r == ResultCode::Correct)
            Enter(NextScreenIndex(a, false));
        else if (IsScalingFault(r))
            Enter(a - 1);
        break;
    }
    case ForwardStep::None:
        break;
    }
}

bool CNavigation::OfferRepeat()
{
    const int n = m_doc.m_nScreen;
    // Only on entering a screen, once: never after a check on it.
    if (!m_bOfferPending || !IsScreen(n))
        return false;
    m_bOfferPending = false;
    ScreenRecord &record = m_doc.m_screens[std::size_t(n)];
    if (!record.m_bCompleted)
        return false;
    if (m_student.OfferRepeat(tr(kRepeatOffer))) {
        // Stay: the exercise has fresh data from its entry just now.
        record.m_bCompleted = 0;
        return false;
    }
    Enter(NextScreenIndex(n, true));
    return true;
}

bool CNavigation::StartLesson(int nLesson)
{
    const int first = FirstScreenOfLesson(nLesson);
    if (first < 0)
        return false;
    Enter(first);
    // A lesson started from the menu is never offered for repeating.
    m_bOfferPending = false;
    return true;
}
