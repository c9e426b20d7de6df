// SPDX-License-Identifier: MIT
// The line exercises done with keys in the main window: the panes, the
// focus and its marks, Enter and the accelerators from the graph pane.
#include "handlekeysfixture.h"

#include <QTest>

namespace {

constexpr QRgb kMarkColor = 0xFF00FF;

bool IsLineExercise(int n)
{
    return n == 18 || n == 19 || (n >= 27 && n <= 30) || (n >= 38 && n <= 42 && n != 40);
}

bool IsErrorExercise(int n)
{
    return n >= 27 && n <= 30;
}

// A dialog answered with keys on its focus widget.
ModalAnswers::Answer KeyAnswer(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return [key, modifiers](QDialog &dialog) {
        // The offscreen platform does not activate a dialog by itself.
        dialog.activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isActiveWindow(), 2000);
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus && dialog.isAncestorOf(focus) ? focus : &dialog, key, modifiers);
    };
}

// The error type dialog: the choice by its mnemonic, then Enter for OK.
ModalAnswers::Answer ErrorTypeByKeys(bool randomOnly)
{
    return [randomOnly](CErrorTypeDlg &dialog) {
        dialog.activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isActiveWindow(), 2000);
        auto *random = dialog.findChild<QAbstractButton *>(QStringLiteral("randomErrorButton"));
        auto *choice = randomOnly
            ? random
            : dialog.findChild<QAbstractButton *>(QStringLiteral("randomSystematicErrorButton"));
        QVERIFY(random && choice);
        // The dialog's focus starts on the choice made (random error); the
        // arrows move it, and the choice, within the group.
        QWidget *focus = dialog.focusWidget();
        QTest::keyClick(focus ? focus : random, randomOnly ? Qt::Key_Up : Qt::Key_Down);
        QVERIFY(choice->isChecked());
        KeyAnswer(Qt::Key_Return)(dialog);
    };
}

// Lays the student's line onto the correct line with keys alone: the middle
// handle up or down to the correct line's middle height, then the two ends
// onto the correct line's ends (in the order the clamps allow).
void FitWithKeys(RunningApp &run, bool bySpace)
{
    CGraphView &view = run.Graph();
    view.repaint();
    const CGraphAxes &axes = run.Doc().Graph();
    const GraphLayout &layout = run.Graph().Layout();
    const QLineF &correct = run.Doc().DataSet().m_correctLine;
    const QPoint start = ValueToPixel(axes, layout, correct.p1());
    const QPoint end = ValueToPixel(axes, layout, correct.p2());
    const QPoint middle = ValueToPixel(axes, layout, Midpoint(correct));
    QVERIFY(Plot(run).contains(start) && Plot(run).contains(end) && Plot(run).contains(middle));

    const KeySteps steps = Steps(run);
    Choose(run, kMiddleHandle, bySpace);
    QCOMPARE(view.ChosenHandle(), kMiddleHandle);
    const QPoint from = Handle(run, kMiddleHandle);
    PressMove(run, 0, middle.y() - from.y());
    // The shift is exact in values; the middle's pixel is truncated anew.
    QVERIFY(std::abs(Handle(run, kMiddleHandle).y() - middle.y())
        <= LeftOver(middle.y() - from.y(), steps) + 1);
    QCOMPARE(Handle(run, kMiddleHandle).x(), from.x());

    const bool startFirst = start.x() < Handle(run, kEndHandle).x();
    for (int handle : startFirst ? QList<int> { kStartHandle, kEndHandle }
                                 : QList<int> { kEndHandle, kStartHandle }) {
        Choose(run, handle, bySpace);
        QCOMPARE(view.ChosenHandle(), handle);
        const QPoint target = handle == kStartHandle ? start : end;
        const QPoint now = Handle(run, handle);
        PressMove(run, target.x() - now.x(), target.y() - now.y());
        // On the target, or less than a step short of it on each axis.
        const QPoint shortBy(
            LeftOver(target.x() - now.x(), steps) * (target.x() > now.x() ? 1 : -1),
            LeftOver(target.y() - now.y(), steps) * (target.y() > now.y() ? 1 : -1));
        QCOMPARE(Handle(run, handle), target - shortBy);
    }
    // Each end is up to a key step short of the correct line's end and may
    // lie anywhere in that end's pixel: where the points scatter little (the
    // outlier exercise) the line can sit a pixel or two too high or too low.
    // The student is then told which way to go, and moves the middle handle
    // a step that way, as the message says.
    const PositionBasis basis = PositionBasisOf(
        correct, run.Doc().DataSet().m_points.points, run.Doc().DataSet().m_nLeftOutPoint);
    for (int nudge = 0; nudge < 3; ++nudge) {
        const LineVerdict verdict = JudgeLine(run.Doc().DataSet().m_studentLine, correct, basis);
        if (verdict.result != ResultCode::WrongPosition)
            break;
        Choose(run, kMiddleHandle, bySpace);
        PressMove(run, 0, verdict.advice == LineAdvice::MoveDown ? steps.one : -steps.one);
    }
    QCOMPARE(CompareLines(run.Doc().DataSet().m_studentLine, correct,
                 run.Doc().DataSet().m_points.points, run.Doc().DataSet().m_nLeftOutPoint),
        ResultCode::Correct);
    CheckPictureIsFullPaint(view);
}

} // namespace

class TestHandleKeysFocus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyLineExercisePassedWithKeys_data();
    void everyLineExercisePassedWithKeys();
    void focusGoesWhereTheScreensWorkIs();
    void paneKeysSwitchBetweenThePanes();
    void paneKeysReachTheAxisBoxes();
    void focusMarksShowOnThePaneOnly();
    void enterAndAcceleratorsFromTheGraphPane();

private:
    QTemporaryDir m_settings;
};

void TestHandleKeysFocus::initTestCase()
{
    QVERIFY(m_settings.isValid());
    IsolateSettings(m_settings.path());
}

void TestHandleKeysFocus::everyLineExercisePassedWithKeys_data()
{
    QTest::addColumn<Qt::Key>("lessonKey");
    QTest::addColumn<int>("firstScreen");
    QTest::addColumn<int>("endScreen");
    QTest::addColumn<QList<int>>("exercises");
    QTest::newRow("lesson 2") << Qt::Key_2 << 15 << 20 << QList<int> { 18, 19 };
    QTest::newRow("lesson 3") << Qt::Key_3 << 23 << 31 << QList<int> { 27, 28, 29, 30 };
    QTest::newRow("lesson 4") << Qt::Key_4 << 35 << 43 << QList<int> { 38, 39, 41, 42 };
}

// A whole lesson from its accelerator to the screen after its last exercise,
// with keys alone: Enter in the text pane for the screens between, F6 into
// the graph pane, the line laid with the handle keys, then Enter or keypad
// plus for Forward, and the dialogs answered with keys.
void TestHandleKeysFocus::everyLineExercisePassedWithKeys()
{
    QFETCH(Qt::Key, lessonKey);
    QFETCH(int, firstScreen);
    QFETCH(int, endScreen);
    QFETCH(QList<int>, exercises);
    RunningApp run;
    QVERIFY(Started(run));
    ModalAnswers answers;

    // From the text pane (F6 from Forward, where the welcome screen puts the
    // focus, goes to the graph pane first): the lesson's accelerator, then
    // Enter (Forward).
    QCOMPARE(QApplication::focusWidget(), run.Control().ForwardButton());
    Press(Qt::Key_F6);
    Press(Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), run.Control().TextBox());
    Press(lessonKey, Qt::ControlModifier);
    QCOMPARE(run.Screen(), firstScreen);
    QList<int> passed;
    int round = 0;
    while (run.Screen() != endScreen) {
        const int n = run.Screen();
        QVERIFY2(n >= firstScreen && n < endScreen, qPrintable(QString::number(n)));
        if (!IsLineExercise(n)) {
            Press(Qt::Key_Return);
            QCOMPARE(run.Screen(), NextScreenIndex(n, false));
            continue;
        }
        // The exercise puts the focus into the graph pane, and shows it.
        QVERIFY(run.Graph().hasFocus());
        QVERIFY(run.Graph().FocusMarksShown());
        FitWithKeys(run, round % 2 == 1);
        if (QTest::currentTestFailed())
            return;
        if (IsErrorExercise(n))
            answers.Then(ErrorTypeByKeys(run.Doc().DataSet().m_systematicError == 0.0));
        answers.Then(KeyAnswer(Qt::Key_Return)); // the "correct" message
        if (round++ % 2 == 0)
            Press(Qt::Key_Return);
        else
            Press(Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(answers.Remaining(), 0);
        QCOMPARE(answers.Unexpected(), 0);
        QVERIFY2(run.Doc().Screens()[n].m_bCompleted, qPrintable(answers.m_shown.join(u'|')));
        QCOMPARE(run.Screen(), n + 1);
        passed << n;
        // The offscreen platform gives the window no activation back when a
        // dialog closes (a window system does); the focus is the window's.
        QVERIFY(Started(run));
        // The next screen's work has the focus: its line, or Forward.
        if (run.Doc().DataSet().m_bFitLine)
            QVERIFY(run.Graph().hasFocus());
        else
            QCOMPARE(QApplication::focusWidget(), run.Control().ForwardButton());
    }
    QCOMPARE(passed, exercises);
}

// After every move the focus goes where the new screen's work is, and shows:
// the top axis box of a scaling exercise, the graph pane of a line exercise
// (its keys work at once, even after a scaling exercise was left by a lesson
// key from one of its boxes), Forward elsewhere. A check that fails leaves
// the focus where it was.
void TestHandleKeysFocus::focusGoesWhereTheScreensWorkIs()
{
    RunningApp run;
    QVERIFY(Started(run));
    ModalAnswers answers;
    CControlView &control = run.Control();
    QCOMPARE(QApplication::focusWidget(), control.ForwardButton());

    // Lesson 1 by its key, then Forward by Enter to the first scaling
    // exercise: the top vertical box.
    Press(Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(run.Screen(), 1);
    QCOMPARE(QApplication::focusWidget(), control.ForwardButton());
    PressTimes(Qt::Key_Return, 3);
    QCOMPARE(run.Screen(), 4);
    QLineEdit *top = run.Graph().AxisBoxes(Axis::Vertical).back();
    QCOMPARE(QApplication::focusWidget(), top);
    // A failed check keeps the student in the box typed into.
    QTest::keyClicks(top, QStringLiteral("7"));
    Press(Qt::Key_Tab);
    QWidget *typing = QApplication::focusWidget();
    QVERIFY(typing != top);
    answers.Then(PressOk);
    Press(Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(run.Screen(), 4);
    QCOMPARE(answers.Remaining(), 0);
    // (The offscreen platform gives the window no activation back when the
    // message closes: the window's own focus is what the student returns to.)
    QCOMPARE(run.Frame().focusWidget(), typing);
    QVERIFY(Started(run));

    // Lesson 2 by its key from the box: the intro's Forward, then the line
    // exercise's graph pane, whose keys act at once.
    Press(Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(run.Screen(), 15);
    QCOMPARE(QApplication::focusWidget(), control.ForwardButton());
    PressTimes(Qt::Key_Return, 3);
    QCOMPARE(run.Screen(), 18);
    QCOMPARE(QApplication::focusWidget(), &run.Graph());
    QVERIFY(run.Graph().FocusMarksShown());
    Press(Qt::Key_3);
    QCOMPARE(run.Graph().ChosenHandle(), kEndHandle);
    const QLineF before = run.Doc().DataSet().m_studentLine;
    Press(Qt::Key_Up);
    QVERIFY(!SameLine(run.Doc().DataSet().m_studentLine, before));

    // Back, by its key: an example screen, Forward.
    Press(Qt::Key_Minus, Qt::KeypadModifier);
    QCOMPARE(run.Screen(), 17);
    QCOMPARE(QApplication::focusWidget(), control.ForwardButton());
    QCOMPARE(answers.Unexpected(), 0);
}

void TestHandleKeysFocus::paneKeysSwitchBetweenThePanes()
{
    RunningApp run;
    QVERIFY(Started(run));
    EnterScreen(run, 18);
    run.Graph().setFocus();
    QVERIFY(run.Graph().hasFocus());
    QCOMPARE(run.Graph().focusPolicy(), Qt::StrongFocus);
    Press(Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), run.Control().TextBox());
    Press(Qt::Key_F6);
    QVERIFY(run.Graph().hasFocus());
    Press(Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), run.Control().TextBox());
    Press(Qt::Key_F6, Qt::ShiftModifier);
    QVERIFY(run.Graph().hasFocus());
    // From a button of the text pane as well.
    run.Control().BackButton()->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_F6);
    QVERIFY(run.Graph().hasFocus());
    // Tab from the text pane's last button comes round to the graph pane on
    // a screen with a line to drag; not on one without.
    run.Control().ForwardButton()->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Tab);
    QVERIFY(run.Graph().hasFocus());
    QVERIFY(run.Graph().FocusMarksShown());
    EnterScreen(run, 16);
    QCOMPARE(run.Graph().focusPolicy(), Qt::NoFocus);
    QVERIFY(!run.Graph().FocusMarksShown());
}

// On a scaling screen F6 goes to the axis box that had the focus last (at
// first the top one), Tab keeps cycling the boxes, and F6 leaves them.
void TestHandleKeysFocus::paneKeysReachTheAxisBoxes()
{
    RunningApp run;
    QVERIFY(Started(run));
    EnterScreen(run, 4);
    const CGraphAxes &axes = run.Doc().Graph();
    QVERIFY(!run.Graph().AxisBoxes(Axis::Vertical).empty()
        && !run.Graph().AxisBoxes(Axis::Horizontal).empty());
    QTRY_VERIFY(run.Graph().AxisBoxes(Axis::Vertical).back()->hasFocus());
    Press(Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), run.Control().TextBox());
    Press(Qt::Key_F6);
    QVERIFY(run.Graph().AxisBoxes(Axis::Vertical).back()->hasFocus());
    Press(Qt::Key_Tab);
    QVERIFY(run.Graph().AxisBox(Axis::Vertical, axes.m_nYEdits - 2)->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    Press(Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), run.Control().TextBox());
    Press(Qt::Key_F6, Qt::ShiftModifier);
    QVERIFY(run.Graph().AxisBox(Axis::Vertical, axes.m_nYEdits - 2)->hasFocus());
    QCOMPARE(run.Graph().AxisBox(Axis::Vertical, axes.m_nYEdits - 2)->text(), QStringLiteral("12"));
    // A new scaling screen: its top box again, the one its set-up focused.
    Press(Qt::Key_F6);
    EnterScreen(run, 6);
    QTRY_VERIFY(run.Graph().AxisBoxes(Axis::Vertical).back()->hasFocus());
    Press(Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), run.Control().TextBox());
    Press(Qt::Key_F6);
    QVERIFY(run.Graph().AxisBoxes(Axis::Vertical).back()->hasFocus());
}

void TestHandleKeysFocus::focusMarksShowOnThePaneOnly()
{
    RunningApp run;
    QVERIFY(Started(run));
    EnterScreen(run, 39);
    CGraphView &view = run.Graph();
    // Focus from a click: no marks.
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(view.hasFocus());
    QVERIFY(!view.FocusMarksShown());
    QCOMPARE(DifferingPixels(OnPane(view), view.Picture()), 0);

    // A key shows them: the frame along the pane's edge and a square around
    // the chosen handle, over the picture on the pane only.
    Press(Qt::Key_3);
    QVERIFY(view.FocusMarksShown());
    const QImage shown = OnPane(view);
    QCOMPARE(shown.size(), view.Picture().size());
    QCOMPARE(shown.pixel(1, shown.height() / 2) & 0xFFFFFF, kMarkColor);
    QCOMPARE(shown.pixel(shown.width() / 2, 0) & 0xFFFFFF, kMarkColor);
    const QPoint end = Handle(run, kEndHandle);
    const int half = platform::ScaledPixels(HandleHitRadius + 3, view.PixelRatio());
    QCOMPARE(shown.pixel(end.x() - half, end.y()) & 0xFFFFFF, kMarkColor);
    QCOMPARE(shown.pixel(end.x(), end.y() + half) & 0xFFFFFF, kMarkColor);
    QVERIFY(view.Picture().pixel(1, shown.height() / 2) != shown.pixel(1, shown.height() / 2));
    CheckPictureIsFullPaint(view);

    // The square follows the chosen handle.
    Press(Qt::Key_1);
    const QPoint start = Handle(run, kStartHandle);
    const QImage moved = OnPane(view);
    QCOMPARE(moved.pixel(start.x() - half, start.y()) & 0xFFFFFF, kMarkColor);
    QVERIFY((moved.pixel(end.x() - half, end.y()) & 0xFFFFFF) != kMarkColor
        || (view.Picture().pixel(end.x() - half, end.y()) & 0xFFFFFF) == kMarkColor);

    // Never on paper: the page drawn with the marks up is the page drawn
    // without them.
    const auto page = [&view] {
        QImage image(2400, 3300, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setDotsPerMeterX(11811);
        image.setDotsPerMeterY(11811);
        platform::CExactPainter paper(&image, true);
        view.OnDraw(paper);
        return image;
    };
    const QImage withMarks = page();
    view.repaint();
    Press(Qt::Key_F6);
    QVERIFY(!view.FocusMarksShown());
    QCOMPARE(DifferingPixels(OnPane(view), view.Picture()), 0);
    QCOMPARE(page(), withMarks);

    // The mouse in the pane hides them again.
    Press(Qt::Key_F6);
    QVERIFY(view.FocusMarksShown());
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(!view.FocusMarksShown());
    QCOMPARE(DifferingPixels(OnPane(view), view.Picture()), 0);
}

// From the graph pane the accelerators keep their meaning: Ctrl+1 to Ctrl+4
// start lessons (plain 1 to 3 only choose handles), keypad plus and minus and
// Alt+Right and Alt+Left go Forward and Back, Enter presses Forward.
void TestHandleKeysFocus::enterAndAcceleratorsFromTheGraphPane()
{
    RunningApp run;
    QVERIFY(Started(run));
    EnterScreen(run, 18);
    FocusGraphPane(run);
    Press(Qt::Key_1);
    Press(Qt::Key_2);
    QCOMPARE(run.Screen(), 18);
    Press(Qt::Key_Minus, Qt::KeypadModifier);
    QCOMPARE(run.Screen(), 17);
    Press(Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(run.Screen(), 18);
    // Alt+Left and Alt+Right, which a screen reader leaves alone, do the same.
    FocusGraphPane(run);
    Press(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(run.Screen(), 17);
    Press(Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(run.Screen(), 18);
    FocusGraphPane(run);
    // Alt with an arrow moves no handle.
    const QLineF line = run.Doc().DataSet().m_studentLine;
    Press(Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(run.Screen(), 18);
    QCOMPARE(run.Doc().DataSet().m_studentLine.y1(), line.y1());
    Press(Qt::Key_4, Qt::ControlModifier);
    QCOMPARE(run.Screen(), 35);
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(run.Screen(), 36);
    Press(Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(run.Screen(), 1);
    // On the last screen Forward is off: Enter does nothing.
    Press(Qt::Key_5, Qt::ControlModifier);
    QCOMPARE(run.Screen(), 45);
    EnterScreen(run, kLastScreen);
    run.Graph().setFocus();
    Press(Qt::Key_Return);
    QCOMPARE(run.Screen(), kLastScreen);
}

QTEST_MAIN(TestHandleKeysFocus)
#include "tst_handlekeysfocus.moc"
