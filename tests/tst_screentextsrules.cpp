// SPDX-License-Identifier: MIT
// The rules every screen text keeps: the worked examples pass the real
// scaling check, the text fits its pane or says to scroll down, the axis
// labels follow one convention, the tables never repeat a row, and no text
// uses a retired term.
#include "screentextsfixture.h"

#include <QTest>

namespace {

// The screens navigation enters: all but the review screens.
bool isVisited(int n)
{
    return !((n >= 12 && n <= 14) || n == 21 || n == 22 || (n >= 32 && n <= 34));
}

// The five box values that the recipe of screen 4 gives for data from lo to
// hi: the steps 1, 2, 2.5, 3 and 5 times a power of ten, smallest first; the
// lowest box the largest multiple of the step not above lo; the first step
// whose four steps reach hi and whose ends lie within half the span of the
// data. Empty when no step passes.
QList<double> recipeValues(double lo, double hi)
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

class TestScreenTextsRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recipeExamplesPassTheCheck_data();
    void recipeExamplesPassTheCheck();
    void textFitsPaneOrSaysScrollDown_data();
    void textFitsPaneOrSaysScrollDown();
    void criteriaStateThePositionRule();
    void labelsNameTheUnitOfOneTick_data();
    void labelsNameTheUnitOfOneTick();
    void textsNameTheirGraphsLabels_data();
    void textsNameTheirGraphsLabels();
    void tablesNeverRepeatARow_data();
    void tablesNeverRepeatARow();
    void lastExerciseSaysWhatFollows_data();
    void lastExerciseSaysWhatFollows();
    void noTextUsesTheRetiredTerms();

private:
    QTemporaryDir m_settings;
};

void TestScreenTextsRules::initTestCase()
{
    QVERIFY(m_settings.isValid());
    isolateSettings(m_settings.path());
}

void TestScreenTextsRules::recipeExamplesPassTheCheck_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QString>("start");
    QTest::addColumn<double>("startInterval");

    QTest::newRow("scaling exercise 1, vertical")
        << 4 << false << u"Example: values from 23 to 87"_s << u"Answer: 20, 40, 60, 80, 100."_s
        << 23.0 << 87.0 << QList<double> { 20, 40, 60, 80, 100 }
        << u"A quarter of the span is 16, so begin with 10"_s << 10.0;
    // On the exponents exercise the x values are typed in units of 10 to
    // the power -4, the data's own exponent, and -4 is chosen.
    QTest::newRow("exponents exercise, horizontal")
        << 9 << true << u"from 0.0008 to 0.0112: with 10⁻⁴ they run from 8 to 112"_s
        << u"So type 0, 30, 60, 90, 120 and choose -4."_s << 8.0 << 112.0
        << QList<double> { 0, 30, 60, 90, 120 }
        << u"A quarter of the span is 26, so begin with 25"_s << 25.0;
}

// A worked example of a screen follows the recipe that screen 4 teaches, and
// the values it gives pass the program's own scaling check on its data.
void TestScreenTextsRules::recipeExamplesPassTheCheck()
{
    QFETCH(int, screen);
    QFETCH(bool, horizontal);
    QFETCH(QString, question);
    QFETCH(QString, answer);
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(QList<double>, values);
    QFETCH(QString, start);
    QFETCH(double, startInterval);

    const QString text = foldedText(screen);
    QVERIFY2(text.contains(question), qPrintable(question));
    QVERIFY2(text.contains(answer), qPrintable(answer));
    QCOMPARE(recipeValues(lo, hi), values);
    // The interval the example begins with is the largest round interval
    // below a quarter of the span: every smaller one fails.
    QVERIFY2(text.contains(start), qPrintable(start));
    QVERIFY(startInterval < (hi - lo) / 4);
    for (double power : { 0.1, 1.0, 10.0, 100.0 })
        for (double multiple : { 1.0, 2.0, 2.5, 3.0, 5.0 })
            QVERIFY(!(multiple * power > startInterval && multiple * power < (hi - lo) / 4));

    // Five points from lo to hi on the example's axis, and from 2 to 9 on
    // the other, scaled by the recipe too; the middle points do not rise
    // steadily, as in the tables.
    DataSet data;
    GraphAxes axes;
    data.m_screen = screen;
    QList<QPointF> &points = (screen == 9 ? data.m_savedPoints : data.m_points).points;
    const QList<double> other = recipeValues(2, 9);
    const double along[]
        = { lo, lo + 0.6 * (hi - lo), lo + 0.3 * (hi - lo), lo + 0.5 * (hi - lo), hi };
    const double across[] = { 2, 7.25, 3.75, 5.5, 9 };
    points.resize(5);
    for (int i = 0; i < 5; ++i)
        points[i] = horizontal ? QPointF(along[i], across[i]) : QPointF(across[i], along[i]);
    if (screen == 9) {
        data.m_exponent = -4;
        data.m_chosenExponent = -4;
    }
    axes.m_xDivisions = axes.m_yDivisions = 4;
    axes.createEditBoxes();
    const auto type = [&axes](Axis axis, const QList<double> &typed) {
        for (int i = 0; i < typed.size(); ++i)
            axes.setAxisText(axis, i, QString::number(typed[i]));
    };
    type(Axis::Horizontal, horizontal ? values : other);
    type(Axis::Vertical, horizontal ? other : values);

    RecordingStudent recorder;
    QCOMPARE(checkAxisScaling(data, axes, recorder), ResultCode::Correct);
    QVERIFY2(recorder.messages().isEmpty(), qPrintable(recorder.last()));
    const double first = values.first();
    QCOMPARE(horizontal ? axes.m_xMin : axes.m_yMin, first);
    QCOMPARE(horizontal ? axes.m_xRange : axes.m_yRange, values.last() - first);
}

void TestScreenTextsRules::textFitsPaneOrSaysScrollDown_data()
{
    QTest::addColumn<int>("screen");
    for (int n = 0; n < kScreenCount; ++n) {
        if (isVisited(n))
            QTest::addRow("%d", n) << n;
    }
}

// The pane has no scroll bar: a text longer than the pane must tell the
// student to scroll down, in the part shown before any scrolling.
void TestScreenTextsRules::textFitsPaneOrSaysScrollDown()
{
    QFETCH(int, screen);
    RunningApp run;
    QVERIFY(run.started());
    // A window as small as a lesson is meant to be read in (a new window
    // is larger on any screen of 1200 x 825 or more).
    run.frame().resize(960, 660);
    QTRY_COMPARE(run.frame().size(), QSize(960, 660));
    run.doc().enterScreen(screen);
    run.showScreen(screen);
    QCoreApplication::processEvents();
    QPlainTextEdit *box = run.control().textBox();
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
void TestScreenTextsRules::criteriaStateThePositionRule()
{
    QCOMPARE(kPositionTolerance, 1.0); // "within the points' average distance"
    QList<int> stating;
    for (int n = 0; n < kScreenCount; ++n) {
        const QString text = foldedText(n);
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

void TestScreenTextsRules::labelsNameTheUnitOfOneTick_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("xLabel");
    QTest::addColumn<QString>("yLabel");
    for (int screen : { 2, 3 })
        QTest::addRow("%d heating", screen) << screen << u"Time (min)"_s << u"Temp (K)"_s;
    for (int screen : { 5, 7 })
        QTest::addRow("%d answer", screen) << screen << u"X"_s << u"Y"_s;
    QTest::newRow("8 kinetics") << 8 << u"Time (10⁻³ min)"_s << u"Concentration (mM)"_s;
    // Screen 10 with the exponent chosen on screen 9; none chosen is 0.
    QTest::newRow("10 exponents") << 10 << u"X"_s << u"Y"_s;
    for (int screen : { 16, 17 })
        QTest::addRow("%d Hubble", screen)
            << screen << u"Distance (100 Mpc)"_s << u"Radial Velocity (10 000 km/s)"_s;
    for (int screen : { 18, 19, 36, 37, 38, 39, 40, 41, 42, 43 })
        QTest::addRow("%d resistance", screen)
            << screen << u"Current (10 mA)"_s << u"Voltage (V)"_s;
    for (int screen : { 24, 25, 26 })
        QTest::addRow("%d Beer", screen) << screen << u"Concentration (ppm)"_s << u"A"_s;
    for (int screen : { 27, 28 })
        QTest::addRow("%d Newton", screen) << screen << u"Acceleration (m/s²)"_s << u"Force (N)"_s;
    for (int screen : { 29, 30 })
        QTest::addRow("%d altitude", screen) << screen << u"Height (km)"_s << u"Temperature (°C)"_s;
}

// Every label is its quantity, then in brackets what one unit of the tick
// values stands for: a unit, with a factor or a power of ten before it where
// the ticks count more or less than one unit. No label multiplies the
// quantity's name or puts a factor after the unit.
void TestScreenTextsRules::labelsNameTheUnitOfOneTick()
{
    QFETCH(int, screen);
    QFETCH(QString, xLabel);
    QFETCH(QString, yLabel);
    PlotwiseDoc doc;
    doc.enterScreen(screen);
    QCOMPARE(doc.graph().m_xLabel, xLabel);
    QCOMPARE(doc.graph().m_yLabel, yLabel);
    static const QRegularExpression convention(
        u"^[A-Z][A-Za-z ]*( \\(((10[⁻⁰¹²³⁴⁵⁶⁷⁸⁹]+|[1-9][0-9 ]*) )?[^()×^ ]+\\))?$"_s);
    for (const QString &label : { xLabel, yLabel }) {
        QVERIFY2(convention.match(label).hasMatch(), qPrintable(label));
        QVERIFY2(!label.contains(u'×') && !label.contains(u'^') && !label.contains(u"e-"_s),
            qPrintable(label));
    }
}

void TestScreenTextsRules::textsNameTheirGraphsLabels_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("label");
    QTest::newRow("2 time") << 2 << u"Time (min)"_s;
    QTest::newRow("2 temperature") << 2 << u"Temp (K)"_s;
    QTest::newRow("8 time") << 8 << u"Time (10⁻³ min)"_s;
    QTest::newRow("16 distance") << 16 << u"Distance (100 Mpc)"_s;
    QTest::newRow("16 velocity") << 16 << u"Radial Velocity (10 000 km/s)"_s;
    for (int screen : { 18, 19, 36, 39 })
        QTest::addRow("%d current", screen) << screen << u"Current (10 mA)"_s;
}

// A label a text quotes is the label of the graph beside it.
void TestScreenTextsRules::textsNameTheirGraphsLabels()
{
    QFETCH(int, screen);
    QFETCH(QString, label);
    QVERIFY2(foldedText(screen).contains(label), qPrintable(label));
    PlotwiseDoc doc;
    doc.enterScreen(screen);
    QVERIFY2(doc.graph().m_xLabel == label || doc.graph().m_yLabel == label,
        qPrintable(doc.graph().m_xLabel + u" / "_s + doc.graph().m_yLabel));
}

void TestScreenTextsRules::tablesNeverRepeatARow_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("rows");
    QTest::newRow("4") << 4 << 8;
    QTest::newRow("6") << 6 << 8;
    QTest::newRow("9") << 9 << 15;
}

// After rounding, no two rows of a data table are the same, and their x
// values grow from row to row: on every data set.
void TestScreenTextsRules::tablesNeverRepeatARow()
{
    QFETCH(int, screen);
    QFETCH(int, rows);
    PlotwiseDoc doc;
    ScreenRecord plain;
    loadScreen(plain, screen);
    for (int visit = 0; visit < kDataSets; ++visit) {
        platform::seedRand(unsigned(5000 + visit));
        doc.enterScreen(screen);
        const QString &text = doc.screens()[std::size_t(screen)].m_text;
        QVERIFY(text.startsWith(plain.m_text));
        QStringList lines = text.mid(plain.m_text.size()).split(u"\r\n"_s);
        // The header ends with the column names and an empty line.
        lines.erase(lines.begin(),
            lines.begin() + lines.indexOf(QString(), lines.indexOf(QString()) + 1) + 1);
        lines.removeAll(QString());
        QCOMPARE(lines.size(), rows);
        double lastX = -1;
        for (int i = 0; i < lines.size(); ++i) {
            QCOMPARE(lines.indexOf(lines[i]), i);
            const double x = lines[i].section(u'\t', 0, 0).toDouble();
            QVERIFY2(x > lastX, qPrintable(lines[i]));
            lastX = x;
        }
    }
}

void TestScreenTextsRules::lastExerciseSaysWhatFollows_data()
{
    QTest::addColumn<int>("screen");
    for (int n = 0; n < kScreenCount; ++n)
        if (factsOfScreen(n).lastExercise)
            QTest::addRow("%d", n) << n;
}

// The message of a lesson's last exercise says the lesson is finished only
// where the lesson's end comes next; before an example it says one follows.
void TestScreenTextsRules::lastExerciseSaysWhatFollows()
{
    QFETCH(int, screen);
    const QString message = feedbackText(screen, {}, ResultCode::CorrectLessonDone, 0);
    QVERIFY(message.startsWith(u"Correct!"_s));
    const ScreenKind next = factsOfScreen(factsOfScreen(screen).next).kind;
    QCOMPARE(message.contains(u"You have finished this lesson."_s), next == ScreenKind::LessonEnd);
    QCOMPARE(message.contains(u"One more example follows"_s), next == ScreenKind::Example);
}

// The terms and label forms the course has given up appear on no screen.
void TestScreenTextsRules::noTextUsesTheRetiredTerms()
{
    for (int n = 0; n < kScreenCount; ++n) {
        const QString text = foldedText(n);
        for (const QString &retired : { u"ifferential"_s, u"Sum of D"_s, u"× 1.0e"_s, u"m/s^2"_s,
                 u"°F"_s, u"this data is"_s, u"Does the"_s }) {
            QVERIFY2(!text.contains(retired), qPrintable(u"screen %1: %2"_s.arg(n).arg(retired)));
        }
    }
}

QTEST_MAIN(TestScreenTextsRules)
#include "tst_screentextsrules.moc"
