// SPDX-License-Identifier: MIT
// The axis edit boxes of the scaling exercises: how many, which ids, where,
// in which font, with which focus, and their removal.
#include "exercise/graphaxes.h"
#include "graph/graphedit.h"
#include "graph/grapheditboxes.h"
#include "platform/activeview.h"
#include "platform/graphfont.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

class TestGraphEditBoxes : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void countsAndIds_data();
    void countsAndIds();
    void fontAndSize();
    void focusGoesToTheTopVerticalBox();
    void withoutViewTheBoxesStayHidden();
    void removeDeletesTheBoxes();
    void viewDestroyedFirst();
    void graphFontSizes_data();
    void graphFontSizes();
};

void TestGraphEditBoxes::cleanup()
{
    platform::SetActiveView(nullptr);
}

void TestGraphEditBoxes::countsAndIds_data()
{
    QTest::addColumn<int>("xDivisions");
    QTest::addColumn<int>("yDivisions");
    QTest::newRow("scaling exercise 4 × 4") << 4 << 4;
    QTest::newRow("9 × 10") << 9 << 10;
    QTest::newRow("no divisions") << 0 << 0;
}

void TestGraphEditBoxes::countsAndIds()
{
    QFETCH(int, xDivisions);
    QFETCH(int, yDivisions);
    CGraphAxes axes;
    axes.m_xDivisions = xDivisions;
    axes.m_yDivisions = yDivisions;
    CreateEditBoxes(axes);
    QCOMPARE(axes.m_nXEdits, xDivisions + 1);
    QCOMPARE(axes.m_nYEdits, yDivisions + 1);
    QCOMPARE(int(axes.m_xEdits.size()), xDivisions + 1);
    QCOMPARE(int(axes.m_yEdits.size()), yDivisions + 1);
    for (int i = 0; i <= xDivisions; ++i) {
        QLineEdit *box = axes.m_xEdits[size_t(i)];
        QVERIFY(qobject_cast<CGraphEdit *>(box));
        QCOMPARE(box->property("controlId").toInt(), 6144 + i);
        QCOMPARE(box->objectName(), QString::number(6144 + i));
        QVERIFY(box->text().isEmpty());
    }
    for (int i = 0; i <= yDivisions; ++i) {
        QLineEdit *box = axes.m_yEdits[size_t(i)];
        QCOMPARE(box->property("controlId").toInt(), 6208 + i);
        QVERIFY(box->text().isEmpty());
    }
}

void TestGraphEditBoxes::fontAndSize()
{
    CGraphAxes axes;
    CreateEditBoxes(axes);
    QVERIFY(axes.m_pEditFont);
    const QFont &font = axes.m_pEditFont->qfont;
    QCOMPARE(font.family(), u"Verdana"_s);
    QCOMPARE(font.pixelSize(), (10 * platform::ScreenLogPixelsY() * 2 + 72) / 144);
    QCOMPARE(font.styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
    QCOMPARE(axes.m_pEditFont->escapement, 0);
    const QFontMetrics metrics(font);
    QCOMPARE(axes.m_nEditCharWidth, metrics.horizontalAdvance(u"E"_s));
    QCOMPARE(axes.m_nEditCharHeight, metrics.height());
    QVERIFY(axes.m_nEditCharWidth > 0 && axes.m_nEditCharHeight > 0);
    for (const auto *list : { &axes.m_xEdits, &axes.m_yEdits })
        for (const QPointer<QLineEdit> &box : *list) {
            QCOMPARE(box->geometry(),
                QRect(-1000, -1000, 5 * axes.m_nEditCharWidth, axes.m_nEditCharHeight));
            QCOMPARE(box->font(), font);
            QVERIFY(!box->hasFrame());
            QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        }
}

void TestGraphEditBoxes::focusGoesToTheTopVerticalBox()
{
    QWidget view;
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    platform::SetActiveView(&view);

    CGraphAxes axes;
    CreateEditBoxes(axes);
    for (const auto *list : { &axes.m_xEdits, &axes.m_yEdits })
        for (const QPointer<QLineEdit> &box : *list) {
            QCOMPARE(box->parentWidget(), &view);
            QVERIFY(box->isVisible());
        }
    QLineEdit *top = axes.m_yEdits.back();
    QTRY_COMPARE(QApplication::focusWidget(), top);
    QVERIFY(top->hasFocus());
    // What the student types goes there.
    QTest::keyClicks(QApplication::focusWidget(), u"120"_s);
    QCOMPARE(top->text(), u"120"_s);
    QVERIFY(axes.m_yEdits.front()->text().isEmpty());
}

void TestGraphEditBoxes::withoutViewTheBoxesStayHidden()
{
    CGraphAxes axes;
    CreateEditBoxes(axes);
    for (const auto *list : { &axes.m_xEdits, &axes.m_yEdits })
        for (const QPointer<QLineEdit> &box : *list) {
            QCOMPARE(box->parentWidget(), nullptr);
            QVERIFY(!box->isVisible());
        }
}

void TestGraphEditBoxes::removeDeletesTheBoxes()
{
    QWidget view;
    view.show();
    platform::SetActiveView(&view);
    CGraphAxes axes;
    axes.m_bEditMode = 1;
    CreateEditBoxes(axes);
    std::vector<QPointer<QLineEdit>> boxes = axes.m_xEdits;
    boxes.insert(boxes.end(), axes.m_yEdits.begin(), axes.m_yEdits.end());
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(destroyed.count(), 1);
    for (const QPointer<QLineEdit> &box : boxes)
        QVERIFY(box.isNull());
    QVERIFY(view.findChildren<QLineEdit *>().isEmpty());
    QCOMPARE(axes.m_bEditMode, 0);
    QVERIFY(!axes.m_pEditFont);
    QVERIFY(axes.m_xEdits.empty());
    QVERIFY(axes.m_yEdits.empty());
    QCOMPARE(axes.m_nXEdits, 5); // the counts keep their values
    QCOMPARE(axes.m_nYEdits, 5);

    // New boxes on the next scaling screen are new and empty.
    CreateEditBoxes(axes);
    QCOMPARE(axes.m_xEdits.size(), size_t(5));
    QVERIFY(axes.m_xEdits.front()->text().isEmpty());
}

// The view owns the boxes as children; if it goes first, the record's
// pointers follow and removal has nothing left to delete.
void TestGraphEditBoxes::viewDestroyedFirst()
{
    CGraphAxes axes;
    {
        QWidget view;
        platform::SetActiveView(&view);
        CreateEditBoxes(axes);
    }
    QVERIFY(axes.m_yEdits.back().isNull());
    axes.RemoveEditBoxes();
    QVERIFY(axes.m_yEdits.empty());
}

void TestGraphEditBoxes::graphFontSizes_data()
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

void TestGraphEditBoxes::graphFontSizes()
{
    QFETCH(int, logPixelsY);
    QFETCH(int, pixelSize);
    const platform::Font font = platform::MakeGraphFont(logPixelsY, 900);
    QCOMPARE(font.qfont.pixelSize(), pixelSize);
    QCOMPARE(font.escapement, 900);
    QCOMPARE(font.qfont.weight(), QFont::Normal);
    QVERIFY(!font.qfont.italic());
}

QTEST_MAIN(TestGraphEditBoxes)
#include "tst_grapheditboxes.moc"
