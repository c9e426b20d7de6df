// SPDX-License-Identifier: MIT
// The boxes along the axes of the own-data graph, into which the student
// types the scale: where they stand (at the ticks of the layout the picture
// is drawn with, at the pane's device pixel ratio), after a resize too, their
// size, names, font and Tab order, what typing into them hands the session,
// and keys in a box leaving the line alone. Run at ratio 1 and, registered
// again, at ratio 2.
#include "owndataboxesfixture.h"

class TestOwnDataBoxPlacement : public OwnDataBoxesFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void boxesStandAtTheTicksOfThePicture();
    void boxesFollowAResize();
    void namesSizeAndFont();
    void tabGoesThroughTheBoxes();
    void typedTextsReachTheSession();
    void keysInABoxLeaveTheLine_data();
    void keysInABoxLeaveTheLine();
};

void TestOwnDataBoxPlacement::initTestCase()
{
    startTests();
}

// After a paint, every box stands exactly where the layout the picture was
// drawn with puts it, and that layout is the one the boxes were laid out
// with apart from the paint.
void TestOwnDataBoxPlacement::boxesStandAtTheTicksOfThePicture()
{
    Workspace w(m_dir.filePath(u"at.ini"_s), m_dir.filePath(u"kept"_s));
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    // The run is at the ratio it was registered for, or it tests nothing new.
    QCOMPARE(w.view->devicePixelRatioF(), expectedRatio());
    fillLab(w.session);
    w.paint();
    const GraphLayout &painted = w.view->graphLayout();
    QVERIFY(w.view->axes().m_editMode);
    QCOMPARE(painted.pixelRatio, expectedRatio());
    QCOMPARE(painted.xBoxTopLeft.size(), qsizetype(kOwnScaleBoxes));
    QCOMPARE(painted.yBoxTopLeft.size(), qsizetype(kOwnScaleBoxes));
    const GraphLayout &placed = w.link->boxes()->graphLayout();
    QCOMPARE(placed.plot, painted.plot);
    QCOMPARE(placed.xBoxTopLeft, painted.xBoxTopLeft);
    QCOMPARE(placed.yBoxTopLeft, painted.yBoxTopLeft);
    const double ratio = expectedRatio();
    const QRectF plot(painted.plot.left() / ratio, painted.plot.top() / ratio,
        painted.plot.width() / ratio, painted.plot.height() / ratio);
    for (int i = 0; i < kOwnScaleBoxes; ++i) {
        QLineEdit *x = w.box(Axis::Horizontal, i);
        QLineEdit *y = w.box(Axis::Vertical, i);
        QVERIFY(x && y);
        QVERIFY(x->isVisible() && y->isVisible());
        QCOMPARE(x->pos(), painted.xBoxTopLeft[i]);
        QCOMPARE(y->pos(), painted.yBoxTopLeft[i]);
        // Outside the plot, inside the pane.
        QVERIFY(!QRectF(x->geometry()).intersects(plot));
        QVERIFY(!QRectF(y->geometry()).intersects(plot));
        QVERIFY(w.view->rect().contains(x->geometry()));
        QVERIFY(w.view->rect().contains(y->geometry()));
    }
    // From the left and from the bottom.
    for (int i = 1; i < kOwnScaleBoxes; ++i) {
        QVERIFY(w.box(Axis::Horizontal, i)->x() > w.box(Axis::Horizontal, i - 1)->x());
        QVERIFY(w.box(Axis::Vertical, i)->y() < w.box(Axis::Vertical, i - 1)->y());
    }
}

// A resize moves the boxes at once, before any paint, to the ticks of the
// new size; the next paint agrees.
void TestOwnDataBoxPlacement::boxesFollowAResize()
{
    Workspace w(m_dir.filePath(u"resize.ini"_s), m_dir.filePath(u"kept"_s));
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    fillLab(w.session);
    w.paint();
    const QPoint rightBefore = w.box("xAxisBox4")->pos();
    const QPoint topBefore = w.box("yAxisBox4")->pos();
    w.view->setMinimumSize(0, 0);
    w.view->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w.view->setFixedSize(w.view->width() - 120, w.view->height() - 80);
    QVERIFY(w.box("xAxisBox4")->x() < rightBefore.x());
    QVERIFY(w.box("xAxisBox4")->y() < rightBefore.y());
    QVERIFY(w.box("yAxisBox4")->pos() == topBefore);
    w.paint();
    QCOMPARE(w.box("xAxisBox4")->pos(), w.view->graphLayout().xBoxTopLeft[4]);
    QCOMPARE(w.box("yAxisBox0")->pos(), w.view->graphLayout().yBoxTopLeft[0]);
}

void TestOwnDataBoxPlacement::namesSizeAndFont()
{
    Workspace w(m_dir.filePath(u"names.ini"_s), m_dir.filePath(u"kept"_s));
    const QSize size = editBoxSize(editBoxFont());
    QVERIFY(!size.isEmpty());
    for (int i = 0; i < kOwnScaleBoxes; ++i) {
        for (const Axis axis : { Axis::Horizontal, Axis::Vertical }) {
            QLineEdit *box = w.box(axis, i);
            QVERIFY(box);
            QCOMPARE(box->parentWidget(), w.view);
            QCOMPARE(box->size(), size);
            QCOMPARE(box->font(), editBoxFont());
        }
    }
    QCOMPARE(w.box("yAxisBox4")->accessibleName(), u"vertical axis, top value"_s);
    QCOMPARE(w.box("yAxisBox3")->accessibleName(), u"vertical axis, second value"_s);
    QCOMPARE(w.box("yAxisBox0")->accessibleName(), u"vertical axis, bottom value"_s);
    QCOMPARE(w.box("xAxisBox0")->accessibleName(), u"horizontal axis, left value"_s);
    QCOMPARE(w.box("xAxisBox1")->accessibleName(), u"horizontal axis, second value"_s);
    QCOMPARE(w.box("xAxisBox4")->accessibleName(), u"horizontal axis, right value"_s);
}

// Tab from the graph enters at the top vertical box, then goes down the
// vertical boxes, along the horizontal ones and on to the pane beside the
// graph, never trapped in the boxes; Shift+Tab goes back the same way and
// from the top vertical box to the graph.
void TestOwnDataBoxPlacement::tabGoesThroughTheBoxes()
{
    Workspace w(m_dir.filePath(u"tab.ini"_s), m_dir.filePath(u"kept"_s));
    QApplication::setActiveWindow(&w.window);
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.view->setFocus(Qt::OtherFocusReason);
    QVERIFY(w.view->hasFocus());
    QTest::keyClick(w.view, Qt::Key_Tab);
    const QStringList order { u"yAxisBox4"_s, u"yAxisBox3"_s, u"yAxisBox2"_s, u"yAxisBox1"_s,
        u"yAxisBox0"_s, u"xAxisBox0"_s, u"xAxisBox1"_s, u"xAxisBox2"_s, u"xAxisBox3"_s,
        u"xAxisBox4"_s };
    for (const QString &name : order) {
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Past the last box: the pane's widgets, as the window's Tab order has
    // them.
    QVERIFY(QApplication::focusWidget());
    QVERIFY2(w.pane->isAncestorOf(QApplication::focusWidget()),
        qPrintable(QApplication::focusWidget()->objectName()));
    w.box("xAxisBox4")->setFocus(Qt::OtherFocusReason);
    const QStringList backwards { u"xAxisBox3"_s, u"xAxisBox2"_s, u"xAxisBox1"_s, u"xAxisBox0"_s,
        u"yAxisBox0"_s, u"yAxisBox1"_s, u"yAxisBox2"_s, u"yAxisBox3"_s, u"yAxisBox4"_s };
    for (const QString &name : backwards) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), w.view);
}

void TestOwnDataBoxPlacement::typedTextsReachTheSession()
{
    Workspace w(m_dir.filePath(u"typed.ini"_s), m_dir.filePath(u"kept"_s));
    fillLab(w.session);
    QSignalSpy changed(&w.session, &WorkspaceSession::axisTextsChanged);
    w.typeAxis(Axis::Vertical, kGoodV);
    w.typeAxis(Axis::Horizontal, kGoodH);
    QVERIFY(changed.count() > 0);
    QCOMPARE(w.session.verticalTexts(), kGoodV);
    QCOMPARE(w.session.horizontalTexts(), kGoodH);
    QCOMPARE(w.link->boxes()->texts(Axis::Vertical), kGoodV);
    // A box emptied by Backspace empties its text in the session, and the
    // box being typed into keeps its cursor through the update it causes.
    QLineEdit *box = w.box("xAxisBox1");
    box->setFocus(Qt::OtherFocusReason);
    box->end(false);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(w.session.horizontalTexts()[1], u"2."_s);
    QCOMPARE(box->cursorPosition(), 2);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(w.session.horizontalTexts()[1], QString());
    // Swapped, each column takes its values to its new axis.
    QStringList horizontal = kGoodH;
    horizontal[1] = QString();
    w.session.swap();
    QCOMPARE(w.link->boxes()->texts(Axis::Horizontal), kGoodV);
    QCOMPARE(w.link->boxes()->texts(Axis::Vertical), horizontal);
    QCOMPARE(w.view->axes().m_xRange, 100.0);
}

// The keys that move the line in the graph do nothing to it from a box:
// the ones the box has no use for stop there.
void TestOwnDataBoxPlacement::keysInABoxLeaveTheLine_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Up") << int(Qt::Key_Up) << int(Qt::NoModifier);
    QTest::newRow("Down") << int(Qt::Key_Down) << int(Qt::NoModifier);
    QTest::newRow("Shift+Up") << int(Qt::Key_Up) << int(Qt::ShiftModifier);
    QTest::newRow("Left at the start") << int(Qt::Key_Left) << int(Qt::NoModifier);
    QTest::newRow("Right at the end") << int(Qt::Key_Right) << int(Qt::NoModifier);
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
}

void TestOwnDataBoxPlacement::keysInABoxLeaveTheLine()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Workspace w(m_dir.filePath(u"keys.ini"_s), m_dir.filePath(u"kept"_s));
    QApplication::setActiveWindow(&w.window);
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    fillLab(w.session);
    w.paint();
    // The keys do move the line from the graph itself.
    w.view->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w.view, Qt::Key_3);
    QTest::keyClick(w.view, Qt::Key_Up);
    const std::optional<QLineF> line = w.view->studentLine();
    QVERIFY(line);
    QVERIFY(!w.session.studentLine().isNull());
    QLineEdit *box = w.box("yAxisBox4");
    box->setFocus(Qt::OtherFocusReason);
    QVERIFY(box->hasFocus());
    box->setCursorPosition(key == Qt::Key_Right ? int(box->text().size()) : 0);
    QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w.view->studentLine(), line);
    QCOMPARE(w.session.studentLine(), *line);
    QVERIFY(box->hasFocus());
}

QTEST_MAIN(TestOwnDataBoxPlacement)
#include "tst_owndataboxplacement.moc"
