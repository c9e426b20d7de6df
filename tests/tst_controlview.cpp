// SPDX-License-Identifier: MIT
// The control pane in the running program: its layout (the text box above
// the buttons, at least 41 characters wide), Enter pressing the default button, the read-only box,
// and a pane without its screen file, and the text's scroll position kept when a failed check
// leaves the screen as it was.
#include "feedbackrecorder.h"
#include "session/navigation.h"
#include "shellharness.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

using namespace shelltest;
using namespace Qt::StringLiterals;

class TestControlView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void laidOutByItsLayouts();
    void enterPressesDefaultButton_data();
    void enterPressesDefaultButton();
    void enterOnFinalScreenDoesNothing();
    void longTextScrollsWithoutScrollBar();
    void failedCheckKeepsScrollPosition();
    void viewWithoutDocumentIgnoresButtons();
    void controlsAreFoundByTheirNames();
    void focusShowsAndDiffersFromTheDefault();

private:
    QTemporaryDir m_settings;
};

void TestControlView::initTestCase()
{
    QVERIFY(m_settings.isValid());
    isolateSettings(m_settings.path());
}

void TestControlView::laidOutByItsLayouts()
{
    RunningApp run;
    QVERIFY(run.started());
    ControlView &control = run.control();
    // The pane has its layout's least width, and the text box room for 41
    // average characters.
    QCOMPARE(control.width(), control.formSize().width());
    const QFontMetricsF metrics(control.font());
    const double character
        = metrics.horizontalAdvance(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"_s)
        / 52.0;
    QVERIFY(control.textBox()->viewport()->width() >= int(41 * character));
    const QRect text = control.textBox()->geometry();
    const QRect back = control.backButton()->geometry();
    const QRect forward = control.forwardButton()->geometry();
    const QRect c = control.rect();
    // The text box fills the width within the margins, and the height above
    // the buttons, which stand side by side at the bottom right, Forward
    // last; the margins are the same all round.
    const int margin = text.left();
    QVERIFY(margin > 0);
    QCOMPARE(text.top(), margin);
    QCOMPARE(c.right() - text.right(), margin);
    QCOMPARE(c.right() - forward.right(), margin);
    QCOMPARE(c.bottom() - forward.bottom(), margin);
    QCOMPARE(back.top(), forward.top());
    QCOMPARE(back.size(), forward.size());
    QVERIFY(back.right() < forward.left());
    QVERIFY(text.bottom() < forward.top());
    QVERIFY(back.left() > text.left());
    QVERIFY(control.forwardButton()->isDefault());
    QVERIFY(control.textBox()->isReadOnly());
    QCOMPARE(control.textBox()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Taller, the pane keeps the buttons at its bottom and the box follows.
    const int height = control.height();
    run.frame().resize(run.frame().width(), run.frame().height() + 100);
    QTRY_COMPARE(control.height(), height + 100);
    QCOMPARE(control.forwardButton()->geometry().bottom(), control.rect().bottom() - margin);
    QCOMPARE(control.textBox()->height(), text.height() + 100);
}

void TestControlView::enterPressesDefaultButton_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("after");
    QTest::newRow("text box, Return") << u"text"_s << int(Qt::Key_Return) << 3;
    QTest::newRow("text box, keypad Enter") << u"text"_s << int(Qt::Key_Enter) << 3;
    QTest::newRow("Forward button") << u"forward"_s << int(Qt::Key_Return) << 3;
    QTest::newRow("Back button presses Back") << u"back"_s << int(Qt::Key_Return) << 1;
    QTest::newRow("pane itself") << u"pane"_s << int(Qt::Key_Return) << 3;
}

void TestControlView::enterPressesDefaultButton()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, after);
    RunningApp run;
    QVERIFY(run.started());
    run.doc().enterScreen(2);
    run.showScreen(2);
    ControlView &control = run.control();
    QWidget *target = focus == u"text"_s ? static_cast<QWidget *>(control.textBox())
        : focus == u"forward"_s          ? static_cast<QWidget *>(control.forwardButton())
        : focus == u"back"_s             ? static_cast<QWidget *>(control.backButton())
                                         : static_cast<QWidget *>(&control);
    target->setFocus();
    QTest::keyClick(
        target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(run.screen(), after);
    // Enter in the graph pane presses Forward as well, whichever button of
    // this pane had the focus.
    QTest::keyClick(&run.graph(), Qt::Key_Return);
    QCOMPARE(run.screen(), after + 1);
}

void TestControlView::enterOnFinalScreenDoesNothing()
{
    RunningApp run;
    QVERIFY(run.started());
    run.doc().enterScreen(kLastScreen);
    run.showScreen(kLastScreen);
    run.control().textBox()->setFocus();
    QTest::keyClick(run.control().textBox(), Qt::Key_Return);
    QCOMPARE(run.screen(), kLastScreen);
}

void TestControlView::longTextScrollsWithoutScrollBar()
{
    RunningApp run;
    QVERIFY(run.started());
    run.frame().resize(900, 500);
    QCoreApplication::processEvents();
    // Screen 4 carries its data table below the text.
    run.doc().enterScreen(4);
    run.showScreen(4);
    QCoreApplication::processEvents();
    QPlainTextEdit *box = run.control().textBox();
    QVERIFY(box->toPlainText().contains(u"x\ty"_s));
    QScrollBar *bar = box->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QVERIFY(!bar->isVisible());
    // The wheel scrolls the text.
    QWheelEvent wheel(QPointF(20, 20), box->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(),
        QPoint(0, -360), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box->viewport(), &wheel);
    QVERIFY(bar->value() > 0);
    const int scrolled = bar->value();
    // The same text shown again stays where it was scrolled.
    run.showScreen(4);
    QCOMPARE(bar->value(), scrolled);
    // A new text (the screen entered afresh, with a new table) starts at
    // its top.
    run.doc().enterScreen(4);
    run.showScreen(4);
    QCOMPARE(bar->value(), 0);
}

void TestControlView::failedCheckKeepsScrollPosition()
{
    RunningApp run;
    QVERIFY(run.started());
    run.frame().resize(900, 500);
    QCoreApplication::processEvents();
    run.doc().enterScreen(4);
    run.showScreen(4);
    QCoreApplication::processEvents();
    QPlainTextEdit *box = run.control().textBox();
    QScrollBar *bar = box->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    // The student scrolls down to the data table ...
    bar->setValue(bar->maximum());
    const int scrolled = bar->value();
    QVERIFY(scrolled > 0);
    const QString text = box->toPlainText();
    // ... and clicks Forward with empty boxes: the check fails (the range
    // 0 to 0 misses the data) and the screen stays.
    FeedbackRecorder recorder;
    QTest::mouseClick(run.control().forwardButton(), Qt::LeftButton);
    QCOMPARE(run.doc().currentScreen(), 4);
    QCOMPARE(recorder.messages().size(), 1);
    QVERIFY(recorder.last().contains(u"does not include all of the data points"_s));
    QCOMPARE(box->toPlainText(), text);
    QCOMPARE(bar->value(), scrolled);
}

void TestControlView::viewWithoutDocumentIgnoresButtons()
{
    // A pane on its own, before its initial update: nothing to move, no crash.
    ControlView control;
    control.resize(control.formSize());
    control.forwardButton()->setEnabled(true);
    QTest::mouseClick(control.forwardButton(), Qt::LeftButton);
    control.showScreen(3);
    QCOMPARE(control.backEnabled(), true);
    QCOMPARE(control.text(), QString());
    control.showScreen(46);
    control.showScreen(-1);
    QCOMPARE(control.forwardEnabled(), true);
}

// The pane's controls carry names that say what they are, by which a test
// or a tool finds them.
void TestControlView::controlsAreFoundByTheirNames()
{
    ControlView control;
    QCOMPARE(control.findChild<QPlainTextEdit *>(u"lessonText"_s), control.textBox());
    QCOMPARE(control.findChild<QPushButton *>(u"backButton"_s), control.backButton());
    QCOMPARE(control.findChild<QPushButton *>(u"forwardButton"_s), control.forwardButton());
    QVERIFY(control.backButton() != control.forwardButton());
}

namespace {

// The pixels of a colour in a rectangle of an image.
int countColour(const QImage &image, QRgb colour, const QRect &within)
{
    int n = 0;
    const QRect area = within & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) == colour ? 1 : 0;
    return n;
}

} // namespace

// Where the focus is shows in the pane: a focused button has marks inside it
// that the default button (Forward, unfocused) has not, so that a focused
// Back never looks like the default Forward; the text box, whose own frame
// shows no focus, gets a frame around it.
void TestControlView::focusShowsAndDiffersFromTheDefault()
{
    RunningApp run;
    QVERIFY(run.started());
    run.frame().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&run.frame()));
    ControlView &pane = run.control();
    run.doc().enterScreen(24);
    pane.showScreen(24);
    QVERIFY(pane.backButton()->isEnabled() && pane.forwardButton()->isDefault());
    const QRgb mark = ControlView::focusMarkColor(pane.palette()).rgb();
    const auto inside = [&pane, mark](QPushButton *button) {
        const QImage image = pane.grab().toImage().convertToFormat(QImage::Format_RGB32);
        return countColour(image, mark, button->geometry().adjusted(2, 2, -2, -2));
    };
    const auto aroundText = [&pane, mark] {
        const QImage image = pane.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect frame = pane.textFocusFrame();
        return countColour(image, mark, frame)
            - countColour(image, mark, pane.textBox()->geometry());
    };

    pane.backButton()->setFocus(Qt::TabFocusReason);
    QVERIFY(pane.backButton()->hasFocus());
    QVERIFY(inside(pane.backButton()) > 20);
    QCOMPARE(inside(pane.forwardButton()), 0);
    QCOMPARE(aroundText(), 0);

    pane.forwardButton()->setFocus(Qt::TabFocusReason);
    QVERIFY(inside(pane.forwardButton()) > 20);
    QCOMPARE(inside(pane.backButton()), 0);

    pane.textBox()->setFocus(Qt::TabFocusReason);
    QVERIFY(pane.textBox()->hasFocus());
    const QRect frame = pane.textFocusFrame();
    QVERIFY(aroundText() >= frame.width() + frame.height());
    QCOMPARE(inside(pane.forwardButton()), 0);
    QCOMPARE(inside(pane.backButton()), 0);
}

QTEST_MAIN(TestControlView)
#include "tst_controlview.moc"
