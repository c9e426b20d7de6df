// SPDX-License-Identifier: MIT
// The last lesson in the real main window, from Ctrl+5 (or the Lessons menu)
// to the final screen: every exercise answered wrongly once and then right,
// by keys alone and by mouse alone, through the real dialogs; Esc cancels
// without a try; the record keeps the passes, and Continue comes back to the
// lesson. The dialogs name every control for a screen reader.
#include "graph/graphdescription.h"
#include "lesson/progress.h"
#include "qualityanswers.h"
#include "shellharness.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace shelltest;
using namespace qualitytest;
using namespace Qt::StringLiterals;

namespace {

enum class Hands { Keys, Mouse };

void forward(RunningApp &run, Hands hands)
{
    if (hands == Hands::Keys)
        QTest::keyClick(&run.graph(), Qt::Key_Plus, Qt::KeypadModifier);
    else
        QTest::mouseClick(run.control().forwardButton(), Qt::LeftButton);
}

// Lessons > 5 with the mouse: the menu bar's item, then the menu's.
bool clickLessonFive(RunningApp &run)
{
    QMenuBar *bar = run.frame().menuBar();
    QMenu *menu = bar->findChild<QMenu *>(u"lessonsMenu"_s);
    if (!menu)
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000))
        return false;
    QAction *five = run.frame().actionFor(Command::LessonLineQuality);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(five).center());
    return QTest::qWaitFor([menu] { return !menu->isVisible(); }, 2000);
}

StraighteningAnswer withUnit(StraighteningAnswer answer, int unit)
{
    answer.unit = unit;
    return answer;
}

} // namespace

class TestLessonFive : public QObject
{
    Q_OBJECT

private slots:
    void walk_data();
    void walk();
    void escapeCancelsWithoutATry();
    void dialogsNameTheirControls();
    void continueComesBackToTheLesson();
    void paneDescribesTheLessonsGraphs();
};

void TestLessonFive::walk_data()
{
    QTest::addColumn<Hands>("hands");
    QTest::newRow("keys") << Hands::Keys;
    QTest::newRow("mouse") << Hands::Mouse;
}

void TestLessonFive::walk()
{
    QFETCH(Hands, hands);
    const bool keys = hands == Hands::Keys;
    RunningApp run;
    QVERIFY(run.started());
    ModalAnswers answers;
    if (keys)
        QTest::keyClick(&run.graph(), Qt::Key_5, Qt::ControlModifier);
    else
        QVERIFY(clickLessonFive(run));
    QCOMPARE(run.screen(), 45);
    QCOMPARE(run.session().checkedLesson(), 5);
    for (int n : { 46, 47, 48 }) {
        forward(run, hands);
        QCOMPARE(run.screen(), n);
    }

    // The pattern: a wrong answer brings a new plot; the right one goes on.
    DataSet &data = run.doc().dataSet();
    const int wrong = (rightPattern(data) + 1) % kResidualPatternCount;
    const std::vector<double> before = residualsOf(data.m_savedPoints.points, *data.m_fit);
    answers.then(keys ? keyPattern(wrong) : clickPattern(wrong))
        .then(keys ? ModalAnswers::Answer(pressEnter) : ModalAnswers::Answer(pressOk));
    forward(run, hands);
    QCOMPARE(run.screen(), 48);
    QVERIFY(answers.m_shown.last().startsWith(u"Not this time. "_s));
    QVERIFY(residualsOf(data.m_savedPoints.points, *data.m_fit) != before);
    answers.then(keys ? keyPattern(rightPattern(data)) : clickPattern(rightPattern(data)))
        .then(keys ? ModalAnswers::Answer(pressEnter) : ModalAnswers::Answer(pressOk));
    forward(run, hands);
    QCOMPARE(run.screen(), 49);
    QVERIFY(answers.m_shown.last().startsWith(u"Correct! "_s));

    // The slope: an unparsable box keeps the data; the right answer passes.
    forward(run, hands);
    QCOMPARE(run.screen(), 50);
    const double slope = data.m_fit->m_slope;
    const SlopeAnswer bad { u"1,2"_s, u"0.03"_s };
    answers.then(keys ? keySlope(bad) : clickSlope(bad))
        .then(keys ? ModalAnswers::Answer(pressEnter) : ModalAnswers::Answer(pressOk));
    forward(run, hands);
    QCOMPARE(run.screen(), 50);
    QVERIFY(answers.m_shown.last().contains(u"\"1,2\", which is no number"_s));
    QCOMPARE(data.m_fit->m_slope, slope);
    answers.then(keys ? keySlope(rightSlope(data)) : clickSlope(rightSlope(data)))
        .then(keys ? ModalAnswers::Answer(pressEnter) : ModalAnswers::Answer(pressOk));
    forward(run, hands);
    QCOMPARE(run.screen(), 51);

    // The curve: the wrong unit, then the right answer, which ends the lesson.
    forward(run, hands);
    QCOMPARE(run.screen(), 52);
    const StraighteningAnswer right = rightStraightening(data);
    const StraighteningAnswer badUnit = withUnit(right, int(ConstantUnit::Minutes));
    answers.then(keys ? keyStraightening(badUnit) : clickStraightening(badUnit))
        .then(keys ? ModalAnswers::Answer(pressEnter) : ModalAnswers::Answer(pressOk));
    forward(run, hands);
    QCOMPARE(run.screen(), 52);
    QVERIFY(answers.m_shown.last().contains(u"unit"_s));
    answers.then(keys ? keyStraightening(right) : clickStraightening(right))
        .then(keys ? ModalAnswers::Answer(pressEnter) : ModalAnswers::Answer(pressOk));
    forward(run, hands);
    QCOMPARE(run.screen(), 53);
    QVERIFY(answers.m_shown.last().endsWith(u"the last one in Plotwise."_s));

    // The end of the lesson lists its exercises, all passed in two tries.
    forward(run, hands);
    QCOMPARE(run.screen(), kLastScreen);
    QVERIFY(!run.control().forwardButton()->isEnabled());
    QCOMPARE(answers.unexpected(), 0);
    QCOMPARE(answers.remaining(), 0);
    const Progress *progress = run.frame().progressRecord();
    QVERIFY(progress);
    for (int n : { 48, 50, 52 }) {
        QVERIFY2(progress->exercise(n).m_passed, qPrintable(QString::number(n)));
        QCOMPARE(progress->exercise(n).m_tries, 2);
        QCOMPARE(run.doc().screens()[n].m_completed, true);
    }
}

void TestLessonFive::escapeCancelsWithoutATry()
{
    RunningApp run;
    QVERIFY(run.started());
    ModalAnswers answers;
    for (int n : { 48, 50, 52 }) {
        run.doc().enterScreen(n);
        run.showScreen(n);
        answers.then(pressEsc);
        QTest::keyClick(&run.graph(), Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(run.screen(), n);
        QCOMPARE(run.frame().progressRecord()->exercise(n).m_tries, 0);
    }
    QCOMPARE(answers.m_shown, (QStringList { u"Residual Pattern"_s, u"Slope"_s, u"Straighten"_s }));
    QCOMPARE(answers.unexpected(), 0);
}

// Every control a student uses has a name a screen reader reads, the boxes
// by their labels; the slope box has the focus, and Tab leads on to the
// uncertainty box and the buttons.
void TestLessonFive::dialogsNameTheirControls()
{
    RunningApp run;
    QVERIFY(run.started());
    ModalAnswers answers;
    QStringList names;
    const auto read = [&names](QDialog &dialog) {
        for (QWidget *w : dialog.findChildren<QWidget *>()) {
            if (auto *edit = qobject_cast<QLineEdit *>(w))
                names << u"edit:"_s + edit->accessibleName();
            else if (auto *radio = qobject_cast<QRadioButton *>(w)) {
                // Read as a radio button, not as a check box.
                QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(radio);
                QVERIFY(iface);
                QCOMPARE(iface->role(), QAccessible::RadioButton);
                names << u"radio:"_s + radio->accessibleDescription() + u'/' + radio->text();
            }
        }
        QVERIFY(!dialog.accessibleDescription().isEmpty());
        pressEsc(dialog);
    };
    run.doc().enterScreen(48);
    answers.then(read);
    QTest::keyClick(&run.graph(), Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(names,
        (QStringList { u"radio:Pattern/A random &band"_s, u"radio:Pattern/A &curve"_s,
            u"radio:Pattern/A &trend"_s, u"radio:Pattern/A lone &outlier"_s }));

    names.clear();
    run.doc().enterScreen(50);
    answers.then([&names](SlopeDialog &dialog) {
        auto *slope = dialog.findChild<QLineEdit *>(u"slopeEdit"_s);
        auto *uncertainty = dialog.findChild<QLineEdit *>(u"uncertaintyEdit"_s);
        QVERIFY(slope && uncertainty);
        QTRY_COMPARE(QApplication::focusWidget(), slope);
        QTest::keyClick(slope, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), uncertainty);
        QTest::keyClick(uncertainty, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), dialog.findChild<QWidget *>(u"okButton"_s));
        // Alt+S goes back to the slope box by its label's mnemonic.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), slope);
        names << slope->accessibleName() << uncertainty->accessibleName();
        pressEsc(dialog);
    });
    QTest::keyClick(&run.graph(), Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(names, (QStringList { u"Slope (m/s²)"_s, u"Uncertainty (m/s²)"_s }));

    names.clear();
    run.doc().enterScreen(52);
    answers.then(read);
    QTest::keyClick(&run.graph(), Qt::Key_Plus, Qt::KeypadModifier);
    QVERIFY(names.contains(u"edit:Constant"_s));
    QCOMPARE(names.filter(u"radio:Plot/"_s).size(), 4);
    QCOMPARE(names.filter(u"radio:Unit/"_s).size(), 4);
    QCOMPARE(answers.unexpected(), 0);
}

void TestLessonFive::continueComesBackToTheLesson()
{
    QTemporaryDir data;
    {
        RunningApp run(data.path());
        QVERIFY(run.started());
        ModalAnswers answers;
        run.doc().enterScreen(48);
        run.showScreen(48);
        answers.then(clickPattern(rightPattern(run.doc().dataSet()))).then(pressOk);
        QTest::mouseClick(run.control().forwardButton(), Qt::LeftButton);
        QCOMPARE(run.screen(), 49);
    }
    RunningApp run(data.path());
    QVERIFY(run.started());
    QCOMPARE(run.screen(), 0);
    run.frame().actionFor(Command::GoContinue)->trigger();
    QCOMPARE(run.screen(), 49);
    QCOMPARE(run.doc().screens()[48].m_completed, true);
    QVERIFY(run.frame().progressRecord()->exercise(48).m_passed);
    // Back on the passed exercise the repeat is offered; Esc goes on.
    ModalAnswers answers;
    answers.then(pressEsc);
    QTest::keyClick(&run.graph(), Qt::Key_Minus, Qt::KeypadModifier);
    QTRY_COMPARE(run.screen(), 49);
    QCOMPARE(answers.unexpected(), 0);
}

// What a screen reader hears of the graph pane: the residual plot says what
// it is, the hand method's lines are both read, and the lesson's end lists
// its exercises.
void TestLessonFive::paneDescribesTheLessonsGraphs()
{
    RunningApp run;
    QVERIFY(run.started());
    run.doc().enterScreen(48);
    QString description = graphAccessibleDescription(&run.doc());
    QVERIFY2(description.startsWith(u"Horizontal axis: Temperature (°C), from 0 to 100. Vertical "
                                    "axis: Residual (mm), from -4 to 4. 12 points. "_s),
        qPrintable(description));
    QVERIFY(description.endsWith(u"A residual plot: each point is a measured value minus its "
                                 "least-squares line's value, against x; the zero line runs "
                                 "across at 0."_s));
    run.doc().enterScreen(46);
    description = graphAccessibleDescription(&run.doc());
    QVERIFY(!description.contains(u"residual plot"_s));
    QVERIFY(description.contains(u"Yellow line from (1, "_s));
    run.doc().enterScreen(49);
    description = graphAccessibleDescription(&run.doc());
    QVERIFY(description.contains(u"Red line from (1, "_s));
    QVERIFY(description.contains(u"Second red line from (1, "_s));
    run.doc().enterScreen(53);
    description = graphAccessibleDescription(&run.doc());
    QVERIFY2(description.contains(u"Residual Plot Exercise, not yet, 0 tries. Slope Exercise, "
                                  "not yet, 0 tries. Straightening Exercise, not yet, 0 tries. "
                                  "Exercises passed: 0 of 3."_s),
        qPrintable(description));
    // Each line is one sentence: the heading's question mark ends it.
    QVERIFY2(
        description.contains(u"Line? Residual Plot Exercise"_s) && !description.contains(u"?."_s),
        qPrintable(description));
}

QTEST_MAIN(TestLessonFive)
#include "tst_lessonfive.moc"
