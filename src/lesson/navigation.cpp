// SPDX-License-Identifier: MIT
#include "lesson/navigation.h"

#include "dialogs/errortypedlg.h"
#include "dialogs/exponentdlg.h"
#include "dialogs/messagedlg.h"
#include "grading/axisscalingcheck.h"
#include "grading/linefitcheck.h"
#include "lesson/controlview.h"
#include "lesson/plotwisedoc.h"
#include "lesson/progress.h"
#include "platform/ids.h"
#include "resource.h"

int g_nScalingResult = 0;
int g_nExponentResult = 0;

const char16_t kExponentInstructions[]
    = u"Choose a common exponent for the horizontal axis (x-axis) scaling values you entered.";
const char16_t kForceQuestion[] = u"Does the force and acceleration data in this exercise contain "
                                  u"random error only or both random and systematic error?";
const char16_t kAltitudeQuestion[]
    = u"Does the altitude and temperature data in this exercise "
      u"contain random error only or both random and systematic error?";
const char16_t kRepeatOffer[] = u"You have already successfully completed this exercise.\n\nDo you "
                                u"want to repeat this exercise for extra practice?";

namespace {

// The exponent dialog's choices are the exponents -7 to 7; index 7 is 0.
constexpr int kExponentIndexOfZero = 7;
constexpr int kErrorTypeRandomOnly = 0;

// What Forward does on a screen.
enum class Step {
    Advance, // intros, examples and lesson ends
    Scaling, // 4, 6
    ScalingNext, // 5, 7: act on g_nScalingResult
    Exponent, // 9
    ExponentNext, // 10: act on g_nExponentResult
    LineFit, // 18, 19
    ErrorType, // 27 to 30
    LeastSquares, // 38, 39, 41, 42
    None, // 45, and the review screens that are never entered
};

Step ForwardStepOf(int a)
{
    switch (a) {
    case 4:
    case 6:
        return Step::Scaling;
    case 5:
    case 7:
        return Step::ScalingNext;
    case 9:
        return Step::Exponent;
    case 10:
        return Step::ExponentNext;
    case 18:
    case 19:
        return Step::LineFit;
    case 27:
    case 28:
    case 29:
    case 30:
        return Step::ErrorType;
    case 38:
    case 39:
    case 41:
    case 42:
        return Step::LeastSquares;
    case 0:
    case 1:
    case 15:
    case 23:
    case 35:
    case 2:
    case 3:
    case 8:
    case 16:
    case 17:
    case 24:
    case 25:
    case 26:
    case 36:
    case 37:
    case 40:
    case 43:
    case 11:
    case 20:
    case 31:
    case 44:
        return Step::Advance;
    default:
        return Step::None;
    }
}

void MarkPassed(CPlotwiseDoc &doc, int result)
{
    if (result == 0)
        doc.m_screens[doc.m_nScreen].m_bCompleted = 1;
    // The record kept between runs counts the try; it changes nothing here.
    if (doc.m_pProgress)
        doc.m_pProgress->NoteAttempt(doc.m_nScreen, result == 0);
}

void Advance(CPlotwiseDoc &doc, int a)
{
    doc.EnterScreen(NextScreenIndex(a, false));
}

// After a line-fit step: on to the next screen when it passed, the same
// screen with fresh data when the attempts ran out, otherwise stay.
void ActOnFitResult(CPlotwiseDoc &doc, int a, int r)
{
    if (r == 0)
        Advance(doc, a);
    else if (r == kFitAttemptsExceeded)
        doc.EnterScreen(a);
}

} // namespace

int NextScreenIndex(int a, bool skipFollowUp)
{
    switch (a) {
    case 4:
    case 6:
    case 9:
        return skipFollowUp ? a + 2 : a + 1;
    case 11:
        return 15;
    case 20:
        return 23;
    case 31:
        return 35;
    case 44:
    case 45:
        return 45;
    default:
        return a + 1;
    }
}

bool IsBackEnabled(int n)
{
    return n != 0 && n != 15 && n != 23 && n != 35;
}

int GradeScaling(CPlotwiseDoc &doc)
{
    const int result = CheckAxisScaling(doc.m_dataSet, doc.m_graph);
    MarkPassed(doc, result);
    return result;
}

int GradeExponent(CPlotwiseDoc &doc)
{
    CExponentDlg dlg;
    dlg.m_strInstructions = QString::fromUtf16(kExponentInstructions);
    dlg.m_nExponentIndex = kExponentIndexOfZero;
    if (dlg.DoModal() != IDOK)
        return kGradeCancelled;
    doc.m_dataSet.m_nChosenExponent = dlg.m_nExponentIndex - kExponentIndexOfZero;
    const int result = CheckAxisScaling(doc.m_dataSet, doc.m_graph);
    MarkPassed(doc, result);
    return result;
}

int GradeLineFit(CPlotwiseDoc &doc)
{
    const int result = CheckFittedLine(doc.m_dataSet);
    MarkPassed(doc, result);
    return result;
}

int GradeErrorType(CPlotwiseDoc &doc, int a)
{
    CErrorTypeDlg dlg;
    dlg.m_strQuestion = QString::fromUtf16(a == 27 || a == 28 ? kForceQuestion : kAltitudeQuestion);
    dlg.m_nErrorType = kErrorTypeRandomOnly;
    if (dlg.DoModal() != IDOK)
        return kGradeCancelled;
    const int result
        = CheckFittedLineAndErrorType(doc.m_dataSet, dlg.m_nErrorType == kErrorTypeRandomOnly);
    MarkPassed(doc, result);
    return result;
}

int GradeLeastSquares(CPlotwiseDoc &doc)
{
    const int result = CheckLeastSquaresLine(doc.m_dataSet);
    MarkPassed(doc, result);
    return result;
}

void CControlView::OnBack()
{
    if (!m_pDoc)
        return;
    const int a = m_pDoc->m_nScreen;
    if (a >= 1 && a <= kLastScreen && IsBackEnabled(a))
        m_pDoc->EnterScreen(a - 1);
    ShowScreen(m_pDoc->m_nScreen);
    OfferRepeat();
}

void CControlView::OnForward()
{
    if (!m_pDoc)
        return;
    CPlotwiseDoc &doc = *m_pDoc;
    const int a = doc.m_nScreen;
    if (a == kLastScreen)
        return;

    int r = 0;
    switch (ForwardStepOf(a)) {
    case Step::Advance:
        Advance(doc, a);
        break;
    case Step::Scaling:
        r = GradeScaling(doc);
        g_nScalingResult = r;
        if (r == 0)
            Advance(doc, a);
        break;
    case Step::ScalingNext:
        r = g_nScalingResult;
        if (r == 0)
            Advance(doc, a);
        else if (r >= kScalingYNotNumber && r <= kScalingXUneven)
            doc.EnterScreen(a - 1);
        break;
    case Step::Exponent:
        r = GradeExponent(doc);
        g_nExponentResult = r;
        if (r == 0)
            Advance(doc, a);
        break;
    case Step::ExponentNext:
        r = g_nExponentResult;
        if (r == 0)
            Advance(doc, a);
        else if (r >= kScalingYNotNumber && r <= kScalingXUneven)
            doc.EnterScreen(9);
        break;
    case Step::LineFit:
        ActOnFitResult(doc, a, GradeLineFit(doc));
        break;
    case Step::ErrorType:
        ActOnFitResult(doc, a, GradeErrorType(doc, a));
        break;
    case Step::LeastSquares:
        ActOnFitResult(doc, a, GradeLeastSquares(doc));
        break;
    case Step::None:
        break;
    }
    ShowScreen(doc.m_nScreen);
    OfferRepeat();
}

void CControlView::OfferRepeat()
{
    if (!m_pDoc)
        return;
    const int n = m_pDoc->m_nScreen;
    if (n < kFirstScreen || n > kLastScreen)
        return;
    ScreenRecord &record = m_pDoc->m_screens[n];
    if (!record.m_bCompleted)
        return;
    CMessageDlg dlg;
    dlg.m_strMessage = QString::fromUtf16(kRepeatOffer);
    if (dlg.DoModal() == IDOK) {
        // Stay: the exercise has fresh data from its entry just now.
        record.m_bCompleted = 0;
        return;
    }
    m_pDoc->EnterScreen(NextScreenIndex(n, true));
    ShowScreen(m_pDoc->m_nScreen);
}
