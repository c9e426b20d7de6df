// SPDX-License-Identifier: MIT
// The line exercises done with keys in the main window: the panes, the
// focus and its marks, Enter and the accelerators from the graph pane.
#include "handlekeysfixture.h"

#include <QTest>

namespace {

constexpr QRgb kMarkColor = 0xFF00FF;

bool isLineExercise(int n)
{
    return n == 18 || n == 19 || (n >= 27 && n <= 30) || (n >= 38 && n <= 42 && n != 40);
}

bool isErrorExercise(int n)
{
    return n >= 27 && n <= 30;
}

// A dialog answered with keys on its focus widget.
ModalAnswers::Answer keyAnswer(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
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
ModalAnswers::Answer errorTypeByKeys(bool randomOnly)
{
    return [randomOnly](ErrorTypeDialog &dialog) {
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
        keyAnswer(Qt::Key_Return)(dialog);
    };
}

// Lays the student's line onto the correct line with keys alone: the middle
// handle up or down to the correct line's middle height, then the two ends
// onto the correct line's ends (in the order the clamps allow).
void fitWithKeys(RunningApp &run, bool bySpace)
{
    GraphView &view = run.graph();
    view.repaint();
    const GraphAxes &axes = run.doc().graph();
    const GraphLayout &layout = run.graph().graphLayout();
    const QLineF &correct = run.doc().dataSet().m_correctLine;
    const QPoint start = valueToPixel(axes, layout, correct.p1());
    const QPoint end = valueToPixel(axes, layout, correct.p2());
    const QPoint middle = valueToPixel(axes, layout, midpoint(correct));
    QVERIFY(plot(run).contains(start) && plot(run).contains(end) && plot(run).contains(middle));

    const KeySteps steps = ::steps(run);
    choose(run, kMiddleHandle, bySpace);
    QCOMPARE(view.chosenHandle(), kMiddleHandle);
    const QPoint from = handle(run, kMiddleHandle);
    pressMove(run, 0, middle.y() - from.y());
    // The shift is exact in values; the middle's pixel is truncated anew.
    QVERIFY(std::abs(handle(run, kMiddleHandle).y() - middle.y())
        <= leftOver(middle.y() - from.y(), steps) + 1);
    QCOMPARE(handle(run, kMiddleHandle).x(), from.x());

    const bool startFirst = start.x() < handle(run, kEndHandle).x();
    for (int handle : startFirst ? QList<int> { kStartHandle, kEndHandle }
                                 : QList<int> { kEndHandle, kStartHandle }) {
        choose(run, handle, bySpace);
        QCOMPARE(view.chosenHandle(), handle);
        const QPoint target = handle == kStartHandle ? start : end;
        const QPoint now = ::handle(run, handle);
        pressMove(run, target.x() - now.x(), target.y() - now.y());
        // On the target, or less than a step short of it on each axis.
        const QPoint shortBy(
            leftOver(target.x() - now.x(), steps) * (target.x() > now.x() ? 1 : -1),
            leftOver(target.y() - now.y(), steps) * (target.y() > now.y() ? 1 : -1));
        QCOMPARE(::handle(run, handle), target - shortBy);
    }
    // Each end is up to a key step short of the correct line's end and may
    // lie anywhere in that end's pixel: where the points scatter little (the
    // outlier exercise) the line can sit a pixel or two too high or too low.
    // The student is then told which way to go, and moves the middle handle
    // a step that way, as the message says.
    const PositionBasis basis = positionBasisOf(
        correct, run.doc().dataSet().m_points.points, run.doc().dataSet().m_leftOutPoint);
    for (int nudge = 0; nudge < 3; ++nudge) {
        const LineVerdict verdict = judgeLine(run.doc().dataSet().m_studentLine, correct, basis);
        if (verdict.result != ResultCode::WrongPosition)
            break;
        choose(run, kMiddleHandle, bySpace);
        pressMove(run, 0, verdict.advice == LineAdvice::MoveDown ? steps.one : -steps.one);
    }
    QCOMPARE(compareLines(run.doc().dataSet().m_studentLine, correct,
                 run.doc().dataSet().m_points.points, run.doc().dataSet().m_leftOutPoint),
        ResultCode::Correct);
    checkPictureIsFullPaint(view);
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
    isolateSettings(m_settings.path());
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
    QVERIFY(started(run));
    ModalAnswers answers;

    // From the text pane (F6 from Forward, where the welcome screen puts the
    // focus, goes to the graph pane first): the lesson's accelerator, then
    // Enter (Forward).
    QCOMPARE(QApplication::focusWidget(), run.control().forwardButton());
    press(Qt::Key_F6);
    press(Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), run.control().textBox());
    press(lessonKey, Qt::ControlModifier);
    QCOMPARE(run.screen(), firstScreen);
    QList<int> passed;
    int round = 0;
    while (run.screen() != endScreen) {
        const int n = run.screen();
        QVERIFY2(n >= firstScreen && n < endScreen, qPrintable(QString::number(n)));
        if (!isLineExercise(n)) {
            press(Qt::Key_Return);
            QCOMPARE(run.screen(), nextScreenIndex(n, false));
            continue;
        }
        // The exercise puts the focus into the graph pane, and shows it.
        QVERIFY(run.graph().hasFocus());
        QVERIFY(run.graph().focusMarksShown());
        fitWithKeys(run, round % 2 == 1);
        if (QTest::currentTestFailed())
            return;
        if (isErrorExercise(n))
            answers.then(errorTypeByKeys(run.doc().dataSet().m_systematicError == 0.0));
        answers.then(keyAnswer(Qt::Key_Return)); // the "correct" message
        if (round++ % 2 == 0)
            press(Qt::Key_Return);
        else
            press(Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(answers.remaining(), 0);
        QCOMPARE(answers.unexpected(), 0);
        QVERIFY2(run.doc().screens()[n].m_completed, qPrintable(answers.m_shown.join(u'|')));
        QCOMPARE(run.screen(), n + 1);
        passed << n;
        // The offscreen platform gives the window no activation back when a
        // dialog closes (a window system does); the focus is the window's.
        QVERIFY(started(run));
        // The next screen's work has the focus: its line, or Forward.
        if (run.doc().dataSet().m_fitLine)
            QVERIFY(run.graph().hasFocus());
        else
            QCOMPARE(QApplication::focusWidget(), run.control().forwardButton());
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
    QVERIFY(started(run));
    ModalAnswers answers;
    ControlView &control = run.control();
    QCOMPARE(QApplication::focusWidget(), control.forwardButton());

    // Lesson 1 by its key, then Forward by Enter to the first scaling
    // exercise: the top vertical box.
    press(Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(run.screen(), 1);
    QCOMPARE(QApplication::focusWidget(), control.forwardButton());
    pressTimes(Qt::Key_Return, 3);
    QCOMPARE(run.screen(), 4);
    QLineEdit *top = run.graph().axisBoxes(Axis::Vertical).back();
    QCOMPARE(QApplication::focusWidget(), top);
    // A failed check keeps the student in the box typed into.
    QTest::keyClicks(top, QStringLiteral("7"));
    press(Qt::Key_Tab);
    QWidget *typing = QApplication::focusWidget();
    QVERIFY(typing != top);
    answers.then(pressOk);
    press(Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(run.screen(), 4);
    QCOMPARE(answers.remaining(), 0);
    // (The offscreen platform gives the window no activation back when the
    // message closes: the window's own focus is what the student returns to.)
    QCOMPARE(run.frame().focusWidget(), typing);
    QVERIFY(started(run));

    // Lesson 2 by its key from the box: the intro's Forward, then the line
    // exercise's graph pane, whose keys act at once.
    press(Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(run.screen(), 15);
    QCOMPARE(QApplication::focusWidget(), control.forwardButton());
    pressTimes(Qt::Key_Return, 3);
    QCOMPARE(run.screen(), 18);
    QCOMPARE(QApplication::focusWidget(), &run.graph());
    QVERIFY(run.graph().focusMarksShown());
    press(Qt::Key_3);
    QCOMPARE(run.graph().chosenHandle(), kEndHandle);
    const QLineF before = run.doc().dataSet().m_studentLine;
    press(Qt::Key_Up);
    QVERIFY(!sameLine(run.doc().dataSet().m_studentLine, before));

    // Back, by its key: an example screen, Forward.
    press(Qt::Key_Minus, Qt::KeypadModifier);
    QCOMPARE(run.screen(), 17);
    QCOMPARE(QApplication::focusWidget(), control.forwardButton());
    QCOMPARE(answers.unexpected(), 0);
}

void TestHandleKeysFocus::paneKeysSwitchBetweenThePanes()
{
    RunningApp run;
    QVERIFY(started(run));
    enterScreen(run, 18);
    run.graph().setFocus();
    QVERIFY(run.graph().hasFocus());
    QCOMPARE(run.graph().focusPolicy(), Qt::StrongFocus);
    press(Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), run.control().textBox());
    press(Qt::Key_F6);
    QVERIFY(run.graph().hasFocus());
    press(Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), run.control().textBox());
    press(Qt::Key_F6, Qt::ShiftModifier);
    QVERIFY(run.graph().hasFocus());
    // From a button of the text pane as well.
    run.control().backButton()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_F6);
    QVERIFY(run.graph().hasFocus());
    // Tab from the text pane's last button comes round to the graph pane on
    // a screen with a line to drag; not on one without.
    run.control().forwardButton()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    QVERIFY(run.graph().hasFocus());
    QVERIFY(run.graph().focusMarksShown());
    enterScreen(run, 16);
    QCOMPARE(run.graph().focusPolicy(), Qt::NoFocus);
    QVERIFY(!run.graph().focusMarksShown());
}

// On a scaling screen F6 goes to the axis box that had the focus last (at
// first the top one), Tab keeps cycling the boxes, and F6 leaves them.
void TestHandleKeysFocus::paneKeysReachTheAxisBoxes()
{
    RunningApp run;
    QVERIFY(started(run));
    enterScreen(run, 4);
    const GraphAxes &axes = run.doc().graph();
    QVERIFY(!run.graph().axisBoxes(Axis::Vertical).empty()
        && !run.graph().axisBoxes(Axis::Horizontal).empty());
    QTRY_VERIFY(run.graph().axisBoxes(Axis::Vertical).back()->hasFocus());
    press(Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), run.control().textBox());
    press(Qt::Key_F6);
    QVERIFY(run.graph().axisBoxes(Axis::Vertical).back()->hasFocus());
    press(Qt::Key_Tab);
    QVERIFY(run.graph().axisBox(Axis::Vertical, axes.m_yEdits - 2)->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    press(Qt::Key_F6, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), run.control().textBox());
    press(Qt::Key_F6, Qt::ShiftModifier);
    QVERIFY(run.graph().axisBox(Axis::Vertical, axes.m_yEdits - 2)->hasFocus());
    QCOMPARE(run.graph().axisBox(Axis::Vertical, axes.m_yEdits - 2)->text(), QStringLiteral("12"));
    // A new scaling screen: its top box again, the one its set-up focused.
    press(Qt::Key_F6);
    enterScreen(run, 6);
    QTRY_VERIFY(run.graph().axisBoxes(Axis::Vertical).back()->hasFocus());
    press(Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), run.control().textBox());
    press(Qt::Key_F6);
    QVERIFY(run.graph().axisBoxes(Axis::Vertical).back()->hasFocus());
}

void TestHandleKeysFocus::focusMarksShowOnThePaneOnly()
{
    RunningApp run;
    QVERIFY(started(run));
    enterScreen(run, 39);
    GraphView &view = run.graph();
    // Focus from a click: no marks.
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(view.hasFocus());
    QVERIFY(!view.focusMarksShown());
    QCOMPARE(differingPixels(paneImage(view), view.picture()), 0);

    // A key shows them: the frame along the pane's edge and a square around
    // the chosen handle, over the picture on the pane only.
    press(Qt::Key_3);
    QVERIFY(view.focusMarksShown());
    const QImage shown = paneImage(view);
    QCOMPARE(shown.size(), view.picture().size());
    QCOMPARE(shown.pixel(1, shown.height() / 2) & 0xFFFFFF, kMarkColor);
    QCOMPARE(shown.pixel(shown.width() / 2, 0) & 0xFFFFFF, kMarkColor);
    const QPoint end = handle(run, kEndHandle);
    const int half = platform::scaledPixels(HandleHitRadius + 3, view.pixelRatio());
    QCOMPARE(shown.pixel(end.x() - half, end.y()) & 0xFFFFFF, kMarkColor);
    QCOMPARE(shown.pixel(end.x(), end.y() + half) & 0xFFFFFF, kMarkColor);
    QVERIFY(view.picture().pixel(1, shown.height() / 2) != shown.pixel(1, shown.height() / 2));
    checkPictureIsFullPaint(view);

    // The square follows the chosen handle.
    press(Qt::Key_1);
    const QPoint start = handle(run, kStartHandle);
    const QImage moved = paneImage(view);
    QCOMPARE(moved.pixel(start.x() - half, start.y()) & 0xFFFFFF, kMarkColor);
    QVERIFY((moved.pixel(end.x() - half, end.y()) & 0xFFFFFF) != kMarkColor
        || (view.picture().pixel(end.x() - half, end.y()) & 0xFFFFFF) == kMarkColor);

    // Never on paper: the page drawn with the marks up is the page drawn
    // without them.
    const auto page = [&view] {
        QImage image(2400, 3300, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setDotsPerMeterX(11811);
        image.setDotsPerMeterY(11811);
        platform::ExactPainter paper(&image, true);
        view.drawScreen(paper);
        return image;
    };
    const QImage withMarks = page();
    view.repaint();
    press(Qt::Key_F6);
    QVERIFY(!view.focusMarksShown());
    QCOMPARE(differingPixels(paneImage(view), view.picture()), 0);
    QCOMPARE(page(), withMarks);

    // The mouse in the pane hides them again.
    press(Qt::Key_F6);
    QVERIFY(view.focusMarksShown());
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(!view.focusMarksShown());
    QCOMPARE(differingPixels(paneImage(view), view.picture()), 0);
}

// From the graph pane the accelerators keep their meaning: Ctrl+1 to Ctrl+4
// start lessons (plain 1 to 3 only choose handles), keypad plus and minus and
// Alt+Right and Alt+Left go Forward and Back, Enter presses Forward.
void TestHandleKeysFocus::enterAndAcceleratorsFromTheGraphPane()
{
    RunningApp run;
    QVERIFY(started(run));
    enterScreen(run, 18);
    focusGraphPane(run);
    press(Qt::Key_1);
    press(Qt::Key_2);
    QCOMPARE(run.screen(), 18);
    press(Qt::Key_Minus, Qt::KeypadModifier);
    QCOMPARE(run.screen(), 17);
    press(Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(run.screen(), 18);
    // Alt+Left and Alt+Right, which a screen reader leaves alone, do the same.
    focusGraphPane(run);
    press(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(run.screen(), 17);
    press(Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(run.screen(), 18);
    focusGraphPane(run);
    // Alt with an arrow moves no handle.
    const QLineF line = run.doc().dataSet().m_studentLine;
    press(Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(run.screen(), 18);
    QCOMPARE(run.doc().dataSet().m_studentLine.y1(), line.y1());
    press(Qt::Key_4, Qt::ControlModifier);
    QCOMPARE(run.screen(), 35);
    press(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(run.screen(), 36);
    press(Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(run.screen(), 1);
    // On the last screen Forward is off: Enter does nothing.
    press(Qt::Key_5, Qt::ControlModifier);
    QCOMPARE(run.screen(), 45);
    enterScreen(run, kLastScreen);
    run.graph().setFocus();
    press(Qt::Key_Return);
    QCOMPARE(run.screen(), kLastScreen);
}

QTEST_MAIN(TestHandleKeysFocus)
#include "tst_handlekeysfocus.moc"
