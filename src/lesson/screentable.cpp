// SPDX-License-Identifier: MIT
#include "lesson/screentable.h"

#include <QCoreApplication>

namespace {

constexpr ScreenFacts start()
{
    ScreenFacts f;
    f.kind = ScreenKind::Start;
    f.banner = QT_TRANSLATE_NOOP("ScreenTable", "Welcome to Plotwise");
    f.forward = ForwardStep::Advance;
    return f;
}

constexpr ScreenFacts intro(int lesson, const char *banner)
{
    ScreenFacts f;
    f.kind = ScreenKind::LessonIntro;
    f.lesson = lesson;
    f.banner = banner;
    // Back leads from the first lesson's intro to the welcome screen; the
    // other intros start their lesson afresh.
    f.back = lesson == 1;
    f.forward = ForwardStep::Advance;
    return f;
}

constexpr ScreenFacts example(int lesson)
{
    ScreenFacts f;
    f.kind = ScreenKind::Example;
    f.lesson = lesson;
    f.graph = f.printable = f.back = true;
    f.forward = ForwardStep::Advance;
    return f;
}

constexpr ScreenFacts exercise(int lesson, CheckKind check)
{
    ScreenFacts f = example(lesson);
    f.kind = ScreenKind::Exercise;
    f.forward = ForwardStep::Check;
    f.check = check;
    return f;
}

constexpr ScreenFacts lastExercise(int lesson, CheckKind check)
{
    ScreenFacts f = exercise(lesson, check);
    f.lastExercise = true;
    return f;
}

constexpr ScreenFacts errorExercise(const char *question, bool last = false)
{
    ScreenFacts f = exercise(3, CheckKind::ErrorType);
    f.question = question;
    f.lastExercise = last;
    return f;
}

constexpr ScreenFacts followUp(ForwardStep step)
{
    ScreenFacts f = example(1);
    f.kind = ScreenKind::FollowUp;
    f.forward = step;
    return f;
}

// Never entered: Forward does nothing there; the graph is drawn as on any
// example screen when a test puts one on display.
constexpr ScreenFacts review(int lesson)
{
    ScreenFacts f = example(lesson);
    f.kind = ScreenKind::Review;
    f.forward = ForwardStep::None;
    return f;
}

constexpr ScreenFacts end(int lesson)
{
    ScreenFacts f;
    f.kind = ScreenKind::LessonEnd;
    f.lesson = lesson;
    // Its picture, the summary of the lesson's exercises, prints and exports.
    f.printable = true;
    f.back = true;
    f.forward = ForwardStep::Advance;
    return f;
}

constexpr ScreenFacts final()
{
    ScreenFacts f;
    f.kind = ScreenKind::Final;
    f.banner = QT_TRANSLATE_NOOP("ScreenTable", "End");
    f.back = true;
    return f;
}

constexpr char kForceQuestion[] = QT_TRANSLATE_NOOP("ScreenTable",
    "Do the force and acceleration data in this exercise contain random error only or both "
    "random and systematic error?");
constexpr char kAltitudeQuestion[] = QT_TRANSLATE_NOOP("ScreenTable",
    "Do the altitude and temperature data in this exercise contain random error only or both "
    "random and systematic error?");

constexpr ScreenFacts keepsLine(ScreenFacts f)
{
    f.keepsLine = true;
    return f;
}

// The screens in order, without their next screens (filled in below).
constexpr std::array<ScreenFacts, kScreenCount> kFacts = {
    start(), // 0
    intro(1, QT_TRANSLATE_NOOP("ScreenTable", "Lesson 1: Scaling")), // 1
    example(1), // 2
    example(1), // 3
    exercise(1, CheckKind::Scaling), // 4
    followUp(ForwardStep::ActOnScaling), // 5
    exercise(1, CheckKind::Scaling), // 6
    followUp(ForwardStep::ActOnScaling), // 7
    example(1), // 8
    exercise(1, CheckKind::Exponent), // 9
    followUp(ForwardStep::ActOnExponent), // 10
    end(1), // 11
    review(1), // 12
    review(1), // 13
    review(1), // 14
    intro(2, QT_TRANSLATE_NOOP("ScreenTable", "Lesson 2: Best Fit Line")), // 15
    example(2), // 16
    example(2), // 17
    exercise(2, CheckKind::LineFit), // 18
    lastExercise(2, CheckKind::LineFit), // 19
    end(2), // 20
    review(2), // 21
    review(2), // 22
    intro(3, QT_TRANSLATE_NOOP("ScreenTable", "Lesson 3: Errors")), // 23
    example(3), // 24
    example(3), // 25
    example(3), // 26
    errorExercise(kForceQuestion), // 27
    errorExercise(kForceQuestion), // 28
    errorExercise(kAltitudeQuestion), // 29
    errorExercise(kAltitudeQuestion, true), // 30
    end(3), // 31
    review(3), // 32
    review(3), // 33
    review(3), // 34
    intro(4, QT_TRANSLATE_NOOP("ScreenTable", "Lesson 4: Least Squares Fit")), // 35
    example(4), // 36
    example(4), // 37
    exercise(4, CheckKind::LeastSquares), // 38
    exercise(4, CheckKind::LeastSquares), // 39
    example(4), // 40
    keepsLine(exercise(4, CheckKind::LeastSquares)), // 41
    lastExercise(4, CheckKind::LeastSquares), // 42
    example(4), // 43
    end(4), // 44
    intro(5, QT_TRANSLATE_NOOP("ScreenTable", "Lesson 5: How Good Is the Line?")), // 45
    example(5), // 46
    example(5), // 47
    exercise(5, CheckKind::ResidualPattern), // 48
    example(5), // 49
    exercise(5, CheckKind::SlopeUncertainty), // 50
    example(5), // 51
    lastExercise(5, CheckKind::Straightening), // 52
    end(5), // 53
    final(), // 54
};

// The screen after screen n: the end of a lesson leads to the next lesson's
// intro (past the review screens), the final screen stays, and an exercise
// with a follow-up screen may skip it.
constexpr std::array<ScreenFacts, kScreenCount> withNextScreens(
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
        f.next = next;
        const bool followUp
            = n + 1 < kScreenCount && facts[std::size_t(n + 1)].kind == ScreenKind::FollowUp;
        f.nextSkippingFollowUp = followUp ? n + 2 : next;
    }
    return facts;
}

constexpr std::array<ScreenFacts, kScreenCount> kScreens = withNextScreens(kFacts);

// What a number outside the tutorial gets.
constexpr ScreenFacts kNoScreen = [] {
    ScreenFacts f;
    f.kind = ScreenKind::Review;
    f.forward = ForwardStep::None;
    f.next = -1;
    f.nextSkippingFollowUp = -1;
    return f;
}();

// The follow-ups sit right after their exercise, the lesson ends lead to the
// next lesson, and the final screen leads nowhere.
static_assert(kScreens[4].nextSkippingFollowUp == 6 && kScreens[9].nextSkippingFollowUp == 11);
static_assert(kScreens[11].next == 15 && kScreens[20].next == 23 && kScreens[31].next == 35);
static_assert(kScreens[44].next == 45 && kScreens[53].next == 54 && kScreens[54].next == 54);
static_assert(kScreens[kLastScreen].kind == ScreenKind::Final);

} // namespace

const ScreenFacts &factsOfScreen(int n)
{
    return isScreen(n) ? kScreens[std::size_t(n)] : kNoScreen;
}

QString screenBanner(int n)
{
    const char *banner = isScreen(n) ? factsOfScreen(n).banner : nullptr;
    return banner ? QCoreApplication::translate("ScreenTable", banner) : QString();
}

QString screenQuestion(int n)
{
    const char *question = isScreen(n) ? factsOfScreen(n).question : nullptr;
    return question ? QCoreApplication::translate("ScreenTable", question) : QString();
}

int firstScreenOfLesson(int lesson)
{
    for (int n = kFirstScreen; n <= kLastScreen; ++n)
        if (kScreens[std::size_t(n)].kind == ScreenKind::LessonIntro
            && kScreens[std::size_t(n)].lesson == lesson)
            return n;
    return -1;
}

int bannerLesson(int n)
{
    const ScreenFacts &facts = factsOfScreen(n);
    return facts.kind == ScreenKind::LessonIntro ? facts.lesson : 0;
}
