// SPDX-License-Identifier: MIT
// What the lesson window tells assistive technology when asked, read through
// Qt's own accessibility interfaces of the real widgets, as the screen reader
// bridge reads them: the graph pane's name, role and description on real
// screens of a real document, the table of its points, the handles and the
// notice among its children, the axis boxes of a scaling screen, the lesson
// text and the buttons, and the texts and choices (radio buttons) of the
// dialogs. What the pane announces as it changes is tested in
// tst_graphannouncements; the words themselves, made from the document
// alone, in tst_graphdescription.
#include "app/controlview.h"
#include "dialogs/errortypedlg.h"
#include "dialogs/exponentdlg.h"
#include "dialogs/messagedlg.h"
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "graph/graphaccessible.h"
#include "graph/graphdescription.h"
#include "graph/grapheditboxes.h"
#include "graph/graphgeometry.h"
#include "graph/handledrag.h"
#include "graphaccessiblefixture.h"
#include "modalanswer.h"
#include "platform/exactpainter.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Fifteen points along the line from (1, 2) to (9, 6.25) (slope 17/32, so
// that every value is exact): in turn on it, 1 above it and 0.5 below it.
// Their mean squared residual is (5 + 5 * 0.25) / 15.
void setPointsAroundTheLine(DataSet &data)
{
    QCOMPARE(data.m_points.points.size(), 15);
    constexpr double kOffsets[] = { 0.0, 1.0, -0.5 };
    for (int i = 0; i < data.m_points.points.size(); ++i) {
        const double x = 1 + 0.5 * i;
        data.m_points.points[i] = QPointF(x, 2 + 0.53125 * (x - 1) + kOffsets[i % 3]);
    }
}

// The pane's children that are not widgets of its own: the points table, the
// handles and the notice, in their order.
QList<QAccessibleInterface *> ownChildren(QAccessibleInterface *pane)
{
    QList<QAccessibleInterface *> children;
    for (int i = 0; i < pane->childCount(); ++i)
        if (QAccessibleInterface *child = pane->child(i); child && !child->object())
            children << child;
    return children;
}

QAccessibleInterface *pointsTable(QAccessibleInterface *pane)
{
    for (int i = 0; i < pane->childCount(); ++i) {
        QAccessibleInterface *child = pane->child(i);
        if (child && child->role() == QAccessible::Table)
            return child;
    }
    return nullptr;
}

} // namespace

class TestLessonAccessibleNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void paneNameOnScreensWithoutGraph_data();
    void paneNameOnScreensWithoutGraph();
    void graphDescription();
    void scalingScreenHidesTheScale();
    void sumOfDifferentialsAsShown();
    void pointsTable_data();
    void pointsTable();
    void handlesAndNoticeInThePane();
    void axisBoxesOnTheScalingScreen();
    void controlPaneNames();
    void messageDialogReadsItsText();
    void choiceDialogsNameTheirChoices();
};

void TestLessonAccessibleNames::initTestCase()
{
    QVERIFY(startRecordingEvents());
}

void TestLessonAccessibleNames::init()
{
    recorded().clear();
}

void TestLessonAccessibleNames::paneNameOnScreensWithoutGraph_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("description");
    QTest::newRow("welcome") << 0 << u"Welcome to Plotwise"_qs;
    QTest::newRow("lesson 3 banner") << 23 << u"Lesson 3: Errors"_qs;
    QTest::newRow("lesson 5 banner") << 45 << u"Lesson 5: How Good Is the Line?"_qs;
    QTest::newRow("final") << kLastScreen << u"End"_qs;
    QTest::newRow("end of lesson 2, its summary")
        << 20
        << u"Lesson 2: Best Fit Line. Best Fit Line Exercise 1, not yet. Best Fit Line Exercise "
           "2, not yet. Exercises passed: 0 of 2."_qs;
}

void TestLessonAccessibleNames::paneNameOnScreensWithoutGraph()
{
    QFETCH(int, screen);
    QFETCH(QString, description);
    Pane pane(screen);
    QVERIFY(pane.ready());
    QAccessibleInterface *iface = pane.iface();
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Chart);
    QCOMPARE(iface->text(QAccessible::Name), u"Graph"_qs);
    QCOMPARE(iface->text(QAccessible::Description), description);
    QVERIFY(!iface->state().invisible);
}

// A line-fitting screen with a known frame and line: every part of what a
// sighted student sees, in the graph's numbers.
void TestLessonAccessibleNames::graphDescription()
{
    Pane pane(18);
    GraphAxes &axes = pane.doc.graph();
    DataSet &data = pane.doc.dataSet();
    QVERIFY(data.m_showStudentLine);
    axes.setTitle(u"Spring"_qs);
    axes.setXLabel(u"Mass (g)"_qs);
    axes.setYLabel(u"Length (cm)"_qs);
    axes.setXFormat(u"%2.0f"_qs);
    axes.setYFormat(u"%4.1f"_qs);
    axes.m_xMin = 0;
    axes.m_xRange = 10;
    axes.m_xDivisions = 10;
    axes.m_yMin = 2;
    axes.m_yRange = 6;
    axes.m_yDivisions = 4;
    data.m_studentLine = QLineF(1, 2, 9, 6.25);
    setPointsAroundTheLine(data);
    data.m_showCorrectLine = true;
    data.m_correctLine = QLineF(0, 2.5, 10, 7.5);
    data.m_showSavedLine = false;
    data.m_showSumOfDifferentials = false;
    QVERIFY(pane.ready());
    QAccessibleInterface *iface = pane.iface();
    QCOMPARE(iface->text(QAccessible::Name), u"Spring"_qs);
    QCOMPARE(iface->text(QAccessible::Description),
        u"Horizontal axis: Mass (g), from 0 to 10. Vertical axis: Length (cm), from 2.0 to 8.0. "
        "15 points. Your line from (1, 2.0) to (9, 6.25), slope 0.531. "
        "5 points above the line, 5 below, 5 on the line. "
        "Yellow line from (0, 2.5) to (10, 7.5), slope 0.5. Mean squared residual 0.417."_qs);

    // The saved line is the red one; without points on the line none are
    // said to be on it.
    data.m_showCorrectLine = false;
    data.m_showSavedLine = true;
    data.m_savedLine = QLineF(0, 3, 10, 8);
    for (int i = 0; i < data.m_points.points.size(); ++i)
        data.m_points.points[i].ry() += 0.25;
    QVERIFY2(pane.description().contains(
                 u"slope 0.531. 10 points above the line, 5 below. Red line from (0, 3.0) "
                 "to (10, 8.0), slope 0.5."_qs),
        qPrintable(pane.description()));
    // Points the graph hides are not counted.
    data.m_points.markerColor = axes.m_backColor;
    QVERIFY(!pane.description().contains(u"above"_qs));
    QVERIFY(!pane.description().contains(u"residual"_qs));

    // A line no longer shown is no longer described; an untitled graph is a
    // "Graph".
    data.m_showStudentLine = false;
    axes.setTitle(QString());
    QVERIFY(!pane.description().contains(u"Your line"_qs));
    QCOMPARE(iface->text(QAccessible::Name), u"Graph"_qs);
}

// In the scaling exercises the axis values are the student's task: the
// description names the boxes and gives no value away.
void TestLessonAccessibleNames::scalingScreenHidesTheScale()
{
    Pane pane(4);
    QVERIFY(pane.ready());
    const GraphAxes &axes = pane.doc.graph();
    QVERIFY(axes.m_editMode);
    const QString description = pane.description();
    QVERIFY2(
        description.contains(
            u"its scale values to be typed into the %1 boxes beneath it."_qs.arg(axes.m_xEdits)),
        qPrintable(description));
    QVERIFY2(
        description.contains(
            u"its scale values to be typed into the %1 boxes beside it."_qs.arg(axes.m_yEdits)),
        qPrintable(description));
    QVERIFY(!description.contains(u" from "_qs));
    // The points are drawn black on black here: the lesson text has them.
    QVERIFY2(description.contains(u"No points are drawn."_qs), qPrintable(description));
}

void TestLessonAccessibleNames::sumOfDifferentialsAsShown()
{
    Pane pane(38);
    DataSet &data = pane.doc.dataSet();
    QVERIFY(data.m_showSumOfDifferentials);
    data.m_points.points = QList<QPointF>(3);
    data.m_points.points[0] = QPointF(0, 1);
    data.m_points.points[1] = QPointF(5, 5);
    data.m_points.points[2] = QPointF(10, 9);
    data.m_studentLine = QLineF(0, 0, 10, 10);
    QVERIFY(pane.ready());
    QVERIFY2(pane.description().endsWith(u" Mean squared residual = 0.6666667."_qs),
        qPrintable(pane.description()));
    // The same figure as the graph draws.
    QCOMPARE(pane.view.sumDrawn().simplified(), u"Mean squared residual = 0.6666667"_qs);

    data.m_studentLine = QLineF(0, 0, 10, 1e6);
    QVERIFY(pane.description().endsWith(u" Mean squared residual = 999999.9."_qs));
    // Where the graph draws no figure the description still gives it, as the
    // handles' announcements say it.
    data.m_showSumOfDifferentials = false;
    data.m_studentLine = QLineF(0, 0, 10, 10);
    QVERIFY(!pane.description().contains(u"Mean squared residual ="_qs));
    QVERIFY2(pane.description().endsWith(u" Mean squared residual 0.667."_qs),
        qPrintable(pane.description()));
}

void TestLessonAccessibleNames::pointsTable_data()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("lesson 2 exercise") << 18;
    QTest::newRow("lesson 4 exercise") << 41;
    QTest::newRow("heating curve example") << 2;
}

void TestLessonAccessibleNames::pointsTable()
{
    QFETCH(int, screen);
    Pane pane(screen);
    QVERIFY(pane.ready());
    const GraphAxes &axes = pane.doc.graph();
    const QList<QPointF> &points = pane.doc.dataSet().m_points.points;
    QVERIFY(points.size() > 0);

    QAccessibleInterface *paneIface = pane.iface();
    QAccessibleInterface *table = ::pointsTable(paneIface);
    QVERIFY(table);
    QCOMPARE(table->text(QAccessible::Name), u"Points"_qs);
    QCOMPARE(table->parent(), paneIface);
    // After the pane's widgets (the axis boxes) and before the handles.
    const QList<QAccessibleInterface *> own = ownChildren(paneIface);
    QVERIFY(!own.isEmpty());
    QCOMPARE(own.first(), table);
    QCOMPARE(paneIface->indexOfChild(table), paneIface->childCount() - own.size());
    QAccessibleTableInterface *cells = table->tableInterface();
    QVERIFY(cells);
    QCOMPARE(cells->rowCount(), points.size());
    QCOMPARE(cells->columnCount(), 2);
    QCOMPARE(cells->columnDescription(0), axes.m_xLabel.trimmed());
    QCOMPARE(cells->columnDescription(1), axes.m_yLabel.trimmed());
    QVERIFY(!cells->cellAt(points.size(), 0));
    QVERIFY(!cells->cellAt(0, 2));

    const double ratio = pane.view.pixelRatio();
    for (int row = 0; row < points.size(); ++row) {
        for (int column = 0; column < 2; ++column) {
            QAccessibleInterface *cell = cells->cellAt(row, column);
            QVERIFY(cell);
            QCOMPARE(cell->role(), QAccessible::Cell);
            QCOMPARE(cell, cells->cellAt(row, column)); // one interface per cell
            QCOMPARE(table->indexOfChild(cell), 2 * (row + 1) + column);
            QCOMPARE(table->child(2 * (row + 1) + column), cell);
            // The value read back is the point's, to the precision shown.
            const double value = column == 0 ? points[row].x() : points[row].y();
            const QString format = column == 0 ? axes.m_xFormat : axes.m_yFormat;
            const QString text = cell->text(QAccessible::Name);
            QCOMPARE(text, axisValueText(format, value));
            bool ok = false;
            QVERIFY(qAbs(text.toDouble(&ok) - value) <= 0.005 * qMax(1.0, qAbs(value)));
            QVERIFY(ok);
            QAccessibleTableCellInterface *place = cell->tableCellInterface();
            QVERIFY(place);
            QCOMPARE(place->rowIndex(), row);
            QCOMPARE(place->columnIndex(), column);
            QCOMPARE(place->table(), table);
            QCOMPARE(place->columnHeaderCells().size(), 1);
            QCOMPARE(place->columnHeaderCells().first()->text(QAccessible::Name),
                cells->columnDescription(column));
            // The cell lies on the point's marker on the screen.
            const QPoint marker = valueToPixel(axes, pane.view.graphLayout(), points[row]);
            const QPoint onScreen = pane.view.mapToGlobal(
                QPoint(qRound(marker.x() / ratio), qRound(marker.y() / ratio)));
            QVERIFY(cell->rect().contains(onScreen));
        }
    }
}

// On a screen with a line to move, the handles follow the points table as
// sliders, along the line, each named as announced; the notice comes last.
void TestLessonAccessibleNames::handlesAndNoticeInThePane()
{
    Pane pane(18);
    QVERIFY(pane.ready());
    QList<QAccessibleInterface *> own = ownChildren(pane.iface());
    QCOMPARE(own.size(), 5);
    QCOMPARE(own[0]->role(), QAccessible::Table);
    const int along[] = { kStartHandle, kMiddleHandle, kEndHandle };
    for (int place = 0; place < 3; ++place) {
        QAccessibleInterface *handle = own[1 + place];
        QCOMPARE(handle->role(), QAccessible::Slider);
        QCOMPARE(handle->text(QAccessible::Name), handleAnnouncement(&pane.doc, along[place]));
        QCOMPARE(handle->parent(), pane.iface());
        QCOMPARE(pane.iface()->indexOfChild(handle), pane.iface()->childCount() - 4 + place);
        QVERIFY(handle->state().focusable);
        // Each lies on its handle, on the screen.
        const QPoint centre = handlePixel(
            pane.doc.graph(), pane.view.graphLayout(), pane.doc.dataSet(), along[place]);
        QVERIFY(handle->rect().contains(pane.view.mapToGlobal(centre)));
    }
    QCOMPARE(own[4]->role(), QAccessible::Notification);
    QCOMPARE(pane.iface()->indexOfChild(own[4]), pane.iface()->childCount() - 1);
    QVERIFY(own[4]->text(QAccessible::Name).isEmpty());
    QVERIFY(own[4]->state().invisible);

    // The chosen handle is the selected one; it is focused while the pane is.
    pane.view.chooseHandle(kEndHandle);
    QVERIFY(own[3]->state().selected);
    QVERIFY(!own[1]->state().selected);

    // A banner has no handles.
    pane.doc.enterScreen(15);
    own = ownChildren(pane.iface());
    QCOMPARE(own.size(), 2);
    QCOMPARE(own[0]->role(), QAccessible::Table);
    QCOMPARE(own[1]->role(), QAccessible::Notification);
}

// The boxes of a real scaling screen, as the screen reader finds them: named
// children of the graph pane that can be typed into.
void TestLessonAccessibleNames::axisBoxesOnTheScalingScreen()
{
    Pane pane(4);
    QVERIFY(pane.ready());
    const GraphAxes &axes = pane.doc.graph();
    QVERIFY(axes.m_yEdits >= 2);
    QAccessibleInterface *paneIface = pane.iface();
    QStringList namesInPane;
    for (int i = 0; i < paneIface->childCount(); ++i)
        if (paneIface->child(i)->role() == QAccessible::EditableText)
            namesInPane << paneIface->child(i)->text(QAccessible::Name);
    QCOMPARE(namesInPane.size(), axes.m_xEdits + axes.m_yEdits);

    const QLineEdit *top = pane.view.axisBoxes(Axis::Vertical).back();
    QAccessibleInterface *topIface
        = QAccessible::queryAccessibleInterface(const_cast<QLineEdit *>(top));
    QCOMPARE(topIface->text(QAccessible::Name), u"vertical axis, top value"_qs);
    QVERIFY(topIface->editableTextInterface());
    QVERIFY(namesInPane.contains(u"vertical axis, bottom value"_qs));
    QVERIFY(namesInPane.contains(u"horizontal axis, left value"_qs));
    QVERIFY(namesInPane.contains(u"horizontal axis, right value"_qs));
    QVERIFY(namesInPane.contains(u"horizontal axis, second value"_qs));
    QCOMPARE(namesInPane.removeDuplicates(), 0);
}

void TestLessonAccessibleNames::controlPaneNames()
{
    ControlView pane;
    QAccessibleInterface *text = QAccessible::queryAccessibleInterface(pane.textBox());
    QCOMPARE(text->text(QAccessible::Name), u"Lesson text"_qs);
    QVERIFY(text->state().readOnly);
    QCOMPARE(QAccessible::queryAccessibleInterface(pane.backButton())->text(QAccessible::Name),
        u"< Back"_qs);
    QCOMPARE(QAccessible::queryAccessibleInterface(pane.forwardButton())->text(QAccessible::Name),
        u"Forward >"_qs);
}

void TestLessonAccessibleNames::messageDialogReadsItsText()
{
    MessageDialog dlg;
    dlg.setMessage(u"Your line is too steep.\n\nTry again."_qs);
    QString name;
    QString description;
    QString blockName;
    QString blockText;
    auto answer = answerNextModal([&](MessageDialog &d) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&d);
        name = iface->text(QAccessible::Name);
        description = iface->text(QAccessible::Description);
        auto *text = d.findChild<QWidget *>(u"messageText"_qs);
        QVERIFY(text);
        QAccessibleInterface *block = QAccessible::queryAccessibleInterface(text);
        blockName = block->text(QAccessible::Name);
        blockText = block->text(QAccessible::Description);
        QTest::keyClick(&d, Qt::Key_Return);
    });
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    QCOMPARE(name, u"Message"_qs);
    QCOMPARE(description, dlg.message());
    QCOMPARE(blockName, u"Message"_qs);
    QCOMPARE(blockText, dlg.message());
}

void TestLessonAccessibleNames::choiceDialogsNameTheirChoices()
{
    ErrorTypeDialog errorType;
    errorType.setQuestion(u"Which kind of error do these data hold?"_qs);
    errorType.setErrorType(0);
    QStringList seen;
    auto answer = answerNextModal([&](ErrorTypeDialog &d) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&d);
        seen << iface->text(QAccessible::Name) << iface->text(QAccessible::Description);
        auto *question = d.findChild<QWidget *>(u"questionText"_qs);
        QVERIFY(question);
        seen << QAccessible::queryAccessibleInterface(question)->text(QAccessible::Name);
        for (const QString &name : { u"randomErrorButton"_qs, u"randomSystematicErrorButton"_qs }) {
            auto *button = d.findChild<QWidget *>(name);
            QVERIFY2(button, qPrintable(name));
            QAccessibleInterface *radio = QAccessible::queryAccessibleInterface(button);
            if (radio->role() != QAccessible::RadioButton)
                seen << u"not a radio button"_qs;
            seen << radio->text(QAccessible::Name) << radio->text(QAccessible::Description)
                 << (radio->state().checked ? u"checked"_qs : u"unchecked"_qs);
        }
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    QCOMPARE(errorType.exec(), int(QDialog::Rejected));
    QCOMPARE(seen,
        QStringList({ u"Error Type"_qs, errorType.question(), u"Question"_qs, u"Random error"_qs,
            u"Error type"_qs, u"checked"_qs, u"Random and systematic error"_qs, u"Error type"_qs,
            u"unchecked"_qs }));

    ExponentDialog exponent;
    exponent.setInstructions(u"Choose the power of ten."_qs);
    exponent.setExponentIndex(ExponentDialog::kIndexOfZero);
    seen.clear();
    auto second = answerNextModal([&](ExponentDialog &d) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&d);
        seen << iface->text(QAccessible::Name) << iface->text(QAccessible::Description);
        for (const QString &name :
            { u"exponentButton-7"_qs, u"exponentButton0"_qs, u"exponentButton7"_qs }) {
            auto *button = d.findChild<QWidget *>(name);
            QVERIFY2(button, qPrintable(name));
            QAccessibleInterface *radio = QAccessible::queryAccessibleInterface(button);
            if (radio->role() != QAccessible::RadioButton)
                seen << u"not a radio button"_qs;
            seen << radio->text(QAccessible::Name) << radio->text(QAccessible::Description)
                 << (radio->state().checked ? u"checked"_qs : u"unchecked"_qs);
        }
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    QCOMPARE(exponent.exec(), int(QDialog::Rejected));
    QCOMPARE(seen,
        QStringList({ u"Exponent"_qs, exponent.instructions(), u"-7"_qs, u"Exponent"_qs,
            u"unchecked"_qs, u"0"_qs, u"Exponent"_qs, u"checked"_qs, u"7"_qs, u"Exponent"_qs,
            u"unchecked"_qs }));
}

QTEST_MAIN(TestLessonAccessibleNames)
#include "tst_lessonaccessiblenames.moc"
