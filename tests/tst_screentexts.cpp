// SPDX-License-Identifier: MIT
// The screen texts against the program they describe: what a text says of the
// data, the lines and the axes of its screen is what the program sets up;
// the worked example of the scaling recipe passes the real scaling check; and
// every screen's text either fits the text pane of the default window or
// says, where the student can read it, to scroll down.
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "feedbackrecorder.h"
#include "grading/axisscalingcheck.h"
#include "grading/linefitcheck.h"
#include "lesson/plotwisedoc.h"
#include "lesson/screenloader.h"
#include "platform/random.h"
#include "recordingstudent.h"
#include "shellharness.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QWidget>

#include <cmath>

using namespace shelltest;
using namespace Qt::StringLiterals;

namespace {

// The screens navigation enters: all but the review screens.
bool IsVisited(int n)
{
    return !((n >= 12 && n <= 14) || n == 21 || n == 22 || (n >= 32 && n <= 34));
}

// The screen text as the loader makes it, with its line breaks and runs of
// blanks folded to single blanks, so that a phrase can be found whatever the
// line structure of the file.
QString FoldedText(int n)
{
    ScreenRecord rec;
    LoadScreen(rec, n);
    return rec.m_strText.simplified();
}

bool Near(double a, double b)
{
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b));
}

// What the program must hold for a statement of a screen text to be true.
enum class Fact {
    Points15,
    Points20,
    Points9,
    HubbleGoodLine,
    HubblePoorLine,
    HubbleSteps,
    ResistanceSteps,
    KineticsTimes,
    KineticsSteps,
    ExponentsTimes,
    NewtonAccelerations,
    BalloonLine,
    SeventhPointIsTheOutlier,
};

// The five box values that the recipe of screen 4 gives for data from lo to
// hi: the steps 1, 2, 2.5, 3 and 5 times a power of ten, smallest first; the
// lowest box the largest multiple of the step not above lo; the first step
// whose four steps reach hi and whose ends lie within half the span of the
// data. Empty when no step passes.
QList<double> RecipeValues(double lo, double hi)
{
    const double span = hi - lo;
    for (int power = -6; power <= 6; ++power) {
        for (double multiple : { 1.0, 2.0, 2.5, 3.0, 5.0 }) {
            const double step = multiple * std::pow(10.0, power);
            const double lowest = std::floor(lo / step) * step;
            const double top = lowest + 4 * step;
            if (top < hi || lo - lowest > 0.5 * span || top - hi > 0.5 * span)
                continue;
            return { lowest, lowest + step, lowest + 2 * step, lowest + 3 * step, top };
        }
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Fact)

class TestScreenTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textStatesWhatTheProgramSetsUp_data();
    void textStatesWhatTheProgramSetsUp();
    void recipeExamplesPassTheCheck_data();
    void recipeExamplesPassTheCheck();
    void textFitsPaneOrSaysScrollDown_data();
    void textFitsPaneOrSaysScrollDown();
    void criteriaStateThePositionRule();

private:
    QTemporaryDir m_settings;
};

void TestScreenTexts::initTestCase()
{
    QVERIFY(m_settings.isValid());
    IsolateSettings(m_settings.path());
}

void TestScreenTexts::textStatesWhatTheProgramSetsUp_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<Fact>("fact");

    QTest::newRow("16 good line")
        << 16
        << u"at distance 1 (100 Mpc) the line is at 0.5 (5000 km/s), at distance 9 (900 Mpc) it is at 4.5"_s
        << Fact::HubbleGoodLine;
    QTest::newRow("16 steps") << 16 << u"each numbered step of the distance axis"_s
                              << Fact::HubbleSteps;
    QTest::newRow("16 twenty galaxies") << 16 << u"twenty galaxies"_s << Fact::Points20;
    QTest::newRow("17 poor line") << 17
                                  << u"It rises from 0.55 at distance 1 to 3.6 at distance 9"_s
                                  << Fact::HubblePoorLine;
    QTest::newRow("17 steps") << 17 << u"each numbered step of the velocity axis"_s
                              << Fact::HubbleSteps;
    QTest::newRow("18 fifteen currents") << 18 << u"fifteen currents"_s << Fact::Points15;
    QTest::newRow("18 steps") << 18 << u"each numbered step of the current axis stands for 10 mA"_s
                              << Fact::ResistanceSteps;
    QTest::newRow("19 slope reading")
        << 19 << u"at the tick 2 of the current axis and 90 V at the tick 9"_s
        << Fact::ResistanceSteps;
    QTest::newRow("36 fifteen points")
        << 36 << u"divide by the number of points, fifteen"_s << Fact::Points15;
    for (int screen : { 36, 37, 38, 39, 40, 41, 42, 43 })
        QTest::addRow("%d steps", screen) << screen << u"10 mA"_s << Fact::ResistanceSteps;
    QTest::newRow("8 times") << 8 << u"0.004 to 1.44 minutes"_s << Fact::KineticsTimes;
    QTest::newRow("8 steps") << 8
                             << u"Each step between numbered ticks, 200, stands for 0.2 minute"_s
                             << Fact::KineticsSteps;
    QTest::newRow("9 times") << 9 << u"between 0.0005 and 0.0115"_s << Fact::ExponentsTimes;
    QTest::newRow("27 accelerations")
        << 27 << u"12, 16, 20 and so on up to 88 m/s²"_s << Fact::NewtonAccelerations;
    QTest::newRow("29 expected line")
        << 29 << u"70 °F at 1 km, 30 °F at 5 km and -10 °F at 9 km"_s << Fact::BalloonLine;
    QTest::newRow("30 expected line")
        << 30 << u"70 °F at 1 km, 30 °F at 5 km and -10 °F at 9 km"_s << Fact::BalloonLine;
    QTest::newRow("40 nine points") << 40 << u"These nine points"_s << Fact::Points9;
    for (int screen : { 40, 41, 42 })
        QTest::addRow("%d outlier", screen)
            << screen << u"the seventh"_s << Fact::SeventhPointIsTheOutlier;
}

// A statement of a screen text about its own screen's data, lines or axes is
// quoted here with what the program must hold for it to be true: a change on
// either side that parts them fails.
void TestScreenTexts::textStatesWhatTheProgramSetsUp()
{
    QFETCH(int, screen);
    QFETCH(QString, phrase);
    QFETCH(Fact, fact);
    QVERIFY2(FoldedText(screen).contains(phrase), qPrintable(phrase));

    // The whole program, since screens 4 and 9 make edit boxes in the graph
    // view; some statements hold for every data set, so several are tried,
    // the same ones on every run.
    RunningApp run;
    QVERIFY(run.Started());
    platform::SeedRand(1234);
    for (int visit = 0; visit < 20; ++visit) {
        run.Doc().EnterScreen(screen);
        const CDataSet &data = run.Doc().m_dataSet;
        const CGraphAxes &axes = run.Doc().m_graph;
        const CPointData &points = data.m_points;
        switch (fact) {
        case Fact::Points15:
            QCOMPARE(points.m_nCount, 15);
            break;
        case Fact::Points20:
            QCOMPARE(points.m_nCount, 20);
            break;
        case Fact::Points9:
            QCOMPARE(points.m_nCount, 9);
            break;
        case Fact::HubbleGoodLine:
            QVERIFY(data.m_bShowSavedLine);
            QVERIFY(
                Near(data.m_savedLine.m_start.m_x, 1) && Near(data.m_savedLine.m_start.m_y, 0.5));
            QVERIFY(Near(data.m_savedLine.m_end.m_x, 9) && Near(data.m_savedLine.m_end.m_y, 4.5));
            break;
        case Fact::HubblePoorLine:
            QVERIFY(data.m_bShowSavedLine);
            QVERIFY(
                Near(data.m_savedLine.m_start.m_x, 1) && Near(data.m_savedLine.m_start.m_y, 0.55));
            QVERIFY(Near(data.m_savedLine.m_end.m_x, 9) && Near(data.m_savedLine.m_end.m_y, 3.6));
            break;
        case Fact::HubbleSteps:
            // One numbered step is 1 on both axes (100 Mpc and 10 000 km/s).
            QVERIFY(Near(axes.m_xRange / axes.m_xDivisions, 1));
            QVERIFY(Near(axes.m_yRange / axes.m_yDivisions, 1));
            break;
        case Fact::ResistanceSteps:
            // One numbered step is 1 on the current axis (10 mA) and 10 V on
            // the voltage axis, and the ticks run through 2 and 9.
            QVERIFY(Near(axes.m_xRange / axes.m_xDivisions, 1));
            QVERIFY(Near(axes.m_yRange / axes.m_yDivisions, 10));
            QVERIFY(Near(axes.m_xMin, 1) && Near(axes.m_xMin + axes.m_xRange, 10));
            break;
        case Fact::KineticsTimes:
            QVERIFY(Near(points[0].m_x * data.m_exponentScale, 0.004));
            QVERIFY(Near(points[points.m_nCount - 1].m_x * data.m_exponentScale, 1.44));
            break;
        case Fact::KineticsSteps:
            QVERIFY(Near(axes.m_xRange / axes.m_xDivisions, 200));
            QVERIFY(Near(data.m_exponentScale, 1e-3));
            QVERIFY(Near(axes.m_yRange / axes.m_yDivisions, 0.2));
            break;
        case Fact::ExponentsTimes:
            for (int i = 0; i < points.m_nCount; ++i) {
                const double x = points[i].m_x * data.m_exponentScale;
                QVERIFY2(
                    x >= 0.0005 - 1e-12 && x <= 0.0115 + 1e-12, qPrintable(QString::number(x)));
            }
            break;
        case Fact::NewtonAccelerations:
            QCOMPARE(points.m_nCount, 20);
            for (int i = 0; i < points.m_nCount; ++i)
                QVERIFY(Near(points[i].m_x, 12 + 4 * i));
            break;
        case Fact::BalloonLine: {
            // The points fall by about 10 °F per km; on screen 30, which holds
            // random error only, they scatter about the expected line itself.
            double sx = 0, sy = 0, sxx = 0, sxy = 0, off = 0;
            const int n = points.m_nCount;
            for (int i = 0; i < n; ++i) {
                const double x = points[i].m_x;
                const double y = points[i].m_y;
                sx += x;
                sy += y;
                sxx += x * x;
                sxy += x * y;
                off += y - (80 - 10 * x);
            }
            const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
            QVERIFY2(slope > -12 && slope < -8, qPrintable(QString::number(slope)));
            if (screen == 30)
                QVERIFY2(std::abs(off / n) < 3, qPrintable(QString::number(off / n)));
            break;
        }
        case Fact::SeventhPointIsTheOutlier: {
            // Far below the least-squares line of the other points, which
            // lie close to it.
            QVERIFY(points.m_nCount >= 7);
            double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
            for (int i = 0; i < points.m_nCount; ++i) {
                if (i == 6)
                    continue;
                const double x = points[i].m_x;
                const double y = points[i].m_y;
                n += 1;
                sx += x;
                sy += y;
                sxx += x * x;
                sxy += x * y;
            }
            const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
            const double intercept = (sy - slope * sx) / n;
            const auto below
                = [&](int i) { return intercept + slope * points[i].m_x - points[i].m_y; };
            for (int i = 0; i < points.m_nCount; ++i) {
                if (i == 6)
                    QVERIFY2(below(i) > 20, qPrintable(QString::number(below(i))));
                else
                    QVERIFY2(std::abs(below(i)) < 10, qPrintable(QString::number(below(i))));
            }
            break;
        }
        }
    }
}

void TestScreenTexts::recipeExamplesPassTheCheck_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<QList<double>>("values");

    QTest::newRow("scaling exercise 1, vertical")
        << 4 << false << u"Example: values from 23 to 87"_s << u"Answer: 20, 40, 60, 80, 100."_s
        << 23.0 << 87.0 << QList<double> { 20, 40, 60, 80, 100 };
    // On the exponents exercise the x values are typed in units of 10 to
    // the power -4, the data's own exponent, and -4 is chosen.
    QTest::newRow("exponents exercise, horizontal")
        << 9 << true << u"from 0.0008 to 0.0112: with 10⁻⁴ they run from 8 to 112"_s
        << u"So type 0, 30, 60, 90, 120 and choose -4."_s << 8.0 << 112.0
        << QList<double> { 0, 30, 60, 90, 120 };
}

// A worked example of a screen follows the recipe that screen 4 teaches, and
// the values it gives pass the program's own scaling check on its data.
void TestScreenTexts::recipeExamplesPassTheCheck()
{
    QFETCH(int, screen);
    QFETCH(bool, horizontal);
    QFETCH(QString, question);
    QFETCH(QString, answer);
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(QList<double>, values);

    const QString text = FoldedText(screen);
    QVERIFY2(text.contains(question), qPrintable(question));
    QVERIFY2(text.contains(answer), qPrintable(answer));
    QCOMPARE(RecipeValues(lo, hi), values);

    // Five points from lo to hi on the example's axis, and from 2 to 9 on
    // the other, scaled by the recipe too; the middle points do not rise
    // steadily, as in the tables.
    CDataSet data;
    CGraphAxes axes;
    data.m_nScreen = screen;
    CPointData &points = screen == 9 ? data.m_savedPoints : data.m_points;
    const QList<double> other = RecipeValues(2, 9);
    const double along[]
        = { lo, lo + 0.6 * (hi - lo), lo + 0.3 * (hi - lo), lo + 0.5 * (hi - lo), hi };
    const double across[] = { 2, 7.25, 3.75, 5.5, 9 };
    points.Allocate(5);
    for (int i = 0; i < 5; ++i)
        points[i] = horizontal ? CPos(along[i], across[i]) : CPos(across[i], along[i]);
    if (screen == 9) {
        data.m_nExponent = -4;
        data.m_nChosenExponent = -4;
    }
    axes.m_nXEdits = axes.m_nYEdits = 5;
    axes.m_pEntries = std::make_unique<CPlainAxisEntries>(5, 5, QSize(40, 16));
    const auto type = [&axes](Axis axis, const QList<double> &typed) {
        for (int i = 0; i < typed.size(); ++i)
            axes.m_pEntries->SetText(axis, i, QString::number(typed[i]));
    };
    type(Axis::Horizontal, horizontal ? values : other);
    type(Axis::Vertical, horizontal ? other : values);

    RecordingStudent recorder;
    QCOMPARE(CheckAxisScaling(data, axes, recorder), ResultCode::Correct);
    QVERIFY2(recorder.Messages().isEmpty(), qPrintable(recorder.Last()));
    const double first = values.first();
    QCOMPARE(horizontal ? axes.m_xMin : axes.m_yMin, first);
    QCOMPARE(horizontal ? axes.m_xRange : axes.m_yRange, values.last() - first);
}

void TestScreenTexts::textFitsPaneOrSaysScrollDown_data()
{
    QTest::addColumn<int>("screen");
    for (int n = 0; n < kScreenCount; ++n) {
        if (IsVisited(n))
            QTest::addRow("%d", n) << n;
    }
}

// The pane has no scroll bar: a text longer than the pane must tell the
// student to scroll down, in the part shown before any scrolling.
void TestScreenTexts::textFitsPaneOrSaysScrollDown()
{
    QFETCH(int, screen);
    RunningApp run;
    QVERIFY(run.Started());
    // A window as small as a lesson is meant to be read in (a new window
    // is larger on any screen of 1200 x 825 or more).
    run.Frame().resize(960, 660);
    QTRY_COMPARE(run.Frame().size(), QSize(960, 660));
    run.Doc().EnterScreen(screen);
    run.Control().ShowScreen(screen);
    QCoreApplication::processEvents();
    QPlainTextEdit *box = run.Control().m_editText;
    if (box->verticalScrollBar()->maximum() == 0)
        return;
    const int at = box->toPlainText().indexOf(u"scroll down"_s);
    QVERIFY2(at >= 0, "the text runs below the pane and does not say to scroll down");
    QTextCursor cursor(box->document());
    cursor.setPosition(at + 11);
    QVERIFY2(box->cursorRect(cursor).bottom() < box->viewport()->height(),
        "\"scroll down\" is itself below the pane");
}

// Every screen that states the criteria of the line check states the rule
// for the line's position as the check applies it: at the mean point's x,
// within the points' average distance from the best line (kPositionTolerance
// times it), the same above and below.
void TestScreenTexts::criteriaStateThePositionRule()
{
    QCOMPARE(kPositionTolerance, 1.0); // "within the points' average distance"
    QList<int> stating;
    for (int n = 0; n < kScreenCount; ++n) {
        const QString text = FoldedText(n);
        if (!text.contains(u"slope within 5%"_s) && !text.contains(u"slope must be within 5%"_s))
            continue;
        stating.append(n);
        const QString where = u"screen %1"_s.arg(n);
        QVERIFY2(text.contains(u"at the mean point's x"_s), qPrintable(where));
        QVERIFY2(text.contains(u"within the points' average distance from that line, above it or "
                               u"below"_s)
                || text.contains(u"within their average distance from that line, above it or "
                                 u"below"_s),
            qPrintable(where));
        QVERIFY2(!text.contains(u"8%"_s), qPrintable(where));
    }
    // The line exercises whose texts give the criteria.
    QCOMPARE(stating, (QList<int> { 18, 19, 27, 29, 38, 39, 41, 42 }));
}

QTEST_MAIN(TestScreenTexts)
#include "tst_screentexts.moc"
