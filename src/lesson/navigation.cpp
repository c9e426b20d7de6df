// SPDX-License-Identifier: MIT
#include "lesson/navigation.h"

#include "lesson/plotwisedoc.h"
#include "lesson/student.h"

int g_nScalingResult = 0;
int g_nExponentResult = 0;

const char16_t kRepeatOffer[] = u"You have already successfully completed this exercise.\n\nDo you "
                                u"want to repeat this exercise for extra practice?";

int NextScreenIndex(int a, bool skipFollowUp)
{
    const ScreenFacts &facts = Screen(a);
    return skipFollowUp ? facts.nNextSkippingFollowUp : facts.nNext;
}

bool IsBackEnabled(int n)
{
    return Screen(n).bBack;
}

int CommandFirstScreen(int nCommand)
{
    return FirstScreenOfLesson(LessonOfCommand(nCommand));
}

CNavigation::CNavigation(CPlotwiseDoc &doc, CStudent &student, Grader grade)
    : m_doc(doc)
    , m_student(student)
    , m_grade(std::move(grade))
{
}

void CNavigation::Back()
{
    const int a = m_doc.m_nScreen;
    if (a >= 1 && a <= kLastScreen && IsBackEnabled(a))
        m_doc.EnterScreen(a - 1);
}

// After a line-fit check: on to the next screen when it passed, the same
// screen with fresh data when the attempts ran out, otherwise stay.
void CNavigation::ActOnFitResult(int a, ResultCode r)
{
    if (r == ResultCode::Correct)
        m_doc.EnterScreen(NextScreenIndex(a, false));
    else if (r == ResultCode::AttemptsExceeded)
        m_doc.EnterScreen(a);
}

void CNavigation::Forward()
{
    const int a = m_doc.m_nScreen;
    if (a == kLastScreen)
        return;
    const ScreenFacts &facts = Screen(a);
    switch (facts.forward) {
    case ForwardStep::Advance:
        m_doc.EnterScreen(NextScreenIndex(a, false));
        break;
    case ForwardStep::Check: {
        const ResultCode r
            = m_grade ? m_grade(m_doc, m_student, facts.check) : ResultCode::Cancelled;
        if (facts.check == CheckKind::Scaling || facts.check == CheckKind::Exponent) {
            (facts.check == CheckKind::Scaling ? g_nScalingResult : g_nExponentResult) = int(r);
            if (r == ResultCode::Correct)
                m_doc.EnterScreen(NextScreenIndex(a, false));
        } else {
            ActOnFitResult(a, r);
        }
        break;
    }
    case ForwardStep::ActOnScaling:
    case ForwardStep::ActOnExponent: {
        // The exercise this screen follows up: the one before it.
        const auto r = ResultCode(
            facts.forward == ForwardStep::ActOnScaling ? g_nScalingResult : g_nExponentResult);
        if (r == ResultCode::Correct)
            m_doc.EnterScreen(NextScreenIndex(a, false));
        else if (IsScalingFault(r))
            m_doc.EnterScreen(a - 1);
        break;
    }
    case ForwardStep::None:
        break;
    }
}

bool CNavigation::OfferRepeat()
{
    const int n = m_doc.m_nScreen;
    if (!IsScreen(n))
        return false;
    ScreenRecord &record = m_doc.m_screens[std::size_t(n)];
    if (!record.m_bCompleted)
        return false;
    if (m_student.OfferRepeat(QString::fromUtf16(kRepeatOffer))) {
        // Stay: the exercise has fresh data from its entry just now.
        record.m_bCompleted = 0;
        return false;
    }
    m_doc.EnterScreen(NextScreenIndex(n, true));
    return true;
}

bool CNavigation::StartLesson(int nCommand)
{
    const int first = CommandFirstScreen(nCommand);
    if (first < 0)
        return false;
    m_doc.EnterScreen(first);
    return true;
}
