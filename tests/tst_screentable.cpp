// SPDX-License-Identifier: MIT
// The table of screen facts, held against what the tutorial must be: the way
// Forward walks through the lessons, the lesson commands, what the graph pane
// shows, which screens are graded and how, the follow-up screens, Back, and
// numbers that are no screen. Where another part of the program knows a fact
// of its own (the screen files' names, the exercise set-up of each screen),
// the table must agree with it.
#include "exercise/datageneration.h"
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "lesson/screencatalogue.h"
#include "lesson/screentable.h"

#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <climits>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(CheckKind)

namespace {

QString fileOf(int n)
{
    return QString::fromUtf16(kScreenFiles[n]);
}

// The kind of a screen as its file's name tells it: "welcome", "lessonN",
// "endN", "final", and within a lesson "...exam..." for examples, "...exer..."
// for exercises (with a trailing "a" for the screen that follows one up) and
// "...rev..." for the reviews.
ScreenKind kindByFileName(const QString &file)
{
    static const QRegularExpression kIntro(QStringLiteral("^lesson\\d\\.txt$"));
    static const QRegularExpression kLessonEnd(QStringLiteral("^end\\d\\.txt$"));
    static const QRegularExpression kFollowUp(QStringLiteral("exer\\d+a\\.txt$"));
    if (file == u"welcome.txt")
        return ScreenKind::Start;
    if (file == u"final.txt")
        return ScreenKind::Final;
    if (kIntro.match(file).hasMatch())
        return ScreenKind::LessonIntro;
    if (kLessonEnd.match(file).hasMatch())
        return ScreenKind::LessonEnd;
    if (file.contains(u"rev"))
        return ScreenKind::Review;
    if (kFollowUp.match(file).hasMatch())
        return ScreenKind::FollowUp;
    if (file.contains(u"exer"))
        return ScreenKind::Exercise;
    return ScreenKind::Example;
}

// The lesson a screen file belongs to, by the subject at the start of its
// name; 0 for the welcome and final screens.
int lessonByFileName(const QString &file)
{
    static const QRegularExpression kNumbered(QStringLiteral("^(?:lesson|end)(\\d)\\.txt$"));
    const QRegularExpressionMatch numbered = kNumbered.match(file);
    if (numbered.hasMatch())
        return numbered.captured(1).toInt();
    struct Subject
    {
        const char16_t *prefix;
        int lesson;
    };
    static constexpr Subject kSubjects[] = {
        { u"sca", 1 }, // scaling
        { u"exp", 1 }, // exponents
        { u"bfl", 2 }, // best fit line
        { u"err", 3 }, // errors
        { u"lsf", 4 }, // least squares fit
        { u"sf", 4 }, // the second least squares set
        { u"res", 5 }, // residuals
        { u"unc", 5 }, // the slope's uncertainty
        { u"str", 5 }, // straightening curves
    };
    for (const Subject &subject : kSubjects)
        if (file.startsWith(QString::fromUtf16(subject.prefix)))
            return subject.lesson;
    return 0;
}

// The screens Forward passes through from the welcome screen, in order, up to
// the screen it stays on. Stops (and the caller fails) on a number that is no
// screen or a screen seen before.
QList<int> forwardWalk()
{
    QList<int> walk { kFirstScreen };
    for (;;) {
        const int next = factsOfScreen(walk.last()).next;
        if (next == walk.last() || !isScreen(next) || walk.contains(next))
            break;
        walk.append(next);
    }
    return walk;
}

bool isLineCheck(CheckKind check)
{
    return check == CheckKind::LineFit || check == CheckKind::ErrorType
        || check == CheckKind::LeastSquares;
}

// The checks of typed or chosen answers, which say "Correct!" themselves.
bool isAnswerCheck(CheckKind check)
{
    return check == CheckKind::ResidualPattern || check == CheckKind::SlopeUncertainty
        || check == CheckKind::Straightening;
}

// The data set as the exercise set-up leaves it for screen n.
struct SetUp
{
    GraphAxes axes;
    DataSet data;
};

void setUpScreen(SetUp &setUp, int n)
{
    setUp.axes.resetForScreen();
    setUp.data.m_screen = n;
    setUpExercise(setUp.axes, setUp.data);
}

} // namespace

class TestScreenTable : public QObject
{
    Q_OBJECT

private slots:
    // Every screen's kind and lesson agree with its file's name.
    void kindsAndLessonsAgreeWithScreenFiles()
    {
        for (int n = kFirstScreen; n <= kLastScreen; ++n) {
            const QString file = fileOf(n);
            QVERIFY2(factsOfScreen(n).kind == kindByFileName(file), qPrintable(file));
            QVERIFY2(factsOfScreen(n).lesson == lessonByFileName(file), qPrintable(file));
        }
        QCOMPARE(factsOfScreen(kFirstScreen).kind, ScreenKind::Start);
        QCOMPARE(factsOfScreen(kLastScreen).kind, ScreenKind::Final);
    }

    // Forward from the welcome screen passes through every screen but the
    // reviews exactly once, lesson after lesson, and stays on the final one.
    void forwardWalksEveryScreenOnceInLessonOrder()
    {
        const QList<int> walk = forwardWalk();
        QCOMPARE(walk.first(), kFirstScreen);
        QCOMPARE(walk.last(), kLastScreen);
        QCOMPARE(factsOfScreen(kLastScreen).next, kLastScreen);

        QSet<int> expected;
        for (int n = kFirstScreen; n <= kLastScreen; ++n)
            if (kindByFileName(fileOf(n)) != ScreenKind::Review)
                expected.insert(n);
        QCOMPARE(QSet<int>(walk.begin(), walk.end()), expected);
        QCOMPARE(walk.size(), expected.size());

        int lesson = 0;
        for (qsizetype i = 1; i < walk.size(); ++i) {
            const int n = walk[i];
            QVERIFY2(n > walk[i - 1], qPrintable(QString::number(n)));
            const ScreenFacts &facts = factsOfScreen(n);
            if (facts.kind == ScreenKind::LessonIntro) {
                // A lesson starts at its intro, right after the last one ended.
                QCOMPARE(facts.lesson, lesson + 1);
                QVERIFY(lesson == 0 || factsOfScreen(walk[i - 1]).kind == ScreenKind::LessonEnd);
                lesson = facts.lesson;
            } else if (facts.kind == ScreenKind::Final) {
                QCOMPARE(lesson, kLessonCount);
                QCOMPARE(factsOfScreen(walk[i - 1]).kind, ScreenKind::LessonEnd);
            } else {
                QCOMPARE(facts.lesson, lesson);
            }
        }
    }

    // The reviews are never entered: Forward neither leads to them nor does
    // anything on them.
    void reviewsAreNeverEntered()
    {
        for (int n = kFirstScreen; n <= kLastScreen; ++n) {
            const ScreenFacts &facts = factsOfScreen(n);
            if (facts.kind == ScreenKind::Review) {
                QCOMPARE(facts.forward, ForwardStep::None);
                QCOMPARE(facts.check, CheckKind::None);
            } else {
                QVERIFY(factsOfScreen(facts.next).kind != ScreenKind::Review);
                QVERIFY(factsOfScreen(facts.nextSkippingFollowUp).kind != ScreenKind::Review);
            }
        }
    }

    void lessons_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QString>("banner");
        QTest::newRow("lesson 1") << 1 << u"Lesson 1: Scaling"_s;
        QTest::newRow("lesson 2") << 2 << u"Lesson 2: Best Fit Line"_s;
        QTest::newRow("lesson 3") << 3 << u"Lesson 3: Errors"_s;
        QTest::newRow("lesson 4") << 4 << u"Lesson 4: Least Squares Fit"_s;
        QTest::newRow("lesson 5") << 5 << u"Lesson 5: How Good Is the Line?"_s;
    }

    // Each lesson leads to its intro, the first screen of the lesson on the
    // way Forward goes, whose banner names the lesson and whose click starts
    // the same lesson.
    void lessons()
    {
        QFETCH(int, lesson);
        QFETCH(QString, banner);
        const int first = firstScreenOfLesson(lesson);
        QVERIFY(isScreen(first));
        QCOMPARE(fileOf(first), QStringLiteral("lesson%1.txt").arg(lesson));
        const ScreenFacts &facts = factsOfScreen(first);
        QCOMPARE(facts.kind, ScreenKind::LessonIntro);
        QCOMPARE(facts.lesson, lesson);
        QCOMPARE(bannerLesson(first), lesson);
        QCOMPARE(QString::fromUtf8(facts.banner), banner);
        const QList<int> walk = forwardWalk();
        const auto reached = std::find_if(walk.begin(), walk.end(),
            [lesson](int n) { return factsOfScreen(n).lesson == lesson; });
        QVERIFY(reached != walk.end());
        QCOMPARE(*reached, first);
    }

    void noLesson_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("0") << 0;
        QTest::newRow("6") << 6;
        QTest::newRow("-1") << -1;
        QTest::newRow("smallest int") << INT_MIN;
        QTest::newRow("largest int") << INT_MAX;
    }

    // A number that is no lesson's leads nowhere, and no banner stands for
    // it.
    void noLesson()
    {
        QFETCH(int, number);
        QCOMPARE(firstScreenOfLesson(number), -1);
        for (int n = kFirstScreen; n <= kLastScreen; ++n)
            if (number != 0)
                QVERIFY2(bannerLesson(n) != number, qPrintable(QString::number(n)));
    }

    // The pane shows a banner on the welcome, intro and final screens, the
    // lesson's summary at the end of a lesson, and a graph everywhere else;
    // the graph and the summary are what the print and export commands put
    // on paper.
    void bannersAndGraphs()
    {
        for (int n = kFirstScreen; n <= kLastScreen; ++n) {
            const ScreenFacts &facts = factsOfScreen(n);
            const QByteArray where = QByteArray::number(n);
            QVERIFY2(!(facts.banner && facts.graph), where);
            // The graph prints, and so does the summary at the end of a lesson.
            QVERIFY2(
                facts.printable == (facts.graph || facts.kind == ScreenKind::LessonEnd), where);
            const bool bannerScreen = facts.kind == ScreenKind::Start
                || facts.kind == ScreenKind::LessonIntro || facts.kind == ScreenKind::Final;
            QVERIFY2((facts.banner != nullptr) == bannerScreen, where);
            QVERIFY2(facts.graph == (!bannerScreen && facts.kind != ScreenKind::LessonEnd), where);
            // Only a lesson's banner stands for a lesson.
            QVERIFY2((bannerLesson(n) != 0) == (facts.kind == ScreenKind::LessonIntro), where);
        }
        QCOMPARE(screenBanner(kFirstScreen), u"Welcome to Plotwise"_s);
        QCOMPARE(screenBanner(kLastScreen), u"End"_s);
    }

    void exercises_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<CheckKind>("check");
        QTest::newRow("4, scaling") << 4 << CheckKind::Scaling;
        QTest::newRow("6, scaling") << 6 << CheckKind::Scaling;
        QTest::newRow("9, exponent") << 9 << CheckKind::Exponent;
        QTest::newRow("18, line fit") << 18 << CheckKind::LineFit;
        QTest::newRow("19, line fit") << 19 << CheckKind::LineFit;
        QTest::newRow("27, error type") << 27 << CheckKind::ErrorType;
        QTest::newRow("28, error type") << 28 << CheckKind::ErrorType;
        QTest::newRow("29, error type") << 29 << CheckKind::ErrorType;
        QTest::newRow("30, error type") << 30 << CheckKind::ErrorType;
        QTest::newRow("38, least squares") << 38 << CheckKind::LeastSquares;
        QTest::newRow("39, least squares") << 39 << CheckKind::LeastSquares;
        QTest::newRow("41, least squares") << 41 << CheckKind::LeastSquares;
        QTest::newRow("42, least squares") << 42 << CheckKind::LeastSquares;
    }

    // The exercises are graded on Forward, each by the check of its lesson,
    // and their set-up gives the student what that check grades: a line to
    // drag for the line checks, a common power of ten only on the exponent
    // exercise.
    void exercises()
    {
        QFETCH(int, screen);
        QFETCH(CheckKind, check);
        const ScreenFacts &facts = factsOfScreen(screen);
        QCOMPARE(facts.kind, ScreenKind::Exercise);
        QCOMPARE(facts.forward, ForwardStep::Check);
        QCOMPARE(facts.check, check);
        QCOMPARE(facts.question != nullptr, check == CheckKind::ErrorType);

        SetUp setUp;
        setUpScreen(setUp, screen);
        QCOMPARE(setUp.data.m_fitLine, isLineCheck(check));
        QCOMPARE(setUp.data.m_showStudentLine, isLineCheck(check));
        QCOMPARE(setUp.data.m_exponent != 0, check == CheckKind::Exponent);
        // The least-squares exercises show the differentials they are about.
        QCOMPARE(setUp.data.m_showDifferentials, check == CheckKind::LeastSquares);
    }

    // No other screen is graded, and each check belongs to one lesson.
    void onlyExercisesAreGraded()
    {
        QList<int> graded;
        for (int n = kFirstScreen; n <= kLastScreen; ++n) {
            const ScreenFacts &facts = factsOfScreen(n);
            const bool bGraded = facts.forward == ForwardStep::Check;
            QCOMPARE(facts.kind == ScreenKind::Exercise, bGraded);
            QCOMPARE(facts.check != CheckKind::None, bGraded);
            if (!bGraded) {
                QVERIFY(facts.question == nullptr);
                continue;
            }
            graded.append(n);
            switch (facts.check) {
            case CheckKind::Scaling:
            case CheckKind::Exponent:
                QCOMPARE(facts.lesson, 1);
                break;
            case CheckKind::LineFit:
                QCOMPARE(facts.lesson, 2);
                break;
            case CheckKind::ErrorType:
                QCOMPARE(facts.lesson, 3);
                break;
            case CheckKind::LeastSquares:
                QCOMPARE(facts.lesson, 4);
                break;
            case CheckKind::ResidualPattern:
            case CheckKind::SlopeUncertainty:
            case CheckKind::Straightening:
                QCOMPARE(facts.lesson, 5);
                break;
            case CheckKind::None:
                QFAIL("a graded screen without a check");
            }
        }
        QCOMPARE(
            graded, (QList<int> { 4, 6, 9, 18, 19, 27, 28, 29, 30, 38, 39, 41, 42, 48, 50, 52 }));
    }

    // The error type question asks about the data the exercise shows: the
    // first two about force and acceleration, the last two about altitude and
    // temperature, each whether they hold random error only or systematic
    // error as well.
    void errorTypeQuestions()
    {
        const QString kChoice = u"random error only or both random and systematic error?"_s;
        for (int n : { 27, 28, 29, 30 }) {
            const QString question = screenQuestion(n);
            QVERIFY2(question.endsWith(kChoice), qPrintable(question));
            const QString data
                = n <= 28 ? u"force and acceleration data"_s : u"altitude and temperature data"_s;
            QVERIFY2(question.contains(data), qPrintable(question));
        }
    }

    // A follow-up screen sits right after its exercise and acts on that
    // exercise's result; passing the exercise straight on skips it. Every
    // other screen's Forward goes the same way either way.
    void followUps()
    {
        QList<int> followUps;
        for (int n = kFirstScreen; n <= kLastScreen; ++n) {
            const ScreenFacts &facts = factsOfScreen(n);
            const ScreenFacts &after = factsOfScreen(n + 1);
            if (after.kind == ScreenKind::FollowUp && n + 1 <= kLastScreen) {
                QCOMPARE(facts.kind, ScreenKind::Exercise);
                QCOMPARE(facts.next, n + 1);
                QCOMPARE(facts.nextSkippingFollowUp, n + 2);
                QCOMPARE(after.forward,
                    facts.check == CheckKind::Exponent ? ForwardStep::ActOnExponent
                                                       : ForwardStep::ActOnScaling);
                QVERIFY(facts.check == CheckKind::Scaling || facts.check == CheckKind::Exponent);
                // The follow-up's file is the exercise's with an "a".
                QCOMPARE(fileOf(n + 1), fileOf(n).replace(u".txt"_s, u"a.txt"_s));
                followUps.append(n + 1);
            } else {
                QCOMPARE(facts.nextSkippingFollowUp, facts.next);
            }
            if (facts.kind == ScreenKind::FollowUp) {
                QCOMPARE(factsOfScreen(n - 1).kind, ScreenKind::Exercise);
                QCOMPARE(facts.next, n + 1);
                QVERIFY(facts.forward == ForwardStep::ActOnScaling
                    || facts.forward == ForwardStep::ActOnExponent);
            }
        }
        QCOMPARE(followUps, (QList<int> { 5, 7, 10 }));
    }

    // The last line-fitting exercise of a lesson is the one whose success
    // ends the lesson; the line of a passed exercise is kept only where the
    // screen after it shows a line for comparison.
    void lastExercisesAndKeptLines()
    {
        for (int n = kFirstScreen; n <= kLastScreen; ++n) {
            const ScreenFacts &facts = factsOfScreen(n);
            bool laterInLesson = false;
            for (int later = n + 1; later <= kLastScreen; ++later)
                if (factsOfScreen(later).kind == ScreenKind::Exercise
                    && factsOfScreen(later).lesson == facts.lesson)
                    laterInLesson = true;
            const bool bLast = facts.kind == ScreenKind::Exercise
                && (isLineCheck(facts.check) || isAnswerCheck(facts.check)) && !laterInLesson;
            QVERIFY2(facts.lastExercise == bLast, qPrintable(QString::number(n)));
            if (facts.keepsLine) {
                QCOMPARE(facts.kind, ScreenKind::Exercise);
                QVERIFY(isLineCheck(facts.check));
                SetUp setUp;
                setUpScreen(setUp, facts.next);
                QVERIFY(setUp.data.m_showSavedLine);
                QVERIFY(setUp.data.m_fitLine);
            }
        }
        QVERIFY(factsOfScreen(41).keepsLine);
    }

    // Back goes one screen back everywhere but on the welcome screen and the
    // intros of lessons 2 to 5, which start their lesson afresh.
    void back()
    {
        const QList<int> kWithoutBack = { 0, 15, 23, 35, 45 };
        for (int n = kFirstScreen; n <= kLastScreen; ++n)
            QVERIFY2(
                factsOfScreen(n).back == !kWithoutBack.contains(n), qPrintable(QString::number(n)));
        QVERIFY(factsOfScreen(firstScreenOfLesson(1)).back);
        for (int lesson = 2; lesson <= kLessonCount; ++lesson)
            QVERIFY(!factsOfScreen(firstScreenOfLesson(lesson)).back);
    }

    void noScreen_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("-1") << -1;
        QTest::newRow("55") << kScreenCount;
        QTest::newRow("-1000") << -1000;
        QTest::newRow("1000") << 1000;
        QTest::newRow("smallest int") << INT_MIN;
        QTest::newRow("largest int") << INT_MAX;
    }

    // A number outside 0 to 54 is no screen: nothing to show or print, and
    // neither Back nor Forward does anything there.
    void noScreen()
    {
        QFETCH(int, number);
        QVERIFY(!isScreen(number));
        const ScreenFacts &facts = factsOfScreen(number);
        QVERIFY(!facts.graph);
        QVERIFY(!facts.printable);
        QVERIFY(facts.banner == nullptr);
        QCOMPARE(bannerLesson(number), 0);
        QCOMPARE(facts.lesson, 0);
        QVERIFY(!facts.back);
        QCOMPARE(facts.forward, ForwardStep::None);
        QCOMPARE(facts.check, CheckKind::None);
        QVERIFY(!isScreen(facts.next));
        QVERIFY(!isScreen(facts.nextSkippingFollowUp));
        QVERIFY(!facts.lastExercise);
        QVERIFY(!facts.keepsLine);
        QVERIFY(facts.question == nullptr);
    }
};

QTEST_GUILESS_MAIN(TestScreenTable)
#include "tst_screentable.moc"
