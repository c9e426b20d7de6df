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

void Forward(RunningApp &run, Hands hands)
{
    if (hands == Hands::Keys)
        QTest::keyClick(&run.Graph(), Qt::Key_Plus, Qt::KeypadModifier);
    else
        QTest::mouseClick(run.Control().m_btnForward, Qt::LeftButton);
}

// Lessons > 5 with the mouse: the menu bar's item, then the menu's.
bool ClickLessonFive(RunningApp &run)
{
    QMenuBar *bar = run.Frame().menuBar();
    QMenu *menu = bar->findChild<QMenu *>(u"lessonsMenu"_s);
    if (!menu)
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000))
        return false;
    QAction *five = run.Frame().GetAction(Command::LessonLineQuality);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(five).center());
    return QTest::qWaitFor([menu] { return !menu->isVisible(); }, 2000);
}

StraighteningAnswer WithUnit(StraighteningAnswer answer, int unit)
{
    answer.nUnit = unit;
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
    QVERIFY(run.Started());
    ModalAnswers answers;
    if (keys)
        QTest::keyClick(&run.Graph(), Qt::Key_5, Qt::ControlModifier);
    else
        QVERIFY(ClickLessonFive(run));
    QCOMPARE(run.Screen(), 45);
    QCOMPARE(run.Session().CheckedLesson(), 5);
    for (int n : { 46, 47, 48 }) {
        Forward(run, hands);
        QCOMPARE(run.Screen(), n);
    }

    // The pattern: a wrong answer brings a new plot; the right one goes on.
    CDataSet &data = run.Doc().m_dataSet;
    const int wrong = (RightPattern(data) + 1) % kResidualPatternCount;
    const std::vector<double> before = Residuals(data.m_savedPoints.points, *data.m_fit);
    answers.Then(keys ? KeyPattern(wrong) : ClickPattern(wrong))
        .Then(keys ? ModalAnswers::Answer(PressEnter) : ModalAnswers::Answer(PressOk));
    Forward(run, hands);
    QCOMPARE(run.Screen(), 48);
    QVERIFY(answers.m_shown.last().startsWith(u"Not this time. "_s));
    QVERIFY(Residuals(data.m_savedPoints.points, *data.m_fit) != before);
    answers.Then(keys ? KeyPattern(RightPattern(data)) : ClickPattern(RightPattern(data)))
        .Then(keys ? ModalAnswers::Answer(PressEnter) : ModalAnswers::Answer(PressOk));
    Forward(run, hands);
    QCOMPARE(run.Screen(), 49);
    QVERIFY(answers.m_shown.last().startsWith(u"Correct! "_s));

    // The slope: an unparsable box keeps the data; the right answer passes.
    Forward(run, hands);
    QCOMPARE(run.Screen(), 50);
    const double slope = data.m_fit->m_slope;
    const SlopeAnswer bad { u"1,2"_s, u"0.03"_s };
    answers.Then(keys ? KeySlope(bad) : ClickSlope(bad))
        .Then(keys ? ModalAnswers::Answer(PressEnter) : ModalAnswers::Answer(PressOk));
    Forward(run, hands);
    QCOMPARE(run.Screen(), 50);
    QVERIFY(answers.m_shown.last().contains(u"\"1,2\", which is no number"_s));
    QCOMPARE(data.m_fit->m_slope, slope);
    answers.Then(keys ? KeySlope(RightSlope(data)) : ClickSlope(RightSlope(data)))
        .Then(keys ? ModalAnswers::Answer(PressEnter) : ModalAnswers::Answer(PressOk));
    Forward(run, hands);
    QCOMPARE(run.Screen(), 51);

    // The curve: the wrong unit, then the right answer, which ends the lesson.
    Forward(run, hands);
    QCOMPARE(run.Screen(), 52);
    const StraighteningAnswer right = RightStraightening(data);
    const StraighteningAnswer badUnit = WithUnit(right, int(ConstantUnit::Minutes));
    answers.Then(keys ? KeyStraightening(badUnit) : ClickStraightening(badUnit))
        .Then(keys ? ModalAnswers::Answer(PressEnter) : ModalAnswers::Answer(PressOk));
    Forward(run, hands);
    QCOMPARE(run.Screen(), 52);
    QVERIFY(answers.m_shown.last().contains(u"unit"_s));
    answers.Then(keys ? KeyStraightening(right) : ClickStraightening(right))
        .Then(keys ? ModalAnswers::Answer(PressEnter) : ModalAnswers::Answer(PressOk));
    Forward(run, hands);
    QCOMPARE(run.Screen(), 53);
    QVERIFY(answers.m_shown.last().endsWith(u"the last one in Plotwise."_s));

    // The end of the lesson lists its exercises, all passed in two tries.
    Forward(run, hands);
    QCOMPARE(run.Screen(), kLastScreen);
    QVERIFY(!run.Control().m_btnForward->isEnabled());
    QCOMPARE(answers.Unexpected(), 0);
    QCOMPARE(answers.Remaining(), 0);
    const CProgress *progress = run.Frame().GetProgress();
    QVERIFY(progress);
    for (int n : { 48, 50, 52 }) {
        QVERIFY2(progress->Exercise(n).m_bPassed, qPrintable(QString::number(n)));
        QCOMPARE(progress->Exercise(n).m_nTries, 2);
        QCOMPARE(run.Doc().m_screens[n].m_bCompleted, 1);
    }
}

void TestLessonFive::escapeCancelsWithoutATry()
{
    RunningApp run;
    QVERIFY(run.Started());
    ModalAnswers answers;
    for (int n : { 48, 50, 52 }) {
        run.Doc().EnterScreen(n);
        run.ShowScreen(n);
        answers.Then(PressEsc);
        QTest::keyClick(&run.Graph(), Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(run.Screen(), n);
        QCOMPARE(run.Frame().GetProgress()->Exercise(n).m_nTries, 0);
    }
    QCOMPARE(answers.m_shown, (QStringList { u"Residual Pattern"_s, u"Slope"_s, u"Straighten"_s }));
    QCOMPARE(answers.Unexpected(), 0);
}

// Every control a student uses has a name a screen reader reads, the boxes
// by their labels; the slope box has the focus, and Tab leads on to the
// uncertainty box and the buttons.
void TestLessonFive::dialogsNameTheirControls()
{
    RunningApp run;
    QVERIFY(run.Started());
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
        PressEsc(dialog);
    };
    run.Doc().EnterScreen(48);
    answers.Then(read);
    QTest::keyClick(&run.Graph(), Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(names,
        (QStringList { u"radio:Pattern/A random &band"_s, u"radio:Pattern/A &curve"_s,
            u"radio:Pattern/A &trend"_s, u"radio:Pattern/A lone &outlier"_s }));

    names.clear();
    run.Doc().EnterScreen(50);
    answers.Then([&names](CSlopeDlg &dialog) {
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
        PressEsc(dialog);
    });
    QTest::keyClick(&run.Graph(), Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(names, (QStringList { u"Slope (m/s²)"_s, u"Uncertainty (m/s²)"_s }));

    names.clear();
    run.Doc().EnterScreen(52);
    answers.Then(read);
    QTest::keyClick(&run.Graph(), Qt::Key_Plus, Qt::KeypadModifier);
    QVERIFY(names.contains(u"edit:Constant"_s));
    QCOMPARE(names.filter(u"radio:Plot/"_s).size(), 4);
    QCOMPARE(names.filter(u"radio:Unit/"_s).size(), 4);
    QCOMPARE(answers.Unexpected(), 0);
}

void TestLessonFive::continueComesBackToTheLesson()
{
    QTemporaryDir data;
    {
        RunningApp run(data.path());
        QVERIFY(run.Started());
        ModalAnswers answers;
        run.Doc().EnterScreen(48);
        run.ShowScreen(48);
        answers.Then(ClickPattern(RightPattern(run.Doc().m_dataSet))).Then(PressOk);
        QTest::mouseClick(run.Control().m_btnForward, Qt::LeftButton);
        QCOMPARE(run.Screen(), 49);
    }
    RunningApp run(data.path());
    QVERIFY(run.Started());
    QCOMPARE(run.Screen(), 0);
    run.Frame().GetAction(Command::GoContinue)->trigger();
    QCOMPARE(run.Screen(), 49);
    QCOMPARE(run.Doc().m_screens[48].m_bCompleted, 1);
    QVERIFY(run.Frame().GetProgress()->Exercise(48).m_bPassed);
    // Back on the passed exercise the repeat is offered; Esc goes on.
    ModalAnswers answers;
    answers.Then(PressEsc);
    QTest::keyClick(&run.Graph(), Qt::Key_Minus, Qt::KeypadModifier);
    QTRY_COMPARE(run.Screen(), 49);
    QCOMPARE(answers.Unexpected(), 0);
}

// What a screen reader hears of the graph pane: the residual plot says what
// it is, the hand method's lines are both read, and the lesson's end lists
// its exercises.
void TestLessonFive::paneDescribesTheLessonsGraphs()
{
    RunningApp run;
    QVERIFY(run.Started());
    run.Doc().EnterScreen(48);
    QString description = GraphAccessibleDescription(&run.Doc());
    QVERIFY2(description.startsWith(u"Horizontal axis: Temperature (°C), from 0 to 100. Vertical "
                                    "axis: Residual (mm), from -4 to 4. 12 points. "_s),
        qPrintable(description));
    QVERIFY(description.endsWith(u"A residual plot: each point is a measured value minus its "
                                 "least-squares line's value, against x; the zero line runs "
                                 "across at 0."_s));
    run.Doc().EnterScreen(46);
    description = GraphAccessibleDescription(&run.Doc());
    QVERIFY(!description.contains(u"residual plot"_s));
    QVERIFY(description.contains(u"Yellow line from (1, "_s));
    run.Doc().EnterScreen(49);
    description = GraphAccessibleDescription(&run.Doc());
    QVERIFY(description.contains(u"Red line from (1, "_s));
    QVERIFY(description.contains(u"Second red line from (1, "_s));
    run.Doc().EnterScreen(53);
    description = GraphAccessibleDescription(&run.Doc());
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
