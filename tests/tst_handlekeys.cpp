// SPDX-License-Identifier: MIT
// The line exercises without a mouse, in the real main window driven by QTest
// key input only: F6 and Shift+F6 between the panes, the handles chosen with
// 1, 2, 3 and Space and moved with the arrow keys (one logical pixel, ten with
// Shift) with the clamps and the freeze of dragging, Enter and keypad plus
// for Forward, the dialogs answered with keys. After key moves the kept
// picture must equal a full paint byte for byte; the focus marks show on the
// pane only, never in the kept picture, on paper or after a click. CTest runs
// it at the ratios 1, 1.25, 1.5 and 2: a key step is then the ratio's device
// pixels, rounded, and a distance that is no whole number of steps is reached
// to within one step.
#include "exercise/line.h"
#include "grading/linefitcheck.h"
#include "graph/grapheditboxes.h"
#include "graph/graphgeometry.h"
#include "graph/handledrag.h"
#include "platform/exactpainter.h"
#include "session/navigation.h"
#include "shellharness.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>

using namespace shelltest;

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

// A key pressed as the keyboard presses it: on the widget with the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY2(focus, "no widget has the keyboard focus");
    QTest::keyClick(focus, key, modifiers);
}

void PressTimes(Qt::Key key, int times, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    for (int i = 0; i < times; ++i)
        Press(key, modifiers);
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

bool InGraphPane(RunningApp &run)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && (focus == &run.Graph() || run.Graph().isAncestorOf(focus));
}

QPoint Handle(RunningApp &run, int handle)
{
    return HandlePixel(run.Doc().Graph(), run.Graph().Layout(), run.Doc().DataSet(), handle);
}

QRect Plot(RunningApp &run)
{
    return run.Graph().Layout().plot;
}

bool SameLine(const QLineF &a, const QLineF &b)
{
    return a.x1() == b.x1() && a.y1() == b.y1() && a.x2() == b.x2() && a.y2() == b.y2();
}

// The device pixels of the picture that one arrow press (one logical pixel)
// and one Shift+arrow press (ten logical pixels) move a handle by.
struct KeySteps
{
    int one;
    int ten;
};

KeySteps Steps(RunningApp &run)
{
    const double ratio = run.Graph().PixelRatio();
    return { int(std::lround(ratio)), int(std::lround(10 * ratio)) };
}

// What of a move of `distance` device pixels the keys cannot make: the part
// left over after the Shift steps and the single steps.
int LeftOver(int distance, KeySteps steps)
{
    return std::abs(distance) % steps.ten % steps.one;
}

// The keys for a move of (dx, dy) device pixels: Shift+arrow for each ten
// steps, an arrow for each step left over; what is less than one step stays.
void PressMove(RunningApp &run, int dx, int dy)
{
    const KeySteps steps = Steps(run);
    const Qt::Key horizontal = dx < 0 ? Qt::Key_Left : Qt::Key_Right;
    const Qt::Key vertical = dy < 0 ? Qt::Key_Up : Qt::Key_Down;
    PressTimes(horizontal, std::abs(dx) / steps.ten, Qt::ShiftModifier);
    PressTimes(horizontal, std::abs(dx) % steps.ten / steps.one);
    PressTimes(vertical, std::abs(dy) / steps.ten, Qt::ShiftModifier);
    PressTimes(vertical, std::abs(dy) % steps.ten / steps.one);
}

// Chooses a handle with its digit, or by stepping with Space from the one
// chosen now (along the line: start, middle, end).
void Choose(RunningApp &run, int handle, bool bySpace)
{
    if (!bySpace) {
        Press(handle == kStartHandle ? Qt::Key_1 : handle == kMiddleHandle ? Qt::Key_2 : Qt::Key_3);
        return;
    }
    const auto along = [](int h) { return h == kStartHandle ? 0 : h == kMiddleHandle ? 1 : 2; };
    PressTimes(Qt::Key_Space, (along(handle) - along(run.Graph().ChosenHandle()) + 3) % 3);
}

// Brings the focus into the graph pane with F6 (once or twice).
void FocusGraphPane(RunningApp &run)
{
    for (int i = 0; i < 2 && !InGraphPane(run); ++i)
        Press(Qt::Key_F6);
    QVERIFY(InGraphPane(run));
}

// The kept picture must be exactly what a full paint of the same state draws.
void CheckPictureIsFullPaint(CGraphView &view)
{
    const QImage kept = view.Picture().copy();
    view.repaint();
    const QImage &full = view.Picture();
    QCOMPARE(kept.size(), full.size());
    if (kept == full)
        return;
    QRect differing;
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x)
            if (kept.pixel(x, y) != full.pixel(x, y))
                differing |= QRect(x, y, 1, 1);
    QFAIL(qPrintable(QStringLiteral("the picture after the key moves differs from a full paint "
                                    "in (%1, %2) to (%3, %4)")
                         .arg(differing.left())
                         .arg(differing.top())
                         .arg(differing.right())
                         .arg(differing.bottom())));
}

// What the pane shows, drawn by its paint event (focus marks included), in
// device pixels.
QImage OnPane(CGraphView &view)
{
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels of `image` that differ from `picture`.
int DifferingPixels(const QImage &image, const QImage &picture)
{
    int count = 0;
    for (int y = 0; y < qMin(image.height(), picture.height()); ++y)
        for (int x = 0; x < qMin(image.width(), picture.width()); ++x)
            count += image.pixel(x, y) != picture.pixel(x, y);
    return count;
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

// The program started, its window active with the keyboard focus in it.
bool Started(RunningApp &run)
{
    if (!run.Started())
        return false;
    run.Frame().activateWindow();
    return QTest::qWaitForWindowActive(&run.Frame()) && QApplication::focusWidget();
}

void EnterScreen(RunningApp &run, int n)
{
    run.Doc().EnterScreen(n);
    run.ShowScreen(n);
    run.Graph().repaint();
}

} // namespace

class TestHandleKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyLineExercisePassedWithKeys_data();
    void everyLineExercisePassedWithKeys();
    void focusGoesWhereTheScreensWorkIs();
    void paneKeysSwitchBetweenThePanes();
    void paneKeysReachTheAxisBoxes();
    void spaceStepsThroughTheHandles();
    void anArrowMovesOneLogicalPixel_data();
    void anArrowMovesOneLogicalPixel();
    void endHandlesStopOnePixelFromTheOtherEnd_data();
    void endHandlesStopOnePixelFromTheOtherEnd();
    void handlesFreezeAtThePlotEdges_data();
    void handlesFreezeAtThePlotEdges();
    void endOutsideThePlotStaysUntilTheMiddleBringsItBack();
    void keysLeaveLinelessScreensAlone();
    void focusMarksShowOnThePaneOnly();
    void enterAndAcceleratorsFromTheGraphPane();

private:
    QTemporaryDir m_settings;
};

void TestHandleKeys::initTestCase()
{
    QVERIFY(m_settings.isValid());
    IsolateSettings(m_settings.path());
}

void TestHandleKeys::everyLineExercisePassedWithKeys_data()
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
void TestHandleKeys::everyLineExercisePassedWithKeys()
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
void TestHandleKeys::focusGoesWhereTheScreensWorkIs()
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

void TestHandleKeys::paneKeysSwitchBetweenThePanes()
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
void TestHandleKeys::paneKeysReachTheAxisBoxes()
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

void TestHandleKeys::spaceStepsThroughTheHandles()
{
    RunningApp run;
    QVERIFY(Started(run));
    EnterScreen(run, 38);
    FocusGraphPane(run);
    CGraphView &view = run.Graph();
    QCOMPARE(view.ChosenHandle(), kStartHandle);
    const QList<int> forward { kMiddleHandle, kEndHandle, kStartHandle, kMiddleHandle };
    for (int handle : forward) {
        Press(Qt::Key_Space);
        QCOMPARE(view.ChosenHandle(), handle);
    }
    Press(Qt::Key_Space, Qt::ShiftModifier);
    QCOMPARE(view.ChosenHandle(), kStartHandle);
    Press(Qt::Key_Space, Qt::ShiftModifier);
    QCOMPARE(view.ChosenHandle(), kEndHandle);
    Press(Qt::Key_1);
    QCOMPARE(view.ChosenHandle(), kStartHandle);
    Press(Qt::Key_3);
    QCOMPARE(view.ChosenHandle(), kEndHandle);
    Press(Qt::Key_2);
    QCOMPARE(view.ChosenHandle(), kMiddleHandle);

    // The arrows move the chosen handle only: here the end, by one and ten
    // logical pixels.
    const auto [one, ten] = Steps(run);
    Press(Qt::Key_3);
    const QPoint start = Handle(run, kStartHandle);
    const QPoint end = Handle(run, kEndHandle);
    Press(Qt::Key_Up);
    QCOMPARE(Handle(run, kEndHandle), end + QPoint(0, -one));
    Press(Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(Handle(run, kEndHandle), end + QPoint(0, -one - ten));
    Press(Qt::Key_Left, Qt::ShiftModifier);
    Press(Qt::Key_Right);
    QCOMPARE(Handle(run, kEndHandle), end + QPoint(one - ten, -one - ten));
    QCOMPARE(Handle(run, kStartHandle), start);
    // The middle moves the whole line; the start keeps its own steps.
    Press(Qt::Key_2);
    Press(Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(Handle(run, kStartHandle), start + QPoint(0, -ten));
    Press(Qt::Key_1);
    Press(Qt::Key_Right);
    QCOMPARE(Handle(run, kStartHandle), start + QPoint(one, -ten));
    CheckPictureIsFullPaint(view);
    // A new screen starts at the start handle; the same screen keeps it.
    Press(Qt::Key_3);
    EnterScreen(run, 38);
    QCOMPARE(view.ChosenHandle(), kEndHandle);
    EnterScreen(run, 39);
    QCOMPARE(view.ChosenHandle(), kStartHandle);
}

void TestHandleKeys::anArrowMovesOneLogicalPixel_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QPoint>("direction");
    for (bool shift : { false, true }) {
        const char *with = shift ? "Shift+" : "";
        QTest::addRow("%sleft", with) << Qt::Key_Left << shift << QPoint(-1, 0);
        QTest::addRow("%sright", with) << Qt::Key_Right << shift << QPoint(1, 0);
        QTest::addRow("%sup", with) << Qt::Key_Up << shift << QPoint(0, -1);
        QTest::addRow("%sdown", with) << Qt::Key_Down << shift << QPoint(0, 1);
    }
}

// One press moves the end handle one logical pixel of the screen (ten with
// Shift): the ratio's device pixels of the picture, rounded, which is within
// half a logical pixel of the length asked for; the other end stays.
void TestHandleKeys::anArrowMovesOneLogicalPixel()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, shift);
    QFETCH(QPoint, direction);
    RunningApp run;
    QVERIFY(Started(run));
    EnterScreen(run, 38);
    FocusGraphPane(run);
    // The line across the middle of the plot, with room for two Shift
    // steps each way around its end.
    const CGraphAxes &axes = run.Doc().Graph();
    const double midY = axes.m_yMin + axes.m_yRange / 2;
    run.Doc().DataSet().m_studentLine
        = QLineF(axes.m_xMin + axes.m_xRange * 0.3, midY, axes.m_xMin + axes.m_xRange * 0.7, midY);
    run.Graph().repaint();
    Choose(run, kEndHandle, false);
    const double ratio = run.Graph().PixelRatio();
    const int logical = shift ? 10 : 1;
    const QPoint start = Handle(run, kStartHandle);
    const QPoint from = Handle(run, kEndHandle);
    QVERIFY(Plot(run).contains(from + 2 * logical * ratio * direction));
    Press(key, shift ? Qt::ShiftModifier : Qt::NoModifier);
    const QPoint moved = Handle(run, kEndHandle) - from;
    QCOMPARE(moved, int(std::lround(logical * ratio)) * direction);
    QVERIFY(std::abs(moved.manhattanLength() / ratio - logical) < 0.5);
    QCOMPARE(Handle(run, kStartHandle), start);
    CheckPictureIsFullPaint(run.Graph());
}

void TestHandleKeys::endHandlesStopOnePixelFromTheOtherEnd_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("handle");
    QTest::newRow("start pushed right, screen 18") << 18 << kStartHandle;
    QTest::newRow("end pushed left, screen 18") << 18 << kEndHandle;
    QTest::newRow("start pushed right, screen 42") << 42 << kStartHandle;
    QTest::newRow("end pushed left, screen 29") << 29 << kEndHandle;
}

void TestHandleKeys::endHandlesStopOnePixelFromTheOtherEnd()
{
    QFETCH(int, screen);
    QFETCH(int, handle);
    RunningApp run;
    QVERIFY(Started(run));
    EnterScreen(run, screen);
    FocusGraphPane(run);
    Choose(run, handle, false);
    const int other = handle == kStartHandle ? kEndHandle : kStartHandle;
    const QPoint fixed = Handle(run, other);
    const QPoint moving = Handle(run, handle);
    const int distance = std::abs(fixed.x() - moving.x());
    const Qt::Key towards = handle == kStartHandle ? Qt::Key_Right : Qt::Key_Left;
    const KeySteps steps = Steps(run);
    // Ten-pixel steps up to the other end and beyond, then single ones.
    PressTimes(towards, distance / steps.ten + 3, Qt::ShiftModifier);
    const int held = fixed.x() + (handle == kStartHandle ? -1 : 1);
    QCOMPARE(Handle(run, handle), QPoint(held, moving.y()));
    const QLineF line = run.Doc().DataSet().m_studentLine;
    PressTimes(towards, 3);
    QVERIFY(SameLine(run.Doc().DataSet().m_studentLine, line));
    QCOMPARE(Handle(run, other), fixed);
    // Up and down still work at the clamp; back away works too.
    Press(Qt::Key_Up);
    QCOMPARE(Handle(run, handle), QPoint(held, moving.y() - steps.one));
    Press(handle == kStartHandle ? Qt::Key_Left : Qt::Key_Right);
    QCOMPARE(Handle(run, handle),
        QPoint(held + (handle == kStartHandle ? -steps.one : steps.one), moving.y() - steps.one));
    CheckPictureIsFullPaint(run.Graph());
}

void TestHandleKeys::handlesFreezeAtThePlotEdges_data()
{
    QTest::addColumn<int>("handle");
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("start up to the top") << kStartHandle << Qt::Key_Up;
    QTest::newRow("start down to the bottom") << kStartHandle << Qt::Key_Down;
    QTest::newRow("start left to the left edge") << kStartHandle << Qt::Key_Left;
    QTest::newRow("end right to the right edge") << kEndHandle << Qt::Key_Right;
    QTest::newRow("end up to the top") << kEndHandle << Qt::Key_Up;
    QTest::newRow("middle up to the top") << kMiddleHandle << Qt::Key_Up;
    QTest::newRow("middle down to the bottom") << kMiddleHandle << Qt::Key_Down;
}

// A handle goes by single steps up to the last pixel inside the plot area
// (or, when the distance is no whole number of steps, less than a step short
// of it) and no further; a step that would leave the plot moves nothing, as
// a mouse move outside freezes the line.
void TestHandleKeys::handlesFreezeAtThePlotEdges()
{
    QFETCH(int, handle);
    QFETCH(Qt::Key, key);
    RunningApp run;
    QVERIFY(Started(run));
    EnterScreen(run, 19);
    FocusGraphPane(run);
    Choose(run, handle, true);
    const QRect plot = Plot(run);
    const QPoint from = Handle(run, handle);
    int distance = 0;
    QPoint edge = from;
    switch (key) {
    case Qt::Key_Up:
        edge.setY(plot.top());
        distance = from.y() - plot.top();
        break;
    case Qt::Key_Down:
        edge.setY(plot.bottom());
        distance = plot.bottom() - from.y();
        break;
    case Qt::Key_Left:
        edge.setX(plot.left());
        distance = from.x() - plot.left();
        break;
    default:
        edge.setX(plot.right());
        distance = plot.right() - from.x();
        break;
    }
    const KeySteps steps = Steps(run);
    // Five steps and what is left over short of the edge: a ten-step press
    // freezes there.
    const int shortBy = 5 * steps.one;
    QVERIFY(distance > shortBy + steps.one);
    const int leftOver = LeftOver(distance - shortBy, steps);
    PressTimes(key, (distance - shortBy) / steps.ten, Qt::ShiftModifier);
    PressTimes(key, (distance - shortBy) % steps.ten / steps.one);
    const QPoint shortOfEdge = Handle(run, handle);
    // The middle's pixel is truncated anew: one either way.
    QVERIFY(std::abs((shortOfEdge - edge).manhattanLength() - shortBy - leftOver) <= 1);
    const QLineF before = run.Doc().DataSet().m_studentLine;
    Press(key, Qt::ShiftModifier);
    QVERIFY(SameLine(run.Doc().DataSet().m_studentLine, before));
    // Single steps go up to the edge and stop there.
    PressTimes(key, 8);
    QVERIFY(std::abs((Handle(run, handle) - edge).manhattanLength() - leftOver) <= 1);
    const QLineF atEdge = run.Doc().DataSet().m_studentLine;
    PressTimes(key, 3);
    QVERIFY(SameLine(run.Doc().DataSet().m_studentLine, atEdge));
    if (handle != kMiddleHandle)
        QCOMPARE((Handle(run, handle) - edge).manhattanLength(), leftOver);
    CheckPictureIsFullPaint(run.Graph());
}

// The middle handle may push an end out of the plot; that end's keys then do
// nothing until the middle brings it back in.
void TestHandleKeys::endOutsideThePlotStaysUntilTheMiddleBringsItBack()
{
    RunningApp run;
    QVERIFY(Started(run));
    EnterScreen(run, 41);
    FocusGraphPane(run);
    Choose(run, kMiddleHandle, false);
    const QRect plot = Plot(run);
    const QPoint middle = Handle(run, kMiddleHandle);
    const int toRight = plot.right() - middle.x();
    PressMove(run, toRight - 2, 0);
    QVERIFY(!plot.contains(Handle(run, kEndHandle)));
    Choose(run, kEndHandle, false);
    const QLineF out = run.Doc().DataSet().m_studentLine;
    for (Qt::Key key : { Qt::Key_Left, Qt::Key_Up, Qt::Key_Down, Qt::Key_Right })
        Press(key);
    QVERIFY(SameLine(run.Doc().DataSet().m_studentLine, out));
    Choose(run, kMiddleHandle, false);
    PressMove(run, -(toRight - 2), 0);
    QVERIFY(plot.contains(Handle(run, kEndHandle)));
    Choose(run, kEndHandle, false);
    const QPoint end = Handle(run, kEndHandle);
    Press(Qt::Key_Up);
    QCOMPARE(Handle(run, kEndHandle), end + QPoint(0, -Steps(run).one));
    CheckPictureIsFullPaint(run.Graph());
}

// Screens without a line to drag: the handle keys change nothing, draw
// nothing and show no marks; Enter still goes Forward.
void TestHandleKeys::keysLeaveLinelessScreensAlone()
{
    RunningApp run;
    QVERIFY(Started(run));
    EnterScreen(run, 17);
    run.Graph().setFocus();
    const QImage before = run.Graph().Picture().copy();
    const QLineF line = run.Doc().DataSet().m_studentLine;
    for (Qt::Key key : { Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_Space, Qt::Key_Left, Qt::Key_Up })
        Press(key);
    run.Graph().repaint();
    QCOMPARE(run.Screen(), 17);
    QVERIFY(SameLine(run.Doc().DataSet().m_studentLine, line));
    QCOMPARE(run.Graph().Picture(), before);
    QVERIFY(!run.Graph().FocusMarksShown());
    QCOMPARE(DifferingPixels(OnPane(run.Graph()), run.Graph().Picture()), 0);
    Press(Qt::Key_Return);
    QCOMPARE(run.Screen(), 18);
}

void TestHandleKeys::focusMarksShowOnThePaneOnly()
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
void TestHandleKeys::enterAndAcceleratorsFromTheGraphPane()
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

QTEST_MAIN(TestHandleKeys)
#include "tst_handlekeys.moc"
