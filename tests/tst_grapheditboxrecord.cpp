// SPDX-License-Identifier: MIT
// The graph view that makes the axis edit boxes for each set its document's
// record starts: typing going into the record, new sets and exercises making
// new boxes with the record's texts, and a destroyed box keeping its text;
// and the graph's font sizes.
#include "grapheditboxesfixture.h"

class TestGraphEditBoxRecord : public QObject
{
    Q_OBJECT

private slots:
    void viewMakesTheRecordsBoxes();
    void typingGoesIntoTheRecord();
    void newSetMakesNewBoxes();
    void boxesGoWithTheExercise();
    void newBoxesShowTheRecordsTexts();
    void destroyedBoxKeepsItsText();
    void graphFontSizes_data();
    void graphFontSizes();
};

// On a scaling exercise the view makes as many boxes as the record has, in
// the boxes' font, puts them at their ticks and gives the top vertical box
// the focus.
void TestGraphEditBoxRecord::viewMakesTheRecordsBoxes()
{
    PlotwiseDoc doc;
    GraphView view(&doc);
    QVERIFY(showActive(view));
    doc.enterScreen(kScalingScreen);
    QVERIFY(doc.graph().hasEditBoxes());
    view.onScreenShown(kScalingScreen);
    QVERIFY(view.axisEditBoxes());
    const GraphAxes &axes = doc.graph();
    QCOMPARE(int(view.axisBoxes(Axis::Horizontal).size()), axes.m_xEdits);
    QCOMPARE(int(view.axisBoxes(Axis::Vertical).size()), axes.m_yEdits);
    for (int i = 0; i < axes.m_xEdits; ++i) {
        QLineEdit *box = view.findChild<QLineEdit *>(u"xAxisBox%1"_s.arg(i));
        QCOMPARE(box, view.axisBox(Axis::Horizontal, i));
        QCOMPARE(
            box->geometry(), QRect(view.graphLayout().xBoxTopLeft[i], editBoxSize(editBoxFont())));
        QCOMPARE(box->font(), editBoxFont());
    }
    for (int i = 0; i < axes.m_yEdits; ++i)
        QCOMPARE(view.findChild<QLineEdit *>(u"yAxisBox%1"_s.arg(i))->pos(),
            view.graphLayout().yBoxTopLeft[i]);
    QLineEdit *top = view.axisBox(Axis::Vertical, axes.m_yEdits - 1);
    QCOMPARE(view.topVerticalBox(), top);
    QTRY_COMPARE(QApplication::focusWidget(), top);
    // Laid out again (a resize), the same boxes move along.
    const QPointer<QLineEdit> first = view.axisBox(Axis::Horizontal, 0);
    view.resize(500, 360);
    QCOMPARE(view.axisBox(Axis::Horizontal, 0), first.data());
    QCOMPARE(first->pos(), view.graphLayout().xBoxTopLeft[0]);
}

// What the student types reaches the record's texts, box for box, where the
// check reads it.
void TestGraphEditBoxRecord::typingGoesIntoTheRecord()
{
    PlotwiseDoc doc;
    GraphView view(&doc);
    QVERIFY(showActive(view));
    doc.enterScreen(kScalingScreen);
    view.onScreenShown(kScalingScreen);
    const GraphAxes &axes = doc.graph();
    QTest::keyClicks(view.axisBox(Axis::Vertical, 4), u"100"_s);
    QTest::keyClicks(view.axisBox(Axis::Horizontal, 1), u"2.5"_s);
    QCOMPARE(recordTexts(axes, Axis::Vertical), u"||||100"_s);
    QCOMPARE(recordTexts(axes, Axis::Horizontal), u"|2.5|||"_s);
    QTest::keyClick(view.axisBox(Axis::Vertical, 4), Qt::Key_Backspace);
    QCOMPARE(axes.axisText(Axis::Vertical, 4), u"10"_s);
    // Selected and deleted: the record's box is empty again.
    view.axisBox(Axis::Horizontal, 1)->selectAll();
    QTest::keyClick(view.axisBox(Axis::Horizontal, 1), Qt::Key_Delete);
    QCOMPARE(recordTexts(axes, Axis::Horizontal), u"||||"_s);
}

// A new set in the record (a screen entered again) gets new, empty boxes; the
// old ones go from the screen at once and are deleted later.
void TestGraphEditBoxRecord::newSetMakesNewBoxes()
{
    PlotwiseDoc doc;
    GraphView view(&doc);
    QVERIFY(showActive(view));
    doc.enterScreen(kScalingScreen);
    view.onScreenShown(kScalingScreen);
    const QPointer<QLineEdit> old = view.axisBox(Axis::Vertical, 4);
    QTest::keyClicks(old.data(), u"100"_s);
    doc.enterScreen(kScalingScreen);
    QVERIFY(doc.graph().axisText(Axis::Vertical, 4).isEmpty());
    view.onScreenShown(kScalingScreen);
    QLineEdit *top = view.axisBox(Axis::Vertical, 4);
    QVERIFY(top && top != old.data());
    QVERIFY(top->text().isEmpty());
    QVERIFY(old && !old->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), top);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());
    QCOMPARE(view.findChildren<QLineEdit *>().size(),
        qsizetype(doc.graph().m_xEdits + doc.graph().m_yEdits));
}

void TestGraphEditBoxRecord::boxesGoWithTheExercise()
{
    PlotwiseDoc doc;
    GraphView view(&doc);
    view.resize(400, 300);
    doc.enterScreen(kScalingScreen);
    view.onScreenShown(kScalingScreen);
    const std::vector<QPointer<QLineEdit>> boxes = view.axisBoxes(Axis::Horizontal);
    QVERIFY(!boxes.empty());
    doc.enterScreen(kLineScreen);
    view.onScreenShown(kLineScreen);
    QVERIFY(!view.axisEditBoxes());
    QVERIFY(view.axisBoxes(Axis::Vertical).empty());
    QVERIFY(!view.axisBox(Axis::Horizontal, 0));
    QVERIFY(!view.topVerticalBox());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QLineEdit> &box : boxes)
        QVERIFY(box.isNull());
    QVERIFY(view.findChildren<QLineEdit *>().isEmpty());
}

// Boxes made for a record that holds texts already show them.
void TestGraphEditBoxRecord::newBoxesShowTheRecordsTexts()
{
    PlotwiseDoc doc;
    doc.enterScreen(kScalingScreen);
    doc.graph().setAxisText(Axis::Horizontal, 0, u"0"_s);
    doc.graph().setAxisText(Axis::Vertical, 4, u"100"_s);
    GraphView view(&doc);
    view.resize(400, 300);
    view.layOutScreen();
    QCOMPARE(view.axisBox(Axis::Horizontal, 0)->text(), u"0"_s);
    QCOMPARE(view.axisBox(Axis::Vertical, 4)->text(), u"100"_s);
    QVERIFY(view.axisBox(Axis::Vertical, 0)->text().isEmpty());
    QCOMPARE(recordTexts(doc.graph(), Axis::Vertical), u"||||100"_s);
}

// The record keeps what was typed even when a box goes before its screen
// does: the check reads the text, not the widget.
void TestGraphEditBoxRecord::destroyedBoxKeepsItsText()
{
    PlotwiseDoc doc;
    GraphView view(&doc);
    view.resize(400, 300);
    doc.enterScreen(kScalingScreen);
    view.onScreenShown(kScalingScreen);
    QTest::keyClicks(view.axisBox(Axis::Vertical, 0), u"25"_s);
    delete view.axisBox(Axis::Vertical, 0);
    QVERIFY(!view.axisBox(Axis::Vertical, 0));
    QCOMPARE(view.axisBoxes(Axis::Vertical).size(), size_t(doc.graph().m_yEdits));
    QCOMPARE(doc.graph().axisText(Axis::Vertical, 0), u"25"_s);
    view.layOutScreen(); // nothing to place there, nothing made again
    QVERIFY(!view.axisBox(Axis::Vertical, 0));
}

void TestGraphEditBoxRecord::graphFontSizes_data()
{
    QTest::addColumn<int>("logPixelsY");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("96 dpi") << 96 << 13;
    QTest::newRow("120 dpi") << 120 << 17;
    QTest::newRow("72 dpi") << 72 << 10;
    QTest::newRow("600 dpi") << 600 << 83;
    QTest::newRow("1200 dpi") << 1200 << 167;
    QTest::newRow("half rounds up") << 54 << 8;
}

void TestGraphEditBoxRecord::graphFontSizes()
{
    QFETCH(int, logPixelsY);
    QFETCH(int, pixelSize);
    const QFont font = platform::makeGraphFont(logPixelsY);
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(!font.italic());
}

QTEST_MAIN(TestGraphEditBoxRecord)
#include "tst_grapheditboxrecord.moc"
