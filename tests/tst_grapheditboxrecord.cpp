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
    CPlotwiseDoc doc;
    CGraphView view(&doc);
    QVERIFY(ShowActive(view));
    doc.EnterScreen(kScalingScreen);
    QVERIFY(doc.Graph().HasEditBoxes());
    view.OnScreenShown(kScalingScreen);
    QVERIFY(view.AxisEditBoxes());
    const CGraphAxes &axes = doc.Graph();
    QCOMPARE(int(view.AxisBoxes(Axis::Horizontal).size()), axes.m_nXEdits);
    QCOMPARE(int(view.AxisBoxes(Axis::Vertical).size()), axes.m_nYEdits);
    for (int i = 0; i < axes.m_nXEdits; ++i) {
        QLineEdit *box = view.findChild<QLineEdit *>(u"xAxisBox%1"_s.arg(i));
        QCOMPARE(box, view.AxisBox(Axis::Horizontal, i));
        QCOMPARE(box->geometry(), QRect(view.Layout().xBoxTopLeft[i], EditBoxSize(EditBoxFont())));
        QCOMPARE(box->font(), EditBoxFont());
    }
    for (int i = 0; i < axes.m_nYEdits; ++i)
        QCOMPARE(view.findChild<QLineEdit *>(u"yAxisBox%1"_s.arg(i))->pos(),
            view.Layout().yBoxTopLeft[i]);
    QLineEdit *top = view.AxisBox(Axis::Vertical, axes.m_nYEdits - 1);
    QCOMPARE(view.TopVerticalBox(), top);
    QTRY_COMPARE(QApplication::focusWidget(), top);
    // Laid out again (a resize), the same boxes move along.
    const QPointer<QLineEdit> first = view.AxisBox(Axis::Horizontal, 0);
    view.resize(500, 360);
    QCOMPARE(view.AxisBox(Axis::Horizontal, 0), first.data());
    QCOMPARE(first->pos(), view.Layout().xBoxTopLeft[0]);
}

// What the student types reaches the record's texts, box for box, where the
// check reads it.
void TestGraphEditBoxRecord::typingGoesIntoTheRecord()
{
    CPlotwiseDoc doc;
    CGraphView view(&doc);
    QVERIFY(ShowActive(view));
    doc.EnterScreen(kScalingScreen);
    view.OnScreenShown(kScalingScreen);
    const CGraphAxes &axes = doc.Graph();
    QTest::keyClicks(view.AxisBox(Axis::Vertical, 4), u"100"_s);
    QTest::keyClicks(view.AxisBox(Axis::Horizontal, 1), u"2.5"_s);
    QCOMPARE(RecordTexts(axes, Axis::Vertical), u"||||100"_s);
    QCOMPARE(RecordTexts(axes, Axis::Horizontal), u"|2.5|||"_s);
    QTest::keyClick(view.AxisBox(Axis::Vertical, 4), Qt::Key_Backspace);
    QCOMPARE(axes.AxisText(Axis::Vertical, 4), u"10"_s);
    // Selected and deleted: the record's box is empty again.
    view.AxisBox(Axis::Horizontal, 1)->selectAll();
    QTest::keyClick(view.AxisBox(Axis::Horizontal, 1), Qt::Key_Delete);
    QCOMPARE(RecordTexts(axes, Axis::Horizontal), u"||||"_s);
}

// A new set in the record (a screen entered again) gets new, empty boxes; the
// old ones go from the screen at once and are deleted later.
void TestGraphEditBoxRecord::newSetMakesNewBoxes()
{
    CPlotwiseDoc doc;
    CGraphView view(&doc);
    QVERIFY(ShowActive(view));
    doc.EnterScreen(kScalingScreen);
    view.OnScreenShown(kScalingScreen);
    const QPointer<QLineEdit> old = view.AxisBox(Axis::Vertical, 4);
    QTest::keyClicks(old.data(), u"100"_s);
    doc.EnterScreen(kScalingScreen);
    QVERIFY(doc.Graph().AxisText(Axis::Vertical, 4).isEmpty());
    view.OnScreenShown(kScalingScreen);
    QLineEdit *top = view.AxisBox(Axis::Vertical, 4);
    QVERIFY(top && top != old.data());
    QVERIFY(top->text().isEmpty());
    QVERIFY(old && !old->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), top);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());
    QCOMPARE(view.findChildren<QLineEdit *>().size(),
        qsizetype(doc.Graph().m_nXEdits + doc.Graph().m_nYEdits));
}

void TestGraphEditBoxRecord::boxesGoWithTheExercise()
{
    CPlotwiseDoc doc;
    CGraphView view(&doc);
    view.resize(400, 300);
    doc.EnterScreen(kScalingScreen);
    view.OnScreenShown(kScalingScreen);
    const std::vector<QPointer<QLineEdit>> boxes = view.AxisBoxes(Axis::Horizontal);
    QVERIFY(!boxes.empty());
    doc.EnterScreen(kLineScreen);
    view.OnScreenShown(kLineScreen);
    QVERIFY(!view.AxisEditBoxes());
    QVERIFY(view.AxisBoxes(Axis::Vertical).empty());
    QVERIFY(!view.AxisBox(Axis::Horizontal, 0));
    QVERIFY(!view.TopVerticalBox());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QLineEdit> &box : boxes)
        QVERIFY(box.isNull());
    QVERIFY(view.findChildren<QLineEdit *>().isEmpty());
}

// Boxes made for a record that holds texts already show them.
void TestGraphEditBoxRecord::newBoxesShowTheRecordsTexts()
{
    CPlotwiseDoc doc;
    doc.EnterScreen(kScalingScreen);
    doc.Graph().SetAxisText(Axis::Horizontal, 0, u"0"_s);
    doc.Graph().SetAxisText(Axis::Vertical, 4, u"100"_s);
    CGraphView view(&doc);
    view.resize(400, 300);
    view.LayOutScreen();
    QCOMPARE(view.AxisBox(Axis::Horizontal, 0)->text(), u"0"_s);
    QCOMPARE(view.AxisBox(Axis::Vertical, 4)->text(), u"100"_s);
    QVERIFY(view.AxisBox(Axis::Vertical, 0)->text().isEmpty());
    QCOMPARE(RecordTexts(doc.Graph(), Axis::Vertical), u"||||100"_s);
}

// The record keeps what was typed even when a box goes before its screen
// does: the check reads the text, not the widget.
void TestGraphEditBoxRecord::destroyedBoxKeepsItsText()
{
    CPlotwiseDoc doc;
    CGraphView view(&doc);
    view.resize(400, 300);
    doc.EnterScreen(kScalingScreen);
    view.OnScreenShown(kScalingScreen);
    QTest::keyClicks(view.AxisBox(Axis::Vertical, 0), u"25"_s);
    delete view.AxisBox(Axis::Vertical, 0);
    QVERIFY(!view.AxisBox(Axis::Vertical, 0));
    QCOMPARE(view.AxisBoxes(Axis::Vertical).size(), size_t(doc.Graph().m_nYEdits));
    QCOMPARE(doc.Graph().AxisText(Axis::Vertical, 0), u"25"_s);
    view.LayOutScreen(); // nothing to place there, nothing made again
    QVERIFY(!view.AxisBox(Axis::Vertical, 0));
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
    const QFont font = platform::MakeGraphFont(logPixelsY);
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(!font.italic());
}

QTEST_MAIN(TestGraphEditBoxRecord)
#include "tst_grapheditboxrecord.moc"
