// SPDX-License-Identifier: MIT
// The axis edit boxes of the scaling exercises on their own: how many, their
// names, where, in which font, with which focus and focus cycle, what reaches
// the callback when the student types, and their removal, during their own
// key too.
#include "grapheditboxesfixture.h"

class TestAxisEditBoxes : public QObject
{
    Q_OBJECT

private slots:
    void countsAndNames_data();
    void countsAndNames();
    void fontAndSize();
    void focusThroughTheBoxes();
    void editsReachTheCallback();
    void textsAndPlaces();
    void focusCycle_data();
    void focusCycle();
    void boxesWithoutViewStayHidden();
    void deletingRemovesTheBoxes();
    void removedDuringItsOwnKey();
    void tabAfterRemoval();
    void viewDestroyedFirst();
};

void TestAxisEditBoxes::countsAndNames_data()
{
    QTest::addColumn<int>("nX");
    QTest::addColumn<int>("nY");
    QTest::newRow("scaling exercise 5 × 5") << 5 << 5;
    QTest::newRow("10 × 11") << 10 << 11;
    QTest::newRow("one box each") << 1 << 1;
}

void TestAxisEditBoxes::countsAndNames()
{
    QFETCH(int, nX);
    QFETCH(int, nY);
    QWidget view;
    AxisEditBoxes boxes(&view, nX, nY, editBoxFont());
    QCOMPARE(boxes.count(Axis::Horizontal), nX);
    QCOMPARE(boxes.count(Axis::Vertical), nY);
    for (int i = 0; i < nX; ++i) {
        QLineEdit *box = boxes.box(Axis::Horizontal, i);
        QVERIFY(qobject_cast<GraphEdit *>(box));
        QCOMPARE(box->parentWidget(), &view);
        QCOMPARE(box->objectName(), u"xAxisBox%1"_s.arg(i));
        QCOMPARE(view.findChild<QLineEdit *>(u"xAxisBox%1"_s.arg(i)), box);
        QVERIFY(!box->property("controlId").isValid());
        QCOMPARE(box->accessibleName(), axisBoxName(true, i, nX));
        QVERIFY(box->text().isEmpty());
    }
    for (int i = 0; i < nY; ++i) {
        QLineEdit *box = boxes.box(Axis::Vertical, i);
        QVERIFY(qobject_cast<GraphEdit *>(box));
        QCOMPARE(box->objectName(), u"yAxisBox%1"_s.arg(i));
        QCOMPARE(view.findChild<QLineEdit *>(u"yAxisBox%1"_s.arg(i)), box);
        QCOMPARE(box->accessibleName(), axisBoxName(false, i, nY));
        QVERIFY(box->text().isEmpty());
    }
    QVERIFY(!boxes.box(Axis::Horizontal, nX));
    QVERIFY(!boxes.box(Axis::Vertical, -1));
    QVERIFY(!view.findChild<QLineEdit *>(u"xAxisBox%1"_s.arg(nX)));
    QCOMPARE(view.findChildren<QLineEdit *>().size(), qsizetype(nX + nY));
}

void TestAxisEditBoxes::fontAndSize()
{
    const QFont font = editBoxFont();
    QCOMPARE(font.family(), u"Verdana"_s);
    QCOMPARE(font.pixelSize(), (10 * platform::screenLogPixelsY() * 2 + 72) / 144);
    QCOMPARE(font.styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
    const QFontMetrics metrics(font);
    const QSize size(5 * metrics.horizontalAdvance(u"E"_s), metrics.height());
    QVERIFY(size.width() > 0 && size.height() > 0);
    QCOMPARE(editBoxSize(font), size);

    QWidget view;
    AxisEditBoxes boxes(&view, 5, 5, font);
    QCOMPARE(boxes.boxSize(), size);
    for (const Axis axis : { Axis::Horizontal, Axis::Vertical })
        for (int i = 0; i < boxes.count(axis); ++i) {
            const QLineEdit *box = boxes.box(axis, i);
            QCOMPARE(box->geometry(), QRect(QPoint(-1000, -1000), size));
            QCOMPARE(box->font(), font);
            QVERIFY(!box->hasFrame());
            QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        }
}

void TestAxisEditBoxes::focusThroughTheBoxes()
{
    QWidget view;
    QVERIFY(showActive(view));
    AxisEditBoxes boxes(&view, 5, 5, editBoxFont());
    for (const Axis axis : { Axis::Horizontal, Axis::Vertical })
        for (int i = 0; i < boxes.count(axis); ++i)
            QVERIFY(boxes.box(axis, i)->isVisible());
    boxes.focus(Axis::Vertical, 4);
    QLineEdit *top = boxes.box(Axis::Vertical, 4);
    QTRY_COMPARE(QApplication::focusWidget(), top);
    // What the student types goes there.
    QTest::keyClicks(QApplication::focusWidget(), u"120"_s);
    QCOMPARE(top->text(), u"120"_s);
    QCOMPARE(texts(boxes, Axis::Vertical), u"||||120"_s);

    boxes.focus(Axis::Horizontal, 2);
    QCOMPARE(QApplication::focusWidget(), boxes.box(Axis::Horizontal, 2));
    boxes.focus(Axis::Horizontal, 5); // no such box
    QCOMPARE(QApplication::focusWidget(), boxes.box(Axis::Horizontal, 2));
}

// Each edit the student makes reaches the callback with the box's axis and
// place; a text the program puts in does not.
void TestAxisEditBoxes::editsReachTheCallback()
{
    QWidget view;
    QVERIFY(showActive(view));
    QStringList heard;
    AxisEditBoxes boxes(
        &view, 3, 4, editBoxFont(), [&heard](Axis axis, int i, const QString &text) {
            heard.append(u"%1%2=%3"_s.arg(axis == Axis::Horizontal ? u"x" : u"y").arg(i).arg(text));
        });
    QTest::keyClicks(boxes.box(Axis::Vertical, 3), u"12"_s);
    QTest::keyClicks(boxes.box(Axis::Horizontal, 1), u"5"_s);
    QTest::keyClick(boxes.box(Axis::Vertical, 3), Qt::Key_Backspace);
    QCOMPARE(heard, (QStringList { u"y3=1"_s, u"y3=12"_s, u"x1=5"_s, u"y3=1"_s }));
    boxes.setText(Axis::Horizontal, 0, u"7"_s);
    QCOMPARE(heard.size(), 4);
    QCOMPARE(boxes.text(Axis::Horizontal, 0), u"7"_s);
}

void TestAxisEditBoxes::textsAndPlaces()
{
    QWidget view;
    AxisEditBoxes boxes(&view, 3, 4, editBoxFont());
    boxes.setText(Axis::Horizontal, 1, u"2.5"_s);
    boxes.setText(Axis::Vertical, 3, u"30"_s);
    boxes.setText(Axis::Vertical, 4, u"40"_s); // no such box
    boxes.setText(Axis::Horizontal, -1, u"1"_s);
    QCOMPARE(boxes.box(Axis::Horizontal, 1)->text(), u"2.5"_s);
    QCOMPARE(boxes.box(Axis::Vertical, 3)->text(), u"30"_s);
    QCOMPARE(texts(boxes, Axis::Horizontal), u"|2.5|"_s);
    QCOMPARE(texts(boxes, Axis::Vertical), u"|||30"_s);
    QVERIFY(boxes.text(Axis::Vertical, 4).isEmpty());

    const QSize size = boxes.boxSize();
    boxes.place(Axis::Horizontal, 2, QPoint(120, 200));
    boxes.place(Axis::Vertical, 0, QPoint(-3, 40));
    boxes.place(Axis::Vertical, 9, QPoint(5, 5)); // no such box
    QCOMPARE(boxes.box(Axis::Horizontal, 2)->geometry(), QRect(QPoint(120, 200), size));
    QCOMPARE(boxes.box(Axis::Vertical, 0)->geometry(), QRect(QPoint(-3, 40), size));
    QCOMPARE(boxes.box(Axis::Horizontal, 0)->pos(), QPoint(-1000, -1000));

    // A layout moves every box it has a place for; places without a box are
    // ignored.
    GraphLayout layout;
    layout.xBoxTopLeft = { QPoint(10, 300), QPoint(60, 300), QPoint(110, 300), QPoint(160, 300) };
    layout.yBoxTopLeft = { QPoint(2, 250), QPoint(2, 190) };
    boxes.place(layout);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(boxes.box(Axis::Horizontal, i)->pos(), layout.xBoxTopLeft[i]);
    QCOMPARE(boxes.box(Axis::Vertical, 0)->pos(), QPoint(2, 250));
    QCOMPARE(boxes.box(Axis::Vertical, 1)->pos(), QPoint(2, 190));
    QCOMPARE(boxes.box(Axis::Vertical, 2)->pos(), QPoint(-1000, -1000));
}

void TestAxisEditBoxes::focusCycle_data()
{
    QTest::addColumn<bool>("backwards");
    QTest::newRow("Tab") << false;
    QTest::newRow("Shift+Tab") << true;
}

// Down the vertical boxes from the top, along the horizontal ones from the
// left, and round again; Shift+Tab the other way.
void TestAxisEditBoxes::focusCycle()
{
    QFETCH(bool, backwards);
    QWidget view;
    QVERIFY(showActive(view));
    AxisEditBoxes boxes(&view, 3, 4, editBoxFont());
    QList<QLineEdit *> cycle;
    for (int k = 3; k >= 0; --k)
        cycle.append(boxes.box(Axis::Vertical, k));
    for (int i = 0; i < 3; ++i)
        cycle.append(boxes.box(Axis::Horizontal, i));
    if (backwards)
        std::reverse(cycle.begin() + 1, cycle.end());
    cycle.append(cycle.first());
    boxes.focus(Axis::Vertical, 3);
    QTRY_COMPARE(QApplication::focusWidget(), cycle.first());
    for (qsizetype step = 1; step < cycle.size(); ++step) {
        if (backwards)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), cycle.at(step));
    }
    QCOMPARE(texts(boxes, Axis::Vertical), u"|||"_s);
    QCOMPARE(texts(boxes, Axis::Horizontal), u"||"_s);

    // From outside the boxes the cycle moves nothing.
    QWidget other(&view);
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    other.setFocus();
    QCOMPARE(QApplication::focusWidget(), &other);
    boxes.focusNext();
    boxes.focusPrevious();
    QCOMPARE(QApplication::focusWidget(), &other);
}

// Boxes made without a view have no parent, are never shown and go at once.
void TestAxisEditBoxes::boxesWithoutViewStayHidden()
{
    auto boxes = std::make_unique<AxisEditBoxes>(nullptr, 3, 2, QFont());
    std::vector<QPointer<QLineEdit>> all;
    for (const Axis axis : { Axis::Horizontal, Axis::Vertical })
        for (int i = 0; i < boxes->count(axis); ++i)
            all.emplace_back(boxes->box(axis, i));
    QCOMPARE(all.size(), size_t(5));
    for (const QPointer<QLineEdit> &box : all) {
        QVERIFY(box);
        QCOMPARE(box->parentWidget(), nullptr);
        QVERIFY(!box->isVisible());
    }
    boxes.reset();
    for (const QPointer<QLineEdit> &box : all)
        QVERIFY(box.isNull());
}

void TestAxisEditBoxes::deletingRemovesTheBoxes()
{
    QWidget view;
    view.show();
    auto boxes = std::make_unique<AxisEditBoxes>(&view, 5, 5, editBoxFont());
    std::vector<QPointer<QLineEdit>> all;
    for (const Axis axis : { Axis::Horizontal, Axis::Vertical })
        for (int i = 0; i < boxes->count(axis); ++i)
            all.emplace_back(boxes->box(axis, i));
    QCOMPARE(all.size(), size_t(10));
    QSignalSpy destroyed(all.front().data(), &QObject::destroyed);

    boxes.reset();
    // Gone from the screen at once; deleted when control is back in the
    // event loop (a box may still be handling the key that removed it).
    for (const QPointer<QLineEdit> &box : all) {
        QVERIFY(!box.isNull());
        QVERIFY(!box->isVisible());
        QVERIFY(!box->hasFocus());
    }
    QCOMPARE(destroyed.count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(destroyed.count(), 1);
    for (const QPointer<QLineEdit> &box : all)
        QVERIFY(box.isNull());
    QVERIFY(view.findChildren<QLineEdit *>().isEmpty());
}

// The box's own key (Enter here) removes the boxes: the box survives its
// event and goes afterwards.
void TestAxisEditBoxes::removedDuringItsOwnKey()
{
    QWidget view;
    QVERIFY(showActive(view));
    auto boxes = std::make_unique<AxisEditBoxes>(&view, 5, 5, editBoxFont());
    QPointer<QLineEdit> top = boxes->box(Axis::Vertical, 4);
    boxes->focus(Axis::Vertical, 4);
    QTRY_COMPARE(QApplication::focusWidget(), top.data());
    int removed = 0;
    QObject::connect(top.data(), &QLineEdit::returnPressed, &view, [&] {
        boxes.reset();
        ++removed;
    });
    QTest::keyClicks(top.data(), u"100"_s);
    QTest::keyClick(top.data(), Qt::Key_Return);
    QCOMPARE(removed, 1);
    QVERIFY(!top.isNull());
    QVERIFY(!top->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(top.isNull());
}

// A box waiting for its deletion no longer reaches the set that made it:
// Tab there moves nothing, and its edits reach no one.
void TestAxisEditBoxes::tabAfterRemoval()
{
    QWidget view;
    QVERIFY(showActive(view));
    int edits = 0;
    auto boxes = std::make_unique<AxisEditBoxes>(
        &view, 5, 5, editBoxFont(), [&edits](Axis, int, const QString &) { ++edits; });
    QPointer<QLineEdit> box = boxes->box(Axis::Horizontal, 1);
    boxes.reset();
    QVERIFY(!box.isNull());
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(box.data(), Qt::Key_Tab);
    QTest::keyClick(box.data(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), focus);
    QVERIFY(box->text().isEmpty());
    QCOMPARE(edits, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(box.isNull());
}

// The view owns the boxes as children; if it goes first, a box gone reads as
// empty, takes nothing, and deleting the set has nothing left to delete.
void TestAxisEditBoxes::viewDestroyedFirst()
{
    std::unique_ptr<AxisEditBoxes> boxes;
    {
        QWidget view;
        boxes = std::make_unique<AxisEditBoxes>(&view, 5, 5, editBoxFont());
        boxes->setText(Axis::Vertical, 0, u"5"_s);
    }
    QVERIFY(!boxes->box(Axis::Vertical, 0));
    QCOMPARE(boxes->count(Axis::Vertical), 5);
    QVERIFY(boxes->text(Axis::Vertical, 0).isEmpty());
    boxes->setText(Axis::Vertical, 0, u"5"_s);
    boxes->place(Axis::Vertical, 0, QPoint(1, 1));
    boxes->focus(Axis::Vertical, 0);
    QVERIFY(!boxes->boxSize().isValid());
    boxes.reset();
}

QTEST_MAIN(TestAxisEditBoxes)
#include "tst_axiseditboxes.moc"
