// SPDX-License-Identifier: MIT
#include "session/lessonsession.h"

#include "lesson/progress.h"
#include "lesson/screentable.h"
#include "session/navigation.h"

#include <utility>

namespace {

// Marks a slot as running for as long as it lives.
class Busy
{
public:
    explicit Busy(bool &flag)
        : m_flag(flag)
    {
        m_flag = true;
    }
    // Clearing instead of restoring the old value is enough, because the slots return early when
    // the flag is already set, so no two Busy objects overlap.
    ~Busy() { m_flag = false; }
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;

private:
    bool &m_flag;
};

} // namespace

LessonSession::LessonSession(Student &student, QObject *parent)
    : QObject(parent)
    , m_student(student)
    , m_navigation(std::make_unique<Navigation>(m_doc, student))
    , m_checkedLesson(kNoLesson)
{
    connect(
        m_navigation.get(), &Navigation::correctLineRevealed, this, &LessonSession::graphChanged);
    connect(m_navigation.get(), &Navigation::checked, this, &LessonSession::checked);
}

LessonSession::~LessonSession()
{
    // Members are destroyed in reverse order of declaration, so the record goes before the
    // document, which must not keep a pointer to it.
    m_doc.setProgress(nullptr);
}

bool LessonSession::canGoBack() const
{
    return isScreen(screen()) && isBackEnabled(screen());
}

bool LessonSession::canGoForward() const
{
    return isScreen(screen()) && ::factsOfScreen(screen()).next != screen();
}

bool LessonSession::canPrintScreen() const
{
    return m_printerAvailable && isScreen(screen()) && ::factsOfScreen(screen()).printable;
}

bool LessonSession::canContinue() const
{
    return m_progress && m_progress->hasPlace();
}

bool LessonSession::showsContinueHint() const
{
    return m_showContinueHint && canContinue();
}

int LessonSession::lastScalingResult() const
{
    return m_navigation->scalingResult();
}

int LessonSession::lastExponentResult() const
{
    return m_navigation->exponentResult();
}

void LessonSession::showCurrent()
{
    const int n = screen();
    emit screenShown(n);
    if (m_progress) {
        m_progress->noteScreen(n);
        reportProgressProblem();
    }
}

void LessonSession::afterMove(bool offer)
{
    showCurrent();
    // Declining one offer may enter another passed exercise, which offers
    // in turn.
    while (offer && m_navigation->offerRepeat()) {
        // A true result means that an offer was declined and another screen entered, which may be
        // a banner. The loop ends once the student accepts a repeat or the screen has no earlier
        // pass.
        checkBannerLesson();
        showCurrent();
    }
    emit commandsChanged();
}

void LessonSession::checkBannerLesson()
{
    const int n = screen();
    // On a screen without a banner the mark stays as it was, so moving about within a lesson keeps
    // it.
    if (!isScreen(n) || !::factsOfScreen(n).banner)
        return;
    m_checkedLesson = bannerLesson(n);
}

void LessonSession::start()
{
    if (m_busy)
        return;
    const Busy busy(m_busy);
    // An answer from the printer test that came before this is dropped, so setPrinterAvailable has
    // to be called after start.
    m_printerAvailable = false;
    m_doc.enterScreen(0);
    checkBannerLesson();
    afterMove(false);
}

void LessonSession::back()
{
    if (m_busy)
        return;
    const Busy busy(m_busy);
    m_navigation->back();
    checkBannerLesson();
    afterMove(true);
}

void LessonSession::forward()
{
    if (m_busy || screen() == kLastScreen)
        return;
    const Busy busy(m_busy);
    // A failed check can leave the screen number unchanged, yet afterMove still emits screenShown,
    // so views must expect the same number twice in a row.
    m_navigation->forward();
    checkBannerLesson();
    afterMove(true);
}

void LessonSession::startLesson(int lesson)
{
    if (m_busy || firstScreenOfLesson(lesson) < 0)
        return;
    const Busy busy(m_busy);
    m_checkedLesson = lesson;
    m_navigation->startLesson(lesson);
    afterMove(false);
}

void LessonSession::continueWhereLeftOff()
{
    if (m_busy || !canContinue())
        return;
    const Busy busy(m_busy);
    const int n = m_progress->screen();
    // Set from the table first, because checkBannerLesson leaves the mark alone on a screen
    // without a banner; on a banner screen its answer then replaces this one.
    m_checkedLesson = ::factsOfScreen(n).lesson;
    m_navigation->continueAt(n);
    checkBannerLesson();
    afterMove(true);
}

void LessonSession::startOver()
{
    if (m_busy || !m_progress)
        return;
    const Busy busy(m_busy);
    m_progress->clear();
    // Later moves may give the record a place again, so canContinue alone could not keep the hint
    // away.
    m_showContinueHint = false;
    // The passes live in the document as well as in the record; left set here, they would make
    // Navigation offer repeats after starting over.
    for (ScreenRecord &record : m_doc.screens())
        record.m_completed = false;
    m_checkedLesson = kNoLesson;
    m_doc.enterScreen(0);
    afterMove(false);
}

void LessonSession::openProgress(const QString &path)
{
    if (m_busy)
        return;
    const Busy busy(m_busy);
    // The assignment below destroys any record opened before, so the document lets go of it first.
    m_doc.setProgress(nullptr);
    m_progress = std::make_unique<Progress>(path);
    m_progress->load();
    // Read before showCurrent can note the current screen, so that a place from this run is not
    // taken for one left by an earlier run.
    m_showContinueHint = m_progress->hasPlace();
    m_progress->applyMarks(m_doc);
    m_doc.setProgress(m_progress.get());
    // The welcome screen gains the hint to continue.
    if (screen() == 0)
        showCurrent();
    // Needed for the other screens, where showCurrent, which also reports, is not called.
    reportProgressProblem();
    emit commandsChanged();
}

void LessonSession::setPrinterAvailable(bool available)
{
    // Not held back by m_busy: an answer that arrives while the student is being asked something
    // is still kept.
    m_printerAvailable = available;
    emit commandsChanged();
}

void LessonSession::setStudentLine(const QLineF &line)
{
    m_doc.dataSet().setStudentLine(line);
    emit lineMoved();
}

void LessonSession::setAxisText(Axis axis, int i, const QString &text)
{
    m_doc.graph().setAxisText(axis, i, text);
}

void LessonSession::reportProgressProblem()
{
    if (!m_progress)
        return;
    const QString problem = m_progress->takeProblem();
    if (!problem.isEmpty())
        emit progressProblem(problem);
}
