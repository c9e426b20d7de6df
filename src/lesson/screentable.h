// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <array>

// The facts about each of the tutorial's 55 screens, in one table: what kind
// of screen it is, its lesson, its banner, whether it has a graph to show and
// to print, and what Forward does on it. Everything that depends on the screen
// number (beyond the graph settings and data of the exercise catalogue) reads
// them from here.

// The number of screens, 0 to 54.
constexpr int kScreenCount = 55;
constexpr int kFirstScreen = 0;
constexpr int kLastScreen = kScreenCount - 1;

enum class ScreenKind {
    Start, // 0: the welcome screen
    LessonIntro, // 1, 15, 23, 35, 45
    Example, // explanations and ready graphs
    Exercise, // the student's work is checked on Forward
    FollowUp, // 5, 7, 10: act on the result of the exercise before
    Review, // 12 to 14, 21, 22, 32 to 34: never entered
    LessonEnd, // 11, 20, 31, 44, 53
    Final, // 54
};

// What Forward does on a screen.
enum class ForwardStep {
    Advance, // on to the next screen
    Check, // run the screen's check; on to the next screen when it passes
    ActOnScaling, // 5, 7: act on the last scaling result
    ActOnExponent, // 10: act on the last exponent result
    None, // 54 and the review screens
};

// The check an exercise screen runs.
enum class CheckKind {
    None,
    Scaling, // 4, 6: the axis scale values
    Exponent, // 9: the common exponent, then the scale values
    LineFit, // 18, 19
    ErrorType, // 27 to 30: the line and the kind of error
    LeastSquares, // 38, 39, 41, 42
    ResidualPattern, // 48: which pattern a residual plot shows
    SlopeUncertainty, // 50: the slope and its uncertainty, typed
    Straightening, // 52: what to plot to make a curve straight, and its constant
};

struct ScreenFacts
{
    ScreenKind kind = ScreenKind::Example;
    int lesson = 0; // 1 to 5; 0 on the welcome and final screens
    const char *banner = nullptr; // the banner's words as written in the source, or null
    bool graph = false; // shows a plot (not a banner or an empty pane)
    bool printable = false; // the print and export commands apply
    bool back = false; // Back is available
    ForwardStep forward = ForwardStep::None;
    CheckKind check = CheckKind::None;
    int next = 0; // the screen Forward leads to
    int nextSkippingFollowUp = 0; // the same, past an exercise's follow-up screen
    bool lastExercise = false; // the lesson's last exercise: its "Correct!" ends the lesson
    bool keepsLine = false; // its passed line is shown again on the next screen
    const char *question = nullptr; // the error type question (27 to 30), as written
};

// The number of lessons, 1 to kLessonCount.
constexpr int kLessonCount = 5;

// The facts of screen n; a number outside 0 to 54 gets the facts of no
// screen (no graph, nothing printable, Forward and Back do nothing).
const ScreenFacts &factsOfScreen(int n);

// Screen n's banner as the student reads it (translated), or a null string
// when it has none; the same for its error type question.
QString screenBanner(int n);
QString screenQuestion(int n);

// Whether n is a screen number, 0 to 54.
constexpr bool isScreen(int n)
{
    return n >= kFirstScreen && n <= kLastScreen;
}

// The first screen of a lesson, 1 to 5; -1 for any other number.
int firstScreenOfLesson(int lesson);

// The lesson (1 to 5) that screen n's banner stands for: its own lesson on a
// lesson's intro, 0 on every other screen.
int bannerLesson(int n);
