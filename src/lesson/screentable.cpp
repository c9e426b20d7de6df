// SPDX-License-Identifier: MIT
#include "lesson/screentable.h"

#include <QCoreApplication>

namespace {

constexpr ScreenFacts Start()
{
    ScreenFacts f;
    f.kind = ScreenKind::Start;
    f.banner = QT_TRANSLATE_NOOP("ScreenTable", "Welcome to Plotwise");
    f.forward = ForwardStep::Advance;
    return f;
}

constexpr ScreenFacts Intro(int nLesson, const char *banner)
{
    ScreenFacts f;
    f.kind = ScreenKind::LessonIntro;
    f.nLesson = nLesson;
    f.banner = banner;
    // Back leads from the first lesson's intro to the welcome screen; the
    // other intros start their lesson afresh.
    f.bBack = nLesson == 1;
    f.forward = ForwardStep::Advance;
    return f;
}

constexpr ScreenFacts Example(int nLesson)
{
    ScreenFacts f;
    f.kind = ScreenKind::Example;
    f.nLesson = nLesson;
    f.bGraph = f.bPrintable = f.bBack = true;
    f.forward = ForwardStep::Advance;
    return f;
}

constexpr ScreenFacts Exercise(int nLesson, CheckKind check)
{
    ScreenFacts f = Example(nLesson);
    f.kind = ScreenKind::Exercise;
    f.forward = ForwardStep::Check;
    f.check = check;
    return f;
}

constexpr ScreenFacts LastExercise(int nLesson, CheckKind check)
{
    ScreenFacts f = Exercise(nLesson, check);
    f.bLastExercise = true;
    return f;
}

constexpr ScreenFacts ErrorExercise(const char *question, bool bLast = false)
{
    ScreenFacts f = Exercise(3, CheckKind::ErrorType);
    f.question = question;
    f.bLastExercise = bLast;
    return f;
}

constexpr ScreenFacts FollowUp(ForwardStep step)
{
    ScreenFacts f = Example(1);
    f.kind = ScreenKind::FollowUp;
    f.forward = step;
    return f;
}

// Never entered: Forward does nothing there; the graph is drawn as on any
// example screen when a test puts one on display.
constexpr ScreenFacts Review(int nLesson)
{
    ScreenFacts f = Example(nLesson);
    f.kind = ScreenKind::Review;
    f.forward = ForwardStep::None;
    return f;
}

constexpr ScreenFacts End(int nLesson)
{
    ScreenFacts f;
    f.kind = ScreenKind::LessonEnd;
    f.nLesson = nLesson;
    // Its picture, the summary of the lesson's exercises, prints and exports.
    f.bPrintable = true;
    f.bBack = true;
    f.forward = ForwardStep::Advance;
    return f;
}

constexpr ScreenFacts Final()
{
    ScreenFacts f;
    f.kind = ScreenKind::Final;
    f.banner = QT_TRANSLATE_NOOP("ScreenTable", "End");
    f.bBack = true;
    return f;
}

constexpr char kForceQuestion[] = QT_TRANSLATE_NOOP("ScreenTable",
    "Do the force and acceleration data in this exercise contain random error only or both "
    "random and systematic error?");
constexpr char kAltitudeQuestion[] = QT_TRANSLATE_NOOP("ScreenTable",
    "Do the altitude and temperature data in this exercise contain random error only or both "
    "random and systematic error?");

constexpr ScreenFacts KeepsLine(ScreenFacts f)
{
    f.bKeepsLine = true;
    return f;
}

// The screens in order, without their next screens (filled in below).
constexpr std::array<ScreenFacts, kScreenCount> kFacts = {
    Start(), // 0
    Intro(1, QT_TRANSLATE_NOOP("ScreenTable", "Lesson 1: Scaling")), // 1
    Example(1), // 2
    Example(1), // 3
    Exercise(1, CheckKind::Scaling), // 4
    FollowUp(ForwardStep::ActOnScaling), // 5
    Exercise(1, CheckKind::Scaling), // 6
    FollowUp(ForwardStep::ActOnScaling), // 7
    Example(1), // 8
    Exercise(1, CheckKind::Exponent), // 9
    FollowUp(ForwardStep::ActOnExponent), // 10
    End(1), // 11
    Review(1), // 12
    Review(1), // 13
    Review(1), // 14
    Intro(2, QT_TRANSLATE_NOOP("ScreenTable", "Lesson 2: Best Fit Line")), // 15
    Example(2), // 16
    Example(2), // 17
    Exercise(2, CheckKind::LineFit), // 18
    LastExercise(2, CheckKind::LineFit), // 19
    End(2), // 20
    Review(2), // 21
    Review(2), // 22
    Intro(3, QT_TRANSLATE_NOOP("ScreenTable", "Lesson 3: Errors")), // 23
    Example(3), // 24
    Example(3), // 25
    Example(3), // 26
    ErrorExercise(kForceQuestion), // 27
    ErrorExercise(kForceQuestion), // 28
    ErrorExercise(kAltitudeQuestion), // 29
    ErrorExercise(kAltitudeQuestion, true), // 30
    End(3), // 31
    Review(3), // 32
    Review(3), // 33
    Review(3), // 34
    Intro(4, QT_TRANSLATE_NOOP("ScreenTable", "Lesson 4: Least Squares Fit")), // 35
    Example(4), // 36
    Example(4), // 37
    Exercise(4, CheckKind::LeastSquares), // 38
    Exercise(4, CheckKind::LeastSquares), // 39
    Example(4), // 40
    KeepsLine(Exercise(4, CheckKind::LeastSquares)), // 41
    LastExercise(4, CheckKind::LeastSquares), // 42
    Example(4), // 43
    End(4), // 44
    Intro(5, QT_TRANSLATE_NOOP("ScreenTable", "Lesson 5: How Good Is the Line?")), // 45
    Example(5), // 46
    Example(5), // 47
    Exercise(5, CheckKind::ResidualPattern), // 48
    Example(5), // 49
    Exercise(5, CheckKind::SlopeUncertainty), // 50
    Example(5), // 51
    LastExercise(5, CheckKind::Straightening), // 52
    End(5), // 53
    Final(), // 54
};

// The screen after screen n: the end of a lesson leads to the next lesson's
// intro (past the review screens), the final screen stays, and an exercise
// with a follow-up screen may skip it.
constexpr std::array<ScreenFacts, kScreenCount> WithNextScreens(
    std::array<ScreenFacts, kScreenCount> facts)
{
    for (int n = 0; n < kScreenCount; ++n) {
        ScreenFacts &f = facts[std::size_t(n)];
        int next = n + 1;
        if (f.kind == ScreenKind::LessonEnd) {
            next = n;
            while (next < kLastScreen && facts[std::size_t(next)].kind != ScreenKind::LessonIntro
                && facts[std::size_t(next)].kind != ScreenKind::Final)
                ++next;
        } else if (n == kLastScreen) {
            next = n;
        }
        f.nNext = next;
        const bool bFollowUp
            = n + 1 < kScreenCount && facts[std::size_t(n + 1)].kind == ScreenKind::FollowUp;
        f.nNextSkippingFollowUp = bFollowUp ? n + 2 : next;
    }
    return facts;
}

constexpr std::array<ScreenFacts, kScreenCount> kScreens = WithNextScreens(kFacts);

// What a number outside the tutorial gets.
constexpr ScreenFacts kNoScreen = [] {
    ScreenFacts f;
    f.kind = ScreenKind::Review;
    f.forward = ForwardStep::None;
    f.nNext = -1;
    f.nNextSkippingFollowUp = -1;
    return f;
}();

// The follow-ups sit right after their exercise, the lesson ends lead to the
// next lesson, and the final screen leads nowhere.
static_assert(kScreens[4].nNextSkippingFollowUp == 6 && kScreens[9].nNextSkippingFollowUp == 11);
static_assert(kScreens[11].nNext == 15 && kScreens[20].nNext == 23 && kScreens[31].nNext == 35);
static_assert(kScreens[44].nNext == 45 && kScreens[53].nNext == 54 && kScreens[54].nNext == 54);
static_assert(kScreens[kLastScreen].kind == ScreenKind::Final);

} // namespace

const ScreenFacts &Screen(int n)
{
    return IsScreen(n) ? kScreens[std::size_t(n)] : kNoScreen;
}

QString ScreenBanner(int n)
{
    const char *banner = IsScreen(n) ? Screen(n).banner : nullptr;
    return banner ? QCoreApplication::translate("ScreenTable", banner) : QString();
}

QString ScreenQuestion(int n)
{
    const char *question = IsScreen(n) ? Screen(n).question : nullptr;
    return question ? QCoreApplication::translate("ScreenTable", question) : QString();
}

int FirstScreenOfLesson(int nLesson)
{
    for (int n = kFirstScreen; n <= kLastScreen; ++n)
        if (kScreens[std::size_t(n)].kind == ScreenKind::LessonIntro
            && kScreens[std::size_t(n)].nLesson == nLesson)
            return n;
    return -1;
}

int BannerLesson(int n)
{
    const ScreenFacts &facts = Screen(n);
    return facts.kind == ScreenKind::LessonIntro ? facts.nLesson : 0;
}
