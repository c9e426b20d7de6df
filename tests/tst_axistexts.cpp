// SPDX-License-Identifier: MIT
// The axis boxes as the graph record keeps them, without any window: how
// many boxes each axis has and the text typed into each, and the size of a
// box worked out from its font.
#include "exercise/graphaxes.h"
#include "graph/editboxplacement.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The texts of an axis joined by "|", box 0 first.
QString joined(const GraphAxes &axes, Axis axis)
{
    const int count = axis == Axis::Horizontal ? axes.m_xEdits : axes.m_yEdits;
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts.append(axes.axisText(axis, i));
    return texts.join(u'|');
}

} // namespace

class TestAxisTexts : public QObject
{
    Q_OBJECT

private slots:
    void createdEmpty_data();
    void createdEmpty();
    void typedTexts();
    void boxesThatDoNotExist();
    void newSetStartsEmpty();
    void removedTextsAndKeptCounts();
    void resetForScreenRemoves();
    void boxSizeFromTheFont();
};

void TestAxisTexts::createdEmpty_data()
{
    QTest::addColumn<int>("xDivisions");
    QTest::addColumn<int>("yDivisions");
    QTest::newRow("scaling exercise 4 × 4") << 4 << 4;
    QTest::newRow("9 × 10") << 9 << 10;
    QTest::newRow("no divisions") << 0 << 0;
}

void TestAxisTexts::createdEmpty()
{
    QFETCH(int, xDivisions);
    QFETCH(int, yDivisions);
    GraphAxes axes;
    QVERIFY(!axes.hasEditBoxes());
    axes.m_xDivisions = xDivisions;
    axes.m_yDivisions = yDivisions;
    axes.m_editMode = true;
    axes.createEditBoxes();
    QVERIFY(axes.hasEditBoxes());
    QCOMPARE(axes.m_xEdits, xDivisions + 1);
    QCOMPARE(axes.m_yEdits, yDivisions + 1);
    QCOMPARE(axes.m_xTexts.size(), qsizetype(xDivisions + 1));
    QCOMPARE(axes.m_yTexts.size(), qsizetype(yDivisions + 1));
    QCOMPARE(joined(axes, Axis::Horizontal), QString(xDivisions, u'|'));
    QCOMPARE(joined(axes, Axis::Vertical), QString(yDivisions, u'|'));
    QCOMPARE(axes.m_editMode, true);
}

void TestAxisTexts::typedTexts()
{
    GraphAxes axes;
    axes.m_xDivisions = 2;
    axes.m_yDivisions = 3;
    axes.createEditBoxes();
    axes.setAxisText(Axis::Horizontal, 0, u"0"_s);
    axes.setAxisText(Axis::Horizontal, 2, u"1.5e-003"_s);
    axes.setAxisText(Axis::Vertical, 3, u"120"_s);
    axes.setAxisText(Axis::Vertical, 3, u" 12x"_s); // typed over
    QCOMPARE(axes.axisText(Axis::Horizontal, 0), u"0"_s);
    QVERIFY(axes.axisText(Axis::Horizontal, 1).isEmpty());
    QCOMPARE(axes.axisText(Axis::Horizontal, 2), u"1.5e-003"_s);
    QCOMPARE(axes.axisText(Axis::Vertical, 3), u" 12x"_s);
    // Each axis keeps its own texts.
    QCOMPARE(joined(axes, Axis::Vertical), u"||| 12x"_s);
    QCOMPARE(joined(axes, Axis::Horizontal), u"0||1.5e-003"_s);
    // An empty text empties the box again.
    axes.setAxisText(Axis::Horizontal, 0, QString());
    QCOMPARE(joined(axes, Axis::Horizontal), u"||1.5e-003"_s);
}

void TestAxisTexts::boxesThatDoNotExist()
{
    GraphAxes axes;
    // No boxes at all: nothing is kept, everything reads empty.
    axes.setAxisText(Axis::Vertical, 0, u"5"_s);
    QVERIFY(axes.axisText(Axis::Vertical, 0).isEmpty());
    QVERIFY(!axes.hasEditBoxes());

    axes.m_xDivisions = 2;
    axes.m_yDivisions = 3;
    axes.createEditBoxes();
    for (const int i : { -1, 3, 4, 1000 }) {
        axes.setAxisText(Axis::Horizontal, i, u"7"_s);
        QVERIFY(axes.axisText(Axis::Horizontal, i).isEmpty());
    }
    axes.setAxisText(Axis::Vertical, 4, u"7"_s);
    QVERIFY(axes.axisText(Axis::Vertical, 4).isEmpty());
    QCOMPARE(axes.m_xTexts.size(), qsizetype(3));
    QCOMPARE(axes.m_yTexts.size(), qsizetype(4));
    QCOMPARE(joined(axes, Axis::Horizontal), u"||"_s);
    QCOMPARE(joined(axes, Axis::Vertical), u"|||"_s);
}

// Making the boxes again (a check that failed, with new data) is a new set:
// empty, with its own number, so that a view makes new boxes for it.
void TestAxisTexts::newSetStartsEmpty()
{
    GraphAxes axes;
    axes.m_xDivisions = 4;
    axes.m_yDivisions = 9;
    axes.createEditBoxes();
    const int first = axes.m_editBoxSet;
    axes.setAxisText(Axis::Vertical, 9, u"100"_s);
    axes.m_yDivisions = 4;
    axes.createEditBoxes();
    QVERIFY(axes.m_editBoxSet != first);
    QCOMPARE(axes.m_yEdits, 5);
    QCOMPARE(joined(axes, Axis::Vertical), u"||||"_s);
    QVERIFY(axes.axisText(Axis::Vertical, 9).isEmpty());
}

void TestAxisTexts::removedTextsAndKeptCounts()
{
    GraphAxes axes;
    axes.m_xDivisions = 4;
    axes.m_yDivisions = 4;
    axes.m_editMode = true;
    axes.createEditBoxes();
    axes.setAxisText(Axis::Vertical, 0, u"10"_s);
    axes.removeEditBoxes();
    QVERIFY(!axes.hasEditBoxes());
    QCOMPARE(axes.m_editMode, false);
    QVERIFY(axes.axisText(Axis::Vertical, 0).isEmpty());
    // The counts keep their values.
    QCOMPARE(axes.m_xEdits, 5);
    QCOMPARE(axes.m_yEdits, 5);
    // Removing twice removes nothing more, and a text for a removed box is
    // not kept.
    axes.removeEditBoxes();
    axes.setAxisText(Axis::Vertical, 0, u"10"_s);
    QVERIFY(axes.axisText(Axis::Vertical, 0).isEmpty());
    QVERIFY(!axes.hasEditBoxes());
}

// A new screen of any kind starts without boxes.
void TestAxisTexts::resetForScreenRemoves()
{
    GraphAxes axes;
    axes.resetForScreen();
    QVERIFY(!axes.hasEditBoxes());
    axes.m_editMode = true;
    axes.createEditBoxes();
    QVERIFY(axes.hasEditBoxes());
    axes.resetForScreen();
    QVERIFY(!axes.hasEditBoxes());
    QCOMPARE(axes.m_editMode, false);
}

void TestAxisTexts::boxSizeFromTheFont()
{
    const QFont font = editBoxFont();
    QCOMPARE(font.family(), u"Verdana"_s);
    const QFontMetrics metrics(font);
    QVERIFY(metrics.horizontalAdvance(u'E') > 0 && metrics.height() > 0);
    QCOMPARE(editCharSize(font), QSize(metrics.horizontalAdvance(u'E'), metrics.height()));
    QCOMPARE(editBoxSize(font), QSize(5 * metrics.horizontalAdvance(u'E'), metrics.height()));
    // Another font, another size: the size follows the font it is given.
    QFont large = font;
    large.setPixelSize(font.pixelSize() > 0 ? 3 * font.pixelSize() : 40);
    const QFontMetrics largeMetrics(large);
    QCOMPARE(
        editBoxSize(large), QSize(5 * largeMetrics.horizontalAdvance(u'E'), largeMetrics.height()));
    QVERIFY(editBoxSize(large).height() > editBoxSize(font).height());
}

int main(int argc, char **argv)
{
    // No widgets: the record and the sizes need fonts only.
    QGuiApplication app(argc, argv);
    TestAxisTexts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_axistexts.moc"
