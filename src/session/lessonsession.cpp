// SPDX-License-Identifier: MIT
#include "session/lessonsession.h"

#include "lesson/progress.h"
#include "lesson/screentable.h"
#include "session/navigation.h"

#include <utility>

namespace {

// Marks a slot as running for as long as it lives.
class CBusy
{
public:
    explicit CBusy(bool &flag)
        : m_flag(flag)
    {
        m_flag = true;
    }
    ~CBusy() { m_flag = false; }
    CBusy(const CBusy &) = delete;
    CBusy &operator=(const CBusy &) = delete;

private:
    bool &m_flag;
};

} // namespace

CLessonSession::CLessonSession(CStudent &student, QObject *parent)
    : QObject(parent)
    , m_student(student)
    , m_pNavigation(std::make_unique<CNavigation>(m_doc, student))
    , m_nCheckedLesson(kNoLesson)
{
    connect(m_pNavigation.get(), &CNavigation::correctLineRevealed, this,
        &CLessonSession::graphChanged);
    connect(m_pNavigation.get(), &CNavigation::checked, this, &CLessonSession::checked);
}

CLessonSession::~CLessonSession()
{
    m_doc.SetProgress(nullptr);
}

bool CLessonSession::CanGoBack() const
{
    return IsScreen(Screen()) && IsBackEnabled(Screen());
}

bool CLessonSession::CanGoForward() const
{
    return IsScreen(Screen()) && ::Screen(Screen()).nNext != Screen();
}

bool CLessonSession::CanPrintScreen() const
{
    return m_bPrinterAvailable && IsScreen(Screen()) && ::Screen(Screen()).bPrintable;
}

bool CLessonSession::CanContinue() const
{
    return m_pProgress && m_pProgress->HasPlace();
}

bool CLessonSession::ShowsContinueHint() const
{
    return m_bShowContinueHint && CanContinue();
}

int CLessonSession::LastScalingResult() const
{
    return m_pNavigation->ScalingResult();
}

int CLessonSession::LastExponentResult() const
{
    return m_pNavigation->ExponentResult();
}

void CLessonSession::ShowCurrent()
{
    const int n = Screen();
    emit screenShown(n);
    if (m_pProgress) {
        m_pProgress->NoteScreen(n);
        ReportProgressProblem();
    }
}

void CLessonSession::AfterMove(bool offer)
{
    ShowCurrent();
    // Declining one offer may enter another passed exercise, which offers
    // in turn.
    while (offer && m_pNavigation->OfferRepeat()) {
        CheckBannerLesson();
        ShowCurrent();
    }
    emit commandsChanged();
}

void CLessonSession::CheckBannerLesson()
{
    const int n = Screen();
    if (!IsScreen(n) || !::Screen(n).banner)
        return;
    m_nCheckedLesson = BannerLesson(n);
}

void CLessonSession::Start()
{
    if (m_bBusy)
        return;
    const CBusy busy(m_bBusy);
    m_bPrinterAvailable = false;
    m_doc.EnterScreen(0);
    CheckBannerLesson();
    AfterMove(false);
}

void CLessonSession::Back()
{
    if (m_bBusy)
        return;
    const CBusy busy(m_bBusy);
    m_pNavigation->Back();
    CheckBannerLesson();
    AfterMove(true);
}

void CLessonSession::Forward()
{
    if (m_bBusy || Screen() == kLastScreen)
        return;
    const CBusy busy(m_bBusy);
    m_pNavigation->Forward();
    CheckBannerLesson();
    AfterMove(true);
}

void CLessonSession::StartLesson(int nLesson)
{
    if (m_bBusy || FirstScreenOfLesson(nLesson) < 0)
        return;
    const CBusy busy(m_bBusy);
    m_nCheckedLesson = nLesson;
    m_pNavigation->StartLesson(nLesson);
    AfterMove(false);
}

void CLessonSession::ContinueWhereLeftOff()
{
    if (m_bBusy || !CanContinue())
        return;
    const CBusy busy(m_bBusy);
    const int n = m_pProgress->Screen();
    m_nCheckedLesson = ::Screen(n).nLesson;
    m_pNavigation->Continue(n);
    CheckBannerLesson();
    AfterMove(true);
}

void CLessonSession::StartOver()
{
    if (m_bBusy || !m_pProgress)
        return;
    const CBusy busy(m_bBusy);
    m_pProgress->Clear();
    m_bShowContinueHint = false;
    for (ScreenRecord &record : m_doc.Screens())
        record.m_bCompleted = false;
    m_nCheckedLesson = kNoLesson;
    m_doc.EnterScreen(0);
    AfterMove(false);
}

void CLessonSession::OpenProgress(const QString &path)
{
    if (m_bBusy)
        return;
    const CBusy busy(m_bBusy);
    m_doc.SetProgress(nullptr);
    m_pProgress = std::make_unique<CProgress>(path);
    m_pProgress->Load();
    m_bShowContinueHint = m_pProgress->HasPlace();
    m_pProgress->ApplyMarks(m_doc);
    m_doc.SetProgress(m_pProgress.get());
    // The welcome screen gains the hint to continue.
    if (Screen() == 0)
        ShowCurrent();
    ReportProgressProblem();
    emit commandsChanged();
}

void CLessonSession::SetPrinterAvailable(bool available)
{
    m_bPrinterAvailable = available;
    emit commandsChanged();
}

void CLessonSession::SetStudentLine(const QLineF &line)
{
    m_doc.DataSet().SetStudentLine(line);
    emit lineMoved();
}

void CLessonSession::SetAxisText(Axis axis, int i, const QString &text)
{
    m_doc.Graph().SetAxisText(axis, i, text);
}

void CLessonSession::ReportProgressProblem()
{
    if (!m_pProgress)
        return;
    const QString problem = m_pProgress->TakeProblem();
    if (!problem.isEmpty())
        emit progressProblem(problem);
}
