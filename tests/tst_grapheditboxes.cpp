// SPDX-License-Identifier: MIT
// The axis edit boxes of the scaling exercises: how many, which ids, where,
// in which font, with which focus and focus cycle, what the graph record
// reads and places through them, and their removal.
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "grading/axisscalingcheck.h"
#include "graph/graphdescription.h"
#include "graph/graphedit.h"
#include "graph/grapheditboxes.h"
#include "platform/graphfont.h"
#include "recordingstudent.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

// Runs the axis edit boxes inside real Qt widgets and compares what the graph record, its entries
// object and the QLineEdit children of the view each report. A typical test installs the entry
// maker on a CGraphAxes for a view, sets the divisions, calls CreateEditBoxes, and then drives the
// boxes through m_pEntries or simulated keys. That order matters, because the maker and the
// divisions are read when the boxes are created. Box lifetime is watched through QPointer, which
// turns null when the widget dies, so the tests can tell a hidden box awaiting deletion from one
// already deleted. Index 0 is the lowest vertical box or the leftmost horizontal one.
class TestGraphEditBoxes : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls a slot ending in _data first and then runs the slot of the same name once for
    // each row it added, so the two names must stay paired.
    void countsAndIds_data();
    void countsAndIds();
    void fontAndSize();
    void focusGoesToTheTopVerticalBox();
    void textsAndPlacesThroughTheEntries();
    void focusCycle_data();
    void focusCycle();
    void withoutViewNoWidgets();
    void boxesWithoutViewStayHidden();
    void removeDeletesTheBoxes();
    void removedDuringItsOwnKey();
    void tabAfterRemoval();
    void viewDestroyedFirst();
    void destroyedBoxReadsEmpty();
    void graphFontSizes_data();
    void graphFontSizes();
};

namespace {

// The texts of an axis' boxes read through the entries, joined by "|".
QString Texts(const CAxisEntries &entries, Axis axis)
{
    // Empty boxes still contribute a separator, so the result shows position as well as text: five
    // boxes with 120 in the last read "||||120".
    QStringList texts;
    for (int i = 0; i < entries.Count(axis); ++i)
        texts.append(entries.Text(axis, i));
    return texts.join(u'|');
}

// A shown, active view for the boxes.
bool ShowActive(QWidget &view)
{
    // Keyboard focus needs an active window, so callers that check focus must stop if this returns
    // false. Both waits can time out, for example on a desktop that refuses activation.
    view.resize(400, 300);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return false;
    view.activateWindow();
    return QTest::qWaitForWindowActive(&view);
}

} // namespace

void TestGraphEditBoxes::countsAndIds_data()
{
    QTest::addColumn<int>("xDivisions");
    QTest::addColumn<int>("yDivisions");
    QTest::newRow("scaling exercise 4 × 4") << 4 << 4;
    QTest::newRow("9 × 10") << 9 << 10;
    // Zero divisions is the lower edge: an axis still has one box at its origin, so this row
    // expects one box on each axis.
    QTest::newRow("no divisions") << 0 << 0;
}

// Counts the boxes in four ways (record fields, entries, box lists, children of the view), so that
// a box missing from one of them, or left over in another, shows up.
void TestGraphEditBoxes::countsAndIds()
{
    QFETCH(int, xDivisions);
    QFETCH(int, yDivisions);
    QWidget view;
    CGraphAxes axes;
    InstallAxisEntries(axes, &view);
    // The divisions must be set before CreateEditBoxes, which fixes the number of boxes: n
    // divisions have n + 1 marks, so 9 × 10 gives 10 horizontal and 11 vertical boxes.
    axes.m_xDivisions = xDivisions;
    axes.m_yDivisions = yDivisions;
    axes.CreateEditBoxes();
    QCOMPARE(axes.m_nXEdits, xDivisions + 1);
    QCOMPARE(axes.m_nYEdits, yDivisions + 1);
    QVERIFY(AxisEditBoxes(axes));
    QCOMPARE(axes.m_pEntries->Count(Axis::Horizontal), xDivisions + 1);
    QCOMPARE(axes.m_pEntries->Count(Axis::Vertical), yDivisions + 1);
    QCOMPARE(int(AxisBoxes(axes, Axis::Horizontal).size()), xDivisions + 1);
    QCOMPARE(int(AxisBoxes(axes, Axis::Vertical).size()), yDivisions + 1);
    for (int i = 0; i <= xDivisions; ++i) {
        QLineEdit *box = AxisBox(axes, Axis::Horizontal, i);
        QVERIFY(qobject_cast<CGraphEdit *>(box));
        QCOMPARE(box->parentWidget(), &view);
        // Horizontal ids start at 6144 and vertical ones at 6208, 64 apart, so the ranges would
        // overlap if the horizontal axis ever had more than 64 boxes. The object name is the same
        // id in decimal.
        QCOMPARE(box->property("controlId").toInt(), 6144 + i);
        QCOMPARE(box->objectName(), QString::number(6144 + i));
        QCOMPARE(box->accessibleName(), AxisBoxName(true, i, xDivisions + 1));
        QVERIFY(box->text().isEmpty());
    }
    for (int i = 0; i <= yDivisions; ++i) {
        QLineEdit *box = AxisBox(axes, Axis::Vertical, i);
        QVERIFY(qobject_cast<CGraphEdit *>(box));
        QCOMPARE(box->property("controlId").toInt(), 6208 + i);
        QCOMPARE(box->objectName(), QString::number(6208 + i));
        QCOMPARE(box->accessibleName(), AxisBoxName(false, i, yDivisions + 1));
        QVERIFY(box->text().isEmpty());
    }
    // One past the end and -1 both give a null box instead of reading outside the list.
    QVERIFY(!AxisBox(axes, Axis::Horizontal, xDivisions + 1));
    QVERIFY(!AxisBox(axes, Axis::Vertical, -1));
    // The 2 is the extra box of each axis: 4 × 4 gives 10 line edits in the view, 9 × 10 gives 21,
    // and no divisions gives 2.
    QCOMPARE(view.findChildren<QLineEdit *>().size(), qsizetype(xDivisions + yDivisions + 2));
}

// Recomputes the font size and the character cell independently, then checks that the box size and
// every box follow from them.
void TestGraphEditBoxes::fontAndSize()
{
    QWidget view;
    CGraphAxes axes;
    InstallAxisEntries(axes, &view);
    axes.CreateEditBoxes();
    QVERIFY(axes.m_pEditFont);
    const QFont &font = *axes.m_pEditFont;
    QCOMPARE(font.family(), u"Verdana"_s);
    // Integer form of 10 * dpi / 72 rounded to nearest: doubling and adding 72 before dividing by
    // 144 adds one half. At 96 dpi this is (1920 + 72) / 144 = 13.
    QCOMPARE(font.pixelSize(), (10 * platform::ScreenLogPixelsY() * 2 + 72) / 144);
    QCOMPARE(font.styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
    const QFontMetrics metrics(font);
    QCOMPARE(axes.m_nEditCharWidth, metrics.horizontalAdvance(u"E"_s));
    QCOMPARE(axes.m_nEditCharHeight, metrics.height());
    QVERIFY(axes.m_nEditCharWidth > 0 && axes.m_nEditCharHeight > 0);
    // A box is five "E" widths across and one line high. The frame is switched off, as checked
    // below, so it takes none of that room.
    const QSize size(5 * axes.m_nEditCharWidth, axes.m_nEditCharHeight);
    QCOMPARE(axes.m_pEntries->BoxSize(), size);
    for (const Axis axis : { Axis::Horizontal, Axis::Vertical })
        for (const QPointer<QLineEdit> &box : AxisBoxes(axes, axis)) {
            // New boxes are parked far outside the view until Place gives them a position, so they
            // do not flash up in the corner first.
            QCOMPARE(box->geometry(), QRect(QPoint(-1000, -1000), size));
            QCOMPARE(box->font(), font);
            QVERIFY(!box->hasFrame());
            // alignment() also carries vertical flags, so the horizontal part is masked out before
            // comparing.
            QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        }
}

// Uses a shown and active view, since otherwise no box could receive the keyboard focus that is
// checked here.
void TestGraphEditBoxes::focusGoesToTheTopVerticalBox()
{
    QWidget view;
    QVERIFY(ShowActive(view));
    CGraphAxes axes;
    InstallAxisEntries(axes, &view);
    axes.CreateEditBoxes();
    for (const Axis axis : { Axis::Horizontal, Axis::Vertical })
        for (const QPointer<QLineEdit> &box : AxisBoxes(axes, axis)) {
            QCOMPARE(box->parentWidget(), &view);
            QVERIFY(box->isVisible());
        }
    // With the default 4 divisions the vertical boxes are 0 to 4 from the bottom up, so index 4 is
    // the top one.
    QLineEdit *top = AxisBox(axes, Axis::Vertical, 4);
    // Focus may arrive only after pending window events, so this polls instead of comparing once.
    QTRY_COMPARE(QApplication::focusWidget(), top);
    QVERIFY(top->hasFocus());
    // What the student types goes there, and the entries read it.
    QTest::keyClicks(QApplication::focusWidget(), u"120"_s);
    QCOMPARE(top->text(), u"120"_s);
    QVERIFY(AxisBox(axes, Axis::Vertical, 0)->text().isEmpty());
    // The typed text appears last because the entries list the vertical axis from the bottom up.
    QCOMPARE(Texts(*axes.m_pEntries, Axis::Vertical), u"||||120"_s);

    // Focus through the entries moves the keyboard focus.
    axes.m_pEntries->Focus(Axis::Horizontal, 2);
    QCOMPARE(QApplication::focusWidget(), AxisBox(axes, Axis::Horizontal, 2));
    // Horizontal indexes end at 4, so this request is ignored and the focus stays on box 2 instead
    // of being cleared.
    axes.m_pEntries->Focus(Axis::Horizontal, 5); // no such box
    QCOMPARE(QApplication::focusWidget(), AxisBox(axes, Axis::Horizontal, 2));
}

// Writes through the entries and reads from the widgets, including indexes outside the axis, which
// must change nothing.
void TestGraphEditBoxes::textsAndPlacesThroughTheEntries()
{
    QWidget view;
    CGraphAxes axes;
    InstallAxisEntries(axes, &view);
    axes.m_xDivisions = 2;
    axes.m_yDivisions = 3;
    axes.CreateEditBoxes();
    CAxisEntries &entries = *axes.m_pEntries;
    entries.SetText(Axis::Horizontal, 1, u"2.5"_s);
    entries.SetText(Axis::Vertical, 3, u"30"_s);
    // Three divisions give vertical boxes 0 to 3, so 4 is the first index past the end. The joined
    // texts below would show a stray write.
    entries.SetText(Axis::Vertical, 4, u"40"_s); // no such box
    entries.SetText(Axis::Horizontal, -1, u"1"_s);
    QCOMPARE(AxisBox(axes, Axis::Horizontal, 1)->text(), u"2.5"_s);
    QCOMPARE(AxisBox(axes, Axis::Vertical, 3)->text(), u"30"_s);
    QCOMPARE(Texts(entries, Axis::Horizontal), u"|2.5|"_s);
    QCOMPARE(Texts(entries, Axis::Vertical), u"|||30"_s);
    QVERIFY(entries.Text(Axis::Vertical, 4).isEmpty());

    const QSize size = entries.BoxSize();
    entries.Place(Axis::Horizontal, 2, QPoint(120, 200));
    // A negative coordinate is valid and must be kept as it is, not clamped to the edge of the
    // view.
    entries.Place(Axis::Vertical, 0, QPoint(-3, 40));
    entries.Place(Axis::Vertical, 9, QPoint(5, 5)); // no such box
    // Place moves the top left corner and leaves the size alone.
    QCOMPARE(AxisBox(axes, Axis::Horizontal, 2)->geometry(), QRect(QPoint(120, 200), size));
    QCOMPARE(AxisBox(axes, Axis::Vertical, 0)->geometry(), QRect(QPoint(-3, 40), size));
    // This box was not placed, so it must still be at its parking position.
    QCOMPARE(AxisBox(axes, Axis::Horizontal, 0)->pos(), QPoint(-1000, -1000));
}

void TestGraphEditBoxes::focusCycle_data()
{
    QTest::addColumn<bool>("backwards");
    QTest::newRow("Tab") << false;
    QTest::newRow("Shift+Tab") << true;
}

// Down the vertical boxes from the top, along the horizontal ones from the
// left, and round again; Shift+Tab the other way.
void TestGraphEditBoxes::focusCycle()
{
    QFETCH(bool, backwards);
    QWidget view;
    QVERIFY(ShowActive(view));
    CGraphAxes axes;
    InstallAxisEntries(axes, &view);
    axes.m_xDivisions = 2;
    axes.m_yDivisions = 3;
    axes.CreateEditBoxes();
    QList<QLineEdit *> cycle;
    // With 3 vertical divisions and 2 horizontal ones the forward order is Y3, Y2, Y1, Y0, X0, X1,
    // X2.
    for (int k = 3; k >= 0; --k)
        cycle.append(AxisBox(axes, Axis::Vertical, k));
    for (int i = 0; i < 3; ++i)
        cycle.append(AxisBox(axes, Axis::Horizontal, i));
    // The first element stays put because focus starts in the top box in both directions.
    // Backwards the order becomes Y3, X2, X1, X0, Y0, Y1, Y2.
    if (backwards)
        std::reverse(cycle.begin() + 1, cycle.end());
    // Added after the reversal, so that the last step checks the wrap back to the top box in
    // either direction.
    cycle.append(cycle.first());
    QTRY_COMPARE(QApplication::focusWidget(), cycle.first());
    for (qsizetype step = 1; step < cycle.size(); ++step) {
        if (backwards)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), cycle.at(step));
    }
    // Four empty vertical and three empty horizontal texts: the Tab keys moved the focus without
    // leaving a character behind.
    QCOMPARE(Texts(*axes.m_pEntries, Axis::Vertical), u"|||"_s);
    QCOMPARE(Texts(*axes.m_pEntries, Axis::Horizontal), u"||"_s);

    // From outside the boxes the cycle moves nothing.
    QWidget other(&view);
    other.setFocusPolicy(Qt::StrongFocus);
    // A child created after its parent was shown stays hidden until it is shown itself, and a
    // hidden widget cannot take the focus.
    other.show();
    other.setFocus();
    QCOMPARE(QApplication::focusWidget(), &other);
    AxisEditBoxes(axes)->FocusNext();
    AxisEditBoxes(axes)->FocusPrevious();
    QCOMPARE(QApplication::focusWidget(), &other);
}

// A record that no view installed its maker in makes plain entries: no
// widgets at all.
void TestGraphEditBoxes::withoutViewNoWidgets()
{
    // Counting every widget of the application also catches parentless boxes, which a search among
    // the children of a view would miss.
    const qsizetype widgetsBefore = QApplication::allWidgets().size();
    CGraphAxes axes;
    axes.CreateEditBoxes();
    QVERIFY(axes.m_pEntries);
    QVERIFY(!AxisEditBoxes(axes));
    QVERIFY(!AxisBox(axes, Axis::Vertical, 0));
    QVERIFY(AxisBoxes(axes, Axis::Horizontal).empty());
    QCOMPARE(axes.m_pEntries->Count(Axis::Horizontal), 5);
    QCOMPARE(QApplication::allWidgets().size(), widgetsBefore);

    // Nor once the view that installed it is gone.
    {
        QWidget view;
        InstallAxisEntries(axes, &view);
    }
    // The record still holds the maker installed for the destroyed view. It must notice that the
    // view is gone and fall back to plain entries, which still count five per axis.
    axes.CreateEditBoxes();
    QVERIFY(!AxisEditBoxes(axes));
    QCOMPARE(axes.m_pEntries->Count(Axis::Vertical), 5);
    QCOMPARE(QApplication::allWidgets().size(), widgetsBefore);
}

// Boxes made without a view have no parent, are never shown and go at once.
void TestGraphEditBoxes::boxesWithoutViewStayHidden()
{
    auto boxes = std::make_unique<CAxisEditBoxes>(nullptr, 3, 2, QSize(40, 16), QFont());
    std::vector<QPointer<QLineEdit>> all;
    for (const Axis axis : { Axis::Horizontal, Axis::Vertical })
        for (int i = 0; i < boxes->Count(axis); ++i)
            all.emplace_back(boxes->Box(axis, i));
    QCOMPARE(all.size(), size_t(5));
    for (const QPointer<QLineEdit> &box : all) {
        QVERIFY(box);
        QCOMPARE(box->parentWidget(), nullptr);
        QVERIFY(!box->isVisible());
    }
    // Destroying the entries deletes these boxes immediately, so the pointers are null without any
    // event delivery, unlike the boxes in removeDeletesTheBoxes.
    boxes.reset();
    for (const QPointer<QLineEdit> &box : all)
        QVERIFY(box.isNull());
}

// Follows removal through its two stages, hidden first and deleted later, then checks what the
// record resets and what it keeps.
void TestGraphEditBoxes::removeDeletesTheBoxes()
{
    QWidget view;
    view.show();
    CGraphAxes axes;
    InstallAxisEntries(axes, &view);
    axes.m_bEditMode = 1;
    axes.CreateEditBoxes();
    // The pointers are copied out before removal, because AxisBoxes returns empty lists once the
    // entries are gone.
    std::vector<QPointer<QLineEdit>> boxes = AxisBoxes(axes, Axis::Horizontal);
    for (const QPointer<QLineEdit> &box : AxisBoxes(axes, Axis::Vertical))
        boxes.push_back(box);
    QCOMPARE(boxes.size(), size_t(10));
    QSignalSpy destroyed(boxes.front().data(), &QObject::destroyed);

    axes.RemoveEditBoxes();
    // Gone from the screen at once; deleted when control is back in the
    // event loop (a box may still be handling the key that removed it).
    for (const QPointer<QLineEdit> &box : boxes) {
        QVERIFY(!box.isNull());
        QVERIFY(!box->isVisible());
        QVERIFY(!box->hasFocus());
    }
    QCOMPARE(destroyed.count(), 0);
    // Deferred deletions wait for an event loop, and none is running inside a test function, so
    // they are delivered explicitly here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(destroyed.count(), 1);
    for (const QPointer<QLineEdit> &box : boxes)
        QVERIFY(box.isNull());
    QVERIFY(view.findChildren<QLineEdit *>().isEmpty());
    QCOMPARE(axes.m_bEditMode, 0);
    QVERIFY(!axes.m_pEditFont);
    QVERIFY(!axes.m_pEntries);
    QVERIFY(AxisBoxes(axes, Axis::Horizontal).empty());
    QVERIFY(AxisBoxes(axes, Axis::Vertical).empty());
    QCOMPARE(axes.m_nXEdits, 5); // the counts keep their values
    QCOMPARE(axes.m_nYEdits, 5);

    // New boxes on the next scaling screen are new and empty.
    axes.CreateEditBoxes();
    QCOMPARE(AxisBoxes(axes, Axis::Horizontal).size(), size_t(5));
    QVERIFY(AxisBox(axes, Axis::Horizontal, 0)->text().isEmpty());
    // Exactly ten, so none of the earlier boxes is left among the children of the view.
    QCOMPARE(view.findChildren<QLineEdit *>().size(), qsizetype(10));
}

// The box's own key (Enter here) removes the boxes: the box survives its
// event and goes afterwards.
void TestGraphEditBoxes::removedDuringItsOwnKey()
{
    QWidget view;
    QVERIFY(ShowActive(view));
    CGraphAxes axes;
    InstallAxisEntries(axes, &view);
    axes.m_bEditMode = 1;
    axes.CreateEditBoxes();
    QPointer<QLineEdit> top = AxisBox(axes, Axis::Vertical, 4);
    QTRY_COMPARE(QApplication::focusWidget(), top.data());
    int removed = 0;
    // returnPressed is emitted from within the key handling of the box, so RemoveEditBoxes runs
    // while that handler is still on the stack. Deleting the box at this point would return into a
    // destroyed object.
    QObject::connect(top.data(), &QLineEdit::returnPressed, &view, [&] {
        axes.RemoveEditBoxes();
        ++removed;
    });
    QTest::keyClicks(top.data(), u"100"_s);
    QTest::keyClick(top.data(), Qt::Key_Return);
    QCOMPARE(removed, 1);
    QVERIFY(!top.isNull());
    QVERIFY(!top->isVisible());
    // The entries go at once; just the widgets outlive the call.
    QVERIFY(!axes.m_pEntries);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(top.isNull());
}

// A box waiting for its deletion no longer reaches the entries that made it:
// Tab there moves nothing.
void TestGraphEditBoxes::tabAfterRemoval()
{
    QWidget view;
    QVERIFY(ShowActive(view));
    CGraphAxes axes;
    InstallAxisEntries(axes, &view);
    axes.CreateEditBoxes();
    QPointer<QLineEdit> box = AxisBox(axes, Axis::Horizontal, 1);
    axes.RemoveEditBoxes();
    QVERIFY(!box.isNull());
    // Taken after the removal, since hiding the boxes may itself move the focus. The keys are then
    // sent straight to the hidden box, as it can no longer be the focus widget.
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(box.data(), Qt::Key_Tab);
    QTest::keyClick(box.data(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), focus);
    QVERIFY(box->text().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(box.isNull());
}

// The view owns the boxes as children; if it goes first, the entries follow:
// a box gone reads as empty, takes nothing, and removal has nothing left to
// delete.
void TestGraphEditBoxes::viewDestroyedFirst()
{
    // Declared outside the inner block so that the record and its entries outlive the view and the
    // boxes it owns.
    CGraphAxes axes;
    {
        QWidget view;
        InstallAxisEntries(axes, &view);
        axes.CreateEditBoxes();
        axes.m_pEntries->SetText(Axis::Vertical, 0, u"5"_s);
    }
    // The list keeps its length with null pointers in it, so the count stays 5 and code walking
    // the list must check every pointer.
    QVERIFY(AxisBoxes(axes, Axis::Vertical).back().isNull());
    QVERIFY(!AxisBox(axes, Axis::Vertical, 0));
    QCOMPARE(axes.m_pEntries->Count(Axis::Vertical), 5);
    QVERIFY(axes.m_pEntries->Text(Axis::Vertical, 0).isEmpty());
    axes.m_pEntries->SetText(Axis::Vertical, 0, u"5"_s);
    axes.m_pEntries->Place(Axis::Vertical, 0, QPoint(1, 1));
    axes.m_pEntries->Focus(Axis::Vertical, 0);
    // With no box left there is no size to report, and the result is an invalid QSize instead of a
    // stale one.
    QVERIFY(!axes.m_pEntries->BoxSize().isValid());
    axes.RemoveEditBoxes();
    QVERIFY(!axes.m_pEntries);
}

// A box that its view destroyed reads as empty: the scaling check takes it
// for a box left empty (0) instead of crashing.
void TestGraphEditBoxes::destroyedBoxReadsEmpty()
{
    QWidget view;
    CGraphAxes axes;
    // CreateEditBoxes is bypassed here, so the counts it would have set are filled in by hand to
    // match the 5 and 5 boxes made next.
    axes.m_nXEdits = axes.m_nYEdits = 5;
    axes.m_pEntries = std::make_unique<CAxisEditBoxes>(&view, 5, 5, QSize(40, 16), QFont());
    // Even scales from index 0 upwards, in steps of 25 and 2. They span the data points below,
    // which run from 1 to 7 across and from 10 to 90 up.
    const QStringList ys = { u"0"_s, u"25"_s, u"50"_s, u"75"_s, u"100"_s };
    const QStringList xs = { u"0"_s, u"2"_s, u"4"_s, u"6"_s, u"8"_s };
    for (int i = 0; i < 5; ++i) {
        axes.m_pEntries->SetText(Axis::Vertical, i, ys[i]);
        axes.m_pEntries->SetText(Axis::Horizontal, i, xs[i]);
    }
    CDataSet data;
    data.m_nScreen = 4;
    data.m_points.points = QList<QPointF>(3);
    data.m_points.points[0] = QPointF(1, 10);
    data.m_points.points[1] = QPointF(4, 50);
    data.m_points.points[2] = QPointF(7, 90);
    // Box 0 held "0", so reading it as empty, and hence as 0, keeps the steps of 25 intact. Losing
    // the "25" box instead would give 0, 0, 50.
    delete AxisBox(axes, Axis::Vertical, 0);
    QCOMPARE(axes.m_pEntries->Count(Axis::Vertical), 5);
    QCOMPARE(axes.m_pEntries->Text(Axis::Vertical, 0), QString());
    RecordingStudent student;
    QCOMPARE(CheckAxisScaling(data, axes, student), ResultCode::Correct);
    QVERIFY(student.Messages().isEmpty());
    // The minimum comes from the destroyed box counted as 0, and the range is 100 - 0 from the top
    // box.
    QCOMPARE(axes.m_yMin, 0.0);
    QCOMPARE(axes.m_yRange, 100.0);
}

// Expected sizes are 10 * dpi / 72 rounded to nearest: 120 dpi gives 16.67, so 17, and 600 dpi
// gives 83.33, so 83.
void TestGraphEditBoxes::graphFontSizes_data()
{
    QTest::addColumn<int>("logPixelsY");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("96 dpi") << 96 << 13;
    QTest::newRow("120 dpi") << 120 << 17;
    QTest::newRow("72 dpi") << 72 << 10;
    QTest::newRow("600 dpi") << 600 << 83;
    QTest::newRow("1200 dpi") << 1200 << 167;
    // 10 * 54 / 72 is exactly 7.5, the one tie in the table, and it must become 8.
    QTest::newRow("half rounds up") << 54 << 8;
}

// Passes the resolution in directly, so the result does not depend on the screen the test runs on.
void TestGraphEditBoxes::graphFontSizes()
{
    QFETCH(int, logPixelsY);
    QFETCH(int, pixelSize);
    const QFont font = platform::MakeGraphFont(logPixelsY);
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(!font.italic());
}

// Supplies a main() that creates the QApplication the widgets need and then runs the test slots.
QTEST_MAIN(TestGraphEditBoxes)
#include "tst_grapheditboxes.moc"
