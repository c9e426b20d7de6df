// SPDX-License-Identifier: MIT
// The check of the error type and the least-squares line: the reference
// revealed, the feedback codes and the reason a wrong error type is given.
#include "linefitcheckfixture.h"

#include <QTest>

namespace {

// A data set without points gives no reason.
const QString kRandomOnlyText = QStringLiteral(
    "You have correctly fit a line through the data. However, these data hold random error "
    "only.\n\nLook at the graph again. When you have finished studying the graph, click the OK "
    "button, then click Forward again: the Error Type dialog box appears again. Choose the "
    "option \"Random error\" and click OK.");
const QString kSystematicText = QStringLiteral(
    "You have correctly fit a line through the data. However, these data hold both random and "
    "systematic error.\n\nLook at the graph again. When you have finished studying the "
    "graph, click the OK button, then click Forward again: the Error Type dialog box appears "
    "again. Choose the option \"Random and systematic error\" and click OK.");

// The last exercise of lesson 4 is followed by an example, not the end.
const QString kLastExerciseText
    = QStringLiteral("Correct! You have successfully completed the last exercise of this "
                     "lesson.\n\nOne more example follows before the end of the lesson.");

} // namespace

class TestErrorTypeCheck : public QObject
{
    Q_OBJECT

private slots:
    void errorType_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<double>("systematic");
        QTest::addColumn<QLineF>("student");
        QTest::addColumn<bool>("randomOnly");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("failures");
        const QLineF correct(1, 70, 9, -10);
        const QLineF raised(1, 78, 9, -2);
        QTest::newRow("random, right answer")
            << 27 << 0.0 << correct << true << 0 << kNextExerciseText << 0;
        QTest::newRow("random, answered systematic")
            << 27 << 0.0 << correct << false << 15 << kRandomOnlyText << 0;
        QTest::newRow("systematic, right answer")
            << 29 << 8.0 << raised << false << 0 << kNextExerciseText << 0;
        QTest::newRow("systematic, last exercise")
            << 30 << 8.0 << raised << false << 0 << kLessonDoneText << 0;
        QTest::newRow("systematic, answered random")
            << 28 << 8.0 << raised << true << 16 << kSystematicText << 0;
        // The reference (the points' own line) holds the offset: its
        // midpoint is 38, and the line the data were made from (30) is not
        // the answer. Nor is the offset added to the reference again (46).
        QTest::newRow("on the line without the offset")
            << 28 << 8.0 << correct << false << 14 << told(kPositionFault, kMoveUp, kPositionChange)
            << 1;
        QTest::newRow("not fitting, answer wrong too")
            << 28 << 8.0 << QLineF(1, 0, 9, 1) << true << 12
            << told(kSlopeFault, kNotFalling, kSlopeChange) << 1;
        QTest::newRow("offset added twice")
            << 29 << 8.0 << QLineF(1, 86, 9, 6) << false << 14
            << told(kPositionFault, kMoveDown, kPositionChange) << 1;
        QTest::newRow("fitting on another screen")
            << 31 << 0.0 << correct << true << 0 << QString() << 0;
    }

    void errorType()
    {
        QFETCH(int, screen);
        QFETCH(double, systematic);
        QFETCH(QLineF, student);
        QFETCH(bool, randomOnly);
        QFETCH(int, expected);
        QFETCH(QString, message);
        QFETCH(int, failures);
        RecordingStudent recorder;
        DataSet data;
        data.m_screen = screen;
        data.m_systematicError = systematic;
        // The least-squares line of the points: with a systematic error it
        // lies that much above the line the data were made from.
        data.m_correctLine = systematic != 0.0 ? QLineF(1, 78, 9, -2) : QLineF(1, 70, 9, -10);
        data.setStudentLine(student);
        QCOMPARE(int(checkFittedLineAndErrorType(data, randomOnly, recorder)), expected);
        QCOMPARE(recorder.messages(), message.isEmpty() ? QStringList() : QStringList { message });
        QCOMPARE(data.m_failedAttempts, failures);
    }

    // The sixth failure shows the reference, the line through the points
    // with their offset, not the line below every point they were made from.
    void errorTypeRevealsTheReference()
    {
        RecordingStudent recorder;
        DataSet data;
        data.m_screen = 29;
        data.m_systematicError = 8;
        data.m_correctLine = QLineF(1, 78, 9, -2);
        data.setStudentLine(QLineF(1, 70, 9, -10));
        data.m_failedAttempts = kMaxFailedAttempts;
        QCOMPARE(int(checkFittedLineAndErrorType(data, false, recorder)),
            int(ResultCode::AttemptsExceeded));
        QVERIFY(sameLine(data.m_studentLine, QLineF(1, 78, 9, -2)));
        QVERIFY(recorder.messages().isEmpty());
        QCOMPARE(feedbackText(data.m_screen, {}, ResultCode::AttemptsExceeded, 0), kExceededText);
    }

    void leastSquares_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("saved");
        QTest::newRow("38") << 38 << kNextExerciseText << false;
        QTest::newRow("39") << 39 << kNextExerciseText << false;
        QTest::newRow("41 keeps the line") << 41 << kNextExerciseText << true;
        QTest::newRow("42") << 42 << kLastExerciseText << false;
        QTest::newRow("40 says nothing") << 40 << QString() << false;
    }

    void leastSquares()
    {
        QFETCH(int, screen);
        QFETCH(QString, message);
        QFETCH(bool, saved);
        RecordingStudent recorder;
        DataSet data;
        data.m_screen = screen;
        data.m_correctLine = QLineF(1, 0.5, 9, 4.5);
        // Points 1 from the line on average: the student's line may lie 1
        // above or below it at their mean x.
        data.m_points.points = pointsAbout(data.m_correctLine);
        data.m_savedLine = QLineF(7, 7, 8, 8);
        const QLineF student(1.1, 0.56, 9.1, 4.6);
        data.setStudentLine(student);
        QCOMPARE(int(checkLeastSquaresLine(data, recorder)), 0);
        QCOMPARE(recorder.messages(), message.isEmpty() ? QStringList() : QStringList { message });
        QVERIFY(sameLine(data.m_savedLine, saved ? student : QLineF(7, 7, 8, 8)));
        // A failure leaves the saved line alone.
        data.m_savedLine = QLineF(7, 7, 8, 8);
        data.setStudentLine(QLineF(1, 0.5, 9, 9));
        QCOMPARE(int(checkLeastSquaresLine(data, recorder)), int(ResultCode::WrongSlope));
        QVERIFY(sameLine(data.m_savedLine, QLineF(7, 7, 8, 8)));
    }

    // Screen 41's accepted line is the one screen 42 shows for comparison.
    void screen41LineShownOn42()
    {
        RecordingStudent recorder;
        PlotwiseDoc doc;
        doc.enterScreen(41);
        const QLineF fitted = doc.dataSet().m_correctLine;
        doc.dataSet().setStudentLine(fitted);
        QCOMPARE(int(gradeLeastSquares(doc, recorder)), 0);
        QCOMPARE(recorder.last(), kNextExerciseText);
        QCOMPARE(doc.screens()[41].m_completed, true);
        doc.enterScreen(42);
        QCOMPARE(doc.dataSet().m_showSavedLine, true);
        QVERIFY(sameLine(doc.dataSet().m_savedLine, fitted));
    }

    void feedbackCodesWithoutText()
    {
        QVERIFY(feedbackText(18, {}, ResultCode::Correct, 0).isEmpty());
        QVERIFY(feedbackText(18, {}, ResultCode::Cancelled, 0).isEmpty());
        QVERIFY(feedbackText(18, {}, ResultCode(17), 0).isEmpty());
        RecordingStudent recorder;
        showFeedback(recorder, 18, {}, ResultCode(17), 0);
        QVERIFY(recorder.messages().isEmpty());
    }

    void errorTypeReason_data()
    {
        // The points as their offsets from the expected line y = x, at
        // x = 1, 2, 3, ...
        QTest::addColumn<QList<double>>("offsets");
        QTest::addColumn<QString>("reason");
        QTest::newRow("all above")
            << QList<double> { 1, 2, 0.5, 3 } << u"All 4 points lie above the expected line."_qs;
        QTest::newRow("all below") << QList<double> { -1, -2, -0.5, -3, -1 }
                                   << u"All 5 points lie below the expected line."_qs;
        QTest::newRow("most above, three quarters") << QList<double> { 1, 2, -1,
            3 } << u"Most points lie above the expected line: 3 of the 4."_qs;
        QTest::newRow("most below") << QList<double> { -1, -2, -1, -3, 2, -1, -1, -1 }
                                    << u"Most points lie below the expected line: 7 of the 8."_qs;
        QTest::newRow("balanced") << QList<double> { 1, -1, -2,
            2 } << u"The points lie on both sides of the expected line: 2 above it and 2 below."_qs;
        QTest::newRow("uneven but both sides")
            << QList<double> { 1, 1, -1, 2, -3 }
            << u"The points lie on both sides of the expected line: 3 above it and 2 below."_qs;
        QTest::newRow("a point on the line counts on neither side") << QList<double> { 1, 0, 2,
            3 } << u"Most points lie above the expected line: 3 of the 4."_qs;
        QTest::newRow("no points") << QList<double> {} << QString();
    }

    // What the error type message says about the points is read from them.
    void errorTypeReason()
    {
        QFETCH(QList<double>, offsets);
        QFETCH(QString, reason);
        QList<QPointF> points;
        points.resize(int(offsets.size()));
        for (int i = 0; i < offsets.size(); ++i)
            points[i] = QPointF(i + 1, i + 1 + offsets[i]);
        QCOMPARE(::errorTypeReason(points, QLineF(0, 0, 10, 10)), reason);
    }

    // A vertical expected line has no side to read.
    void errorTypeReasonWithoutALine()
    {
        QList<QPointF> points;
        points.resize(2);
        points[0] = QPointF(1, 5);
        points[1] = QPointF(2, 6);
        QVERIFY(::errorTypeReason(points, QLineF(1, 0, 1, 10)).isEmpty());
    }

    // The check gives the reason read from the points on screen, after the
    // error the data hold.
    void wrongErrorTypeGivesTheReason_data()
    {
        QTest::addColumn<double>("systematic");
        QTest::addColumn<bool>("randomOnly");
        QTest::addColumn<QString>("message");
        QTest::newRow("systematic, answered random")
            << 4.0 << true
            << u"You have correctly fit a line through the data. However, these data hold both "
               u"random and systematic error. All 4 points lie above the expected line.\n\nLook "
               u"at the graph again. When you have finished studying the graph, click the OK "
               u"button, then click Forward again: the Error Type dialog box appears again. "
               u"Choose the option \"Random and systematic error\" and click OK."_qs;
        QTest::newRow("random, answered systematic")
            << 0.0 << false
            << u"You have correctly fit a line through the data. However, these data hold "
               u"random error only. The points lie on both sides of the expected line: 2 above it "
               u"and 2 below.\n\nLook at the graph again. When you have finished studying the "
               u"graph, click the OK button, then click Forward again: the Error Type dialog box "
               u"appears again. Choose the option \"Random error\" and click OK."_qs;
    }

    void wrongErrorTypeGivesTheReason()
    {
        QFETCH(double, systematic);
        QFETCH(bool, randomOnly);
        QFETCH(QString, message);
        RecordingStudent recorder;
        DataSet data;
        data.m_screen = 27;
        data.m_systematicError = systematic;
        data.m_expectedLine = QLineF(10, 10, 90, 90);
        const double offsets[] = { 1, -1, 1.5, -0.5 };
        data.m_points.points = QList<QPointF>(4);
        for (int i = 0; i < 4; ++i) {
            const double x = 20 + 20 * i;
            data.m_points.points[i] = QPointF(x, x + systematic + offsets[i]);
        }
        // The student's line is the points' own line.
        data.m_correctLine = QLineF(20, 20 + systematic, 80, 80 + systematic);
        data.setStudentLine(data.m_correctLine);
        const ResultCode expected
            = systematic != 0.0 ? ResultCode::RandomSystematic : ResultCode::RandomOnly;
        QCOMPARE(checkFittedLineAndErrorType(data, randomOnly, recorder), expected);
        QCOMPARE(recorder.messages(), QStringList { message });
        QCOMPARE(data.m_failedAttempts, 0);
    }
};

QTEST_MAIN(TestErrorTypeCheck)
#include "tst_errortypecheck.moc"
