// SPDX-License-Identifier: MIT
#include "exercise/dataset.h"
#include "grading/feedback.h"
#include "grading/gradingsteps.h"
#include "grading/linefitcheck.h"
#include "lesson/plotwisedoc.h"
#include "recordingstudent.h"

#include <QTest>

Q_DECLARE_METATYPE(QLineF)

namespace {

const QString kSlopeFault = QStringLiteral(
    "The slope of the line you fit through the data is not correct for the criteria given.");
const QString kSlopeChange = QStringLiteral(
    "\n\nChange the slope of the line using the handles at either end of the line.");
const QString kLengthFault
    = QStringLiteral("The length of the line you fit through the data is too short. The slope is "
                     "correct for the criteria given.");
const QString kLengthChange = QStringLiteral(
    "\n\nChange the length of the line using the handles at either end of the line.");
const QString kPositionFault
    = QStringLiteral("The position of the line you fit through the data is not correct. The slope "
                     "and the length are correct for the criteria given.");
const QString kPositionChange
    = QStringLiteral("\n\nChange the position of the line using the handle in the middle of the "
                     "line to move the line without changing the slope or length.");

// The direction sentences.
const QString kSteeperLowerRight = QStringLiteral(
    "Your line is steeper than the best line: lower its right end or raise its left end.");
const QString kSteeperRaiseRight = QStringLiteral(
    "Your line is steeper than the best line: raise its right end or lower its left end.");
const QString kShallowerRaiseRight = QStringLiteral(
    "Your line is shallower than the best line: raise its right end or lower its left end.");
const QString kShallowerLowerRight = QStringLiteral(
    "Your line is shallower than the best line: lower its right end or raise its left end.");
const QString kNotRising = QStringLiteral(
    "Your line does not rise as the best line does: raise its right end or lower its left end.");
const QString kNotFalling = QStringLiteral(
    "Your line does not fall as the best line does: lower its right end or raise its left end.");
const QString kMoveDown = QStringLiteral(
    "Your line lies above most of the points: move it down with the middle handle.");
const QString kMoveUp
    = QStringLiteral("Your line lies below most of the points: move it up with the middle handle.");
const QString kLonger
    = QStringLiteral("Your line is too short: drag its ends out to the first and the last point.");
const QString kShorter = QStringLiteral(
    "Your line is far too long: drag its ends in to the first and the last point.");

// A line fault's message: the fault, which way to go, then how to change it.
QString Told(const QString &fault, const QString &sentence, const QString &change)
{
    return fault + QStringLiteral(" ") + sentence + change;
}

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
// The line drawn after the last failed attempt, named as lessons 2 and 3
// name it.
const QString kExceededText = QStringLiteral(
    "You have exceeded the maximum number of failed attempts to complete this exercise. We have "
    "drawn the best fit line of these points for you. View this graph. It may be necessary to "
    "move this dialog box.\n\nClick the OK button to retry this exercise with slightly different "
    "data points.");
// ... and as lesson 4 names it.
const QString kExceededLeastSquaresText = QStringLiteral(
    "You have exceeded the maximum number of failed attempts to complete this exercise. We have "
    "drawn the least-squares line of the points you were asked to fit for you. View this graph. "
    "It may be necessary to move this dialog box.\n\nClick the OK button to retry this exercise "
    "with slightly different data points.");
const QString kNextExerciseText
    = QStringLiteral("Correct! You have successfully completed this exercise.\n\nGet ready for the "
                     "next exercise in this lesson.");
const QString kLessonDoneText
    = QStringLiteral("Correct! You have successfully completed this exercise.\n\nYou have finished "
                     "this lesson. Get ready for the next lesson.");
// The last exercise of lesson 4 is followed by an example, not the end.
const QString kLastExerciseText
    = QStringLiteral("Correct! You have successfully completed the last exercise of this "
                     "lesson.\n\nOne more example follows before the end of the lesson.");

// Four points along the reference, at 0.2, 0.4, 0.6 and 0.8 of its width,
// alternately 1 above and 1 below it: mean x halfway along, mean distance 1.
QList<QPointF> PointsAbout(const QLineF &reference)
{
    QList<QPointF> points;
    points.resize(4);
    const double dx = reference.x2() - reference.x1();
    const double dy = reference.y2() - reference.y1();
    for (int i = 0; i < 4; ++i) {
        const double t = 0.2 * (i + 1);
        points[i]
            = QPointF(reference.x1() + t * dx, reference.y1() + t * dy + (i % 2 == 0 ? 1.0 : -1.0));
    }
    return points;
}

QLineF Lifted(const QLineF &line, double lift)
{
    return QLineF(line.x1(), line.y1() + lift, line.x2(), line.y2() + lift);
}

bool SameLine(const QLineF &a, const QLineF &b)
{
    return a.x1() == b.x1() && a.y1() == b.y1() && a.x2() == b.x2() && a.y2() == b.y2();
}

} // namespace

class TestLineFitCheck : public QObject
{
    Q_OBJECT

private slots:
    void compareLines_data()
    {
        QTest::addColumn<QLineF>("student");
        QTest::addColumn<QLineF>("reference");
        QTest::addColumn<double>("lift"); // added to every height
        QTest::addColumn<int>("expected");
        const QLineF up(0, 0, 1, 10); // slope 10
        const QLineF down(0, 10, 1, 0); // slope -10
        const QLineF ref55(0, 50, 10, 60); // slope 1, 55 at the points' mean x
        QTest::newRow("same line") << up << up << 0.0 << 0;
        QTest::newRow("slope 9.6 of 10") << QLineF(0, 0.2, 1, 9.8) << up << 0.0 << 0;
        QTest::newRow("slope 10.4 of 10") << QLineF(0, -0.2, 1, 10.2) << up << 0.0 << 0;
        QTest::newRow("slope 9.4 of 10") << QLineF(0, 0.3, 1, 9.7) << up << 0.0 << 12;
        QTest::newRow("slope 10.6 of 10") << QLineF(0, -0.3, 1, 10.3) << up << 0.0 << 12;
        QTest::newRow("slope -9.6 of -10") << QLineF(0, 9.8, 1, 0.2) << down << 0.0 << 0;
        QTest::newRow("slope -10.4 of -10") << QLineF(0, 10.2, 1, -0.2) << down << 0.0 << 0;
        QTest::newRow("slope -9.4 of -10") << QLineF(0, 9.7, 1, 0.3) << down << 0.0 << 12;
        QTest::newRow("slope 10 of -10") << up << down << 0.0 << 12;
        QTest::newRow("reference slope 0 never fits")
            << QLineF(0, 5, 10, 5) << QLineF(0, 5, 10, 5) << 0.0 << 12;
        QTest::newRow("vertical student line") << QLineF(0.5, 0, 0.5, 10) << up << 0.0 << 12;
        QTest::newRow("ends swapped fit") << QLineF(1, 10, 0, 0) << up << 0.0 << 0;
        QTest::newRow("shorter than 0.9") << QLineF(1, 51, 9, 59) << ref55 << 0.0 << 13;
        QTest::newRow("just above 0.9") << QLineF(0.45, 50.45, 9.55, 59.55) << ref55 << 0.0 << 0;
        QTest::newRow("more than 100 times longer")
            << QLineF(-800, -750, 810, 860) << ref55 << 0.0 << 13;
        // The points lie 1 from the reference on average: the line may lie
        // up to that much above or below it at their mean x, wherever the
        // axis zero lies.
        for (double lift : { 0.0, 1000.0, -1000.0, -55.0 }) {
            QTest::addRow("0.98 above, lifted %g", lift)
                << Lifted(ref55, 0.98) << ref55 << lift << 0;
            QTest::addRow("1.02 above, lifted %g", lift)
                << Lifted(ref55, 1.02) << ref55 << lift << 14;
            QTest::addRow("0.98 below, lifted %g", lift)
                << Lifted(ref55, -0.98) << ref55 << lift << 0;
            QTest::addRow("1.02 below, lifted %g", lift)
                << Lifted(ref55, -1.02) << ref55 << lift << 14;
        }
        // Judged at the points' mean x: a line on the reference line passes
        // wherever its middle lies; one of the same middle height off it fails.
        QTest::newRow("on the reference, far to the right")
            << QLineF(100, 150, 110, 160) << ref55 << 0.0 << 0;
        QTest::newRow("far to the right, the same middle height")
            << QLineF(100, 50, 110, 60) << ref55 << 0.0 << 14;
        QTest::newRow("wrong in all three: slope") << QLineF(0, 0, 1, 1) << up << 0.0 << 12;
        QTest::newRow("wrong length and position: length")
            << QLineF(0, 100, 1, 101) << ref55 << 0.0 << 13;
    }

    void compareLines()
    {
        QFETCH(QLineF, student);
        QFETCH(QLineF, reference);
        QFETCH(double, lift);
        QFETCH(int, expected);
        const QList<QPointF> points = PointsAbout(Lifted(reference, lift));
        QCOMPARE(
            int(CompareLines(Lifted(student, lift), Lifted(reference, lift), points)), expected);
    }

    // The point left out of the fit counts neither for the mean x nor for
    // the distances.
    void leftOutPointIgnored()
    {
        const QLineF reference(0, 50, 10, 60);
        QList<QPointF> points = PointsAbout(reference);
        QList<QPointF> withOutlier;
        withOutlier.resize(5);
        for (int i = 0; i < 4; ++i)
            withOutlier[i] = points[i];
        withOutlier[4] = QPointF(10, 20); // 40 below the line
        const PositionBasis basis = PositionBasisOf(reference, withOutlier, 4);
        QCOMPARE(basis.meanX, 5.0);
        QCOMPARE(basis.tolerance, 1.0);
        const PositionBasis all = PositionBasisOf(reference, withOutlier);
        QCOMPARE(all.meanX, 6.0);
        QCOMPARE(all.tolerance, 44.0 / 5.0);
        QCOMPARE(int(CompareLines(Lifted(reference, 1.2), reference, withOutlier, 4)), 14);
        QCOMPARE(int(CompareLines(Lifted(reference, 1.2), reference, withOutlier)), 0);
        // Without points the reference's middle is taken, with no tolerance.
        const PositionBasis none = PositionBasisOf(reference, QList<QPointF>());
        QCOMPARE(none.meanX, 5.0);
        QCOMPARE(none.tolerance, 0.0);
    }

    // Which way each kind of wrong line is told to go.
    void directionSentences_data()
    {
        QTest::addColumn<QLineF>("student");
        QTest::addColumn<QLineF>("reference");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("message");
        const QLineF rising(1, 10, 9, 90); // slope 10
        const QLineF falling(1, 70, 9, -10); // slope -10
        QTest::newRow("rising, too steep") << QLineF(1, 5, 9, 95) << rising << 12
                                           << Told(kSlopeFault, kSteeperLowerRight, kSlopeChange);
        QTest::newRow("rising, too shallow") << QLineF(
            1, 15, 9, 85) << rising << 12 << Told(kSlopeFault, kShallowerRaiseRight, kSlopeChange);
        QTest::newRow("falling, too steep") << QLineF(1, 75, 9, -15) << falling << 12
                                            << Told(kSlopeFault, kSteeperRaiseRight, kSlopeChange);
        QTest::newRow("falling, too shallow") << QLineF(
            1, 65, 9, -5) << falling << 12 << Told(kSlopeFault, kShallowerLowerRight, kSlopeChange);
        QTest::newRow("falling where the points rise")
            << QLineF(1, 90, 9, 10) << rising << 12 << Told(kSlopeFault, kNotRising, kSlopeChange);
        QTest::newRow("level where the points rise")
            << QLineF(1, 50, 9, 50) << rising << 12 << Told(kSlopeFault, kNotRising, kSlopeChange);
        QTest::newRow("rising where the points fall") << QLineF(
            1, -10, 9, 70) << falling << 12 << Told(kSlopeFault, kNotFalling, kSlopeChange);
        QTest::newRow("too short")
            << QLineF(4, 40, 6, 60) << rising << 13 << Told(kLengthFault, kLonger, kLengthChange);
        QTest::newRow("far too long") << QLineF(-400, -4000, 410, 4100) << rising << 13
                                      << Told(kLengthFault, kShorter, kLengthChange);
        QTest::newRow("above the points") << QLineF(1, 13, 9, 93) << rising << 14
                                          << Told(kPositionFault, kMoveDown, kPositionChange);
        QTest::newRow("below the points") << QLineF(1, 7, 9, 87) << rising << 14
                                          << Told(kPositionFault, kMoveUp, kPositionChange);
        QTest::newRow("falling line above the points") << QLineF(
            1, 73, 9, -7) << falling << 14 << Told(kPositionFault, kMoveDown, kPositionChange);
        QTest::newRow("falling line below the points") << QLineF(
            1, 67, 9, -13) << falling << 14 << Told(kPositionFault, kMoveUp, kPositionChange);
    }

    void directionSentences()
    {
        QFETCH(QLineF, student);
        QFETCH(QLineF, reference);
        QFETCH(int, expected);
        QFETCH(QString, message);
        RecordingStudent recorder;
        CDataSet data;
        data.m_nScreen = 18;
        data.m_correctLine = reference;
        data.m_points.points = PointsAbout(reference);
        data.SetStudentLine(student);
        QCOMPARE(int(CheckFittedLine(data, recorder)), expected);
        QCOMPARE(recorder.Messages(), QStringList { message });
    }

    void fittedLineMessages_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QLineF>("student");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("completed");
        const QLineF correct(1, 0.5, 9, 4.5);
        QTest::newRow("18 correct") << 18 << correct << 0 << kNextExerciseText << true;
        QTest::newRow("19 correct") << 19 << correct << 0 << kLessonDoneText << true;
        QTest::newRow("other screen correct") << 17 << correct << 0 << QString() << false;
        QTest::newRow("slope") << 18 << QLineF(1, 0.5, 9, 8) << 12
                               << Told(kSlopeFault, kSteeperLowerRight, kSlopeChange) << false;
        QTest::newRow("length") << 18 << QLineF(4, 2, 6, 3) << 13
                                << Told(kLengthFault, kLonger, kLengthChange) << false;
        QTest::newRow("position") << 19 << QLineF(1, 1.5, 9, 5.5) << 14
                                  << Told(kPositionFault, kMoveDown, kPositionChange) << false;
    }

    void fittedLineMessages()
    {
        QFETCH(int, screen);
        QFETCH(QLineF, student);
        QFETCH(int, expected);
        QFETCH(QString, message);
        QFETCH(bool, completed);
        RecordingStudent recorder;
        CPlotwiseDoc doc;
        doc.SetCurrentScreen(screen);
        CDataSet &data = doc.DataSet();
        data.m_nScreen = screen;
        data.m_correctLine = QLineF(1, 0.5, 9, 4.5);
        data.SetStudentLine(student);
        // The grading step runs the check and marks a passed exercise.
        QCOMPARE(int(GradeLineFit(doc, recorder)), expected);
        QCOMPARE(recorder.Messages(), message.isEmpty() ? QStringList() : QStringList { message });
        QCOMPARE(doc.Screens()[static_cast<size_t>(screen)].m_bCompleted, completed);
        QCOMPARE(data.m_nFailedAttempts, expected == 0 ? 0 : 1);
    }

    void sixthFailureRevealsTheCorrectLine()
    {
        RecordingStudent recorder;
        CDataSet data;
        data.m_nScreen = 18;
        data.m_correctLine = QLineF(1, 0.5, 9, 4.5);
        data.m_bShowStudentLine = true;
        const QLineF wrong(1, 0.5, 9, 8);
        data.SetStudentLine(wrong);
        for (int attempt = 1; attempt <= kMaxFailedAttempts; ++attempt) {
            QCOMPARE(int(CheckFittedLine(data, recorder)), int(ResultCode::WrongSlope));
            QCOMPARE(data.m_nFailedAttempts, attempt);
            QCOMPARE(recorder.Last(), Told(kSlopeFault, kSteeperLowerRight, kSlopeChange));
            QVERIFY(SameLine(data.m_studentLine, wrong));
            QCOMPARE(data.m_bShowCorrectLine, false);
        }
        QCOMPARE(int(CheckFittedLine(data, recorder)), int(ResultCode::AttemptsExceeded));
        // The check itself says nothing more: the navigation shows the graph
        // with the correct line first, and then this text.
        QCOMPARE(recorder.Messages().size(), kMaxFailedAttempts);
        QCOMPARE(FeedbackText(data.m_nScreen, {}, ResultCode::AttemptsExceeded, 0), kExceededText);
        QCOMPARE(data.m_nFailedAttempts, 0);
        QCOMPARE(data.m_bShowStudentLine, false);
        QCOMPARE(data.m_bShowCorrectLine, true);
        QVERIFY(SameLine(data.m_studentLine, data.m_correctLine));
        // The count starts again: the next failure is the first.
        data.SetStudentLine(wrong);
        QCOMPARE(int(CheckFittedLine(data, recorder)), int(ResultCode::WrongSlope));
        QCOMPARE(data.m_nFailedAttempts, 1);
    }

    void countSharedByTheChecks()
    {
        RecordingStudent recorder;
        CDataSet data;
        data.m_nScreen = 38;
        data.m_correctLine = QLineF(1, 0.5, 9, 4.5);
        data.SetStudentLine(QLineF(1, 0.5, 9, 8));
        int(CheckFittedLine(data, recorder));
        int(CheckFittedLineAndErrorType(data, true, recorder));
        int(CheckLeastSquaresLine(data, recorder));
        int(CheckLeastSquaresLine(data, recorder));
        int(CheckFittedLine(data, recorder));
        QCOMPARE(data.m_nFailedAttempts, 5);
        const qsizetype told = recorder.Messages().size();
        QCOMPARE(int(CheckLeastSquaresLine(data, recorder)), int(ResultCode::AttemptsExceeded));
        QCOMPARE(recorder.Messages().size(), told);
        // Lesson 4 names the line it draws the least-squares line.
        QCOMPARE(FeedbackText(data.m_nScreen, {}, ResultCode::AttemptsExceeded, 0),
            kExceededLeastSquaresText);
    }

    // Failures of one exercise do not count against the next: every screen
    // entry starts the count again.
    void enteringAScreenResetsTheCount()
    {
        RecordingStudent recorder;
        CPlotwiseDoc doc;
        doc.EnterScreen(18);
        doc.DataSet().SetStudentLine(QLineF(0, 0, 0.001, 1000));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(int(CheckFittedLine(doc.DataSet(), recorder)), int(ResultCode::WrongSlope));
        QCOMPARE(doc.DataSet().m_nFailedAttempts, 4);
        doc.EnterScreen(19);
        QCOMPARE(doc.DataSet().m_nFailedAttempts, 0);
        doc.DataSet().SetStudentLine(QLineF(0, 0, 0.001, 1000));
        QCOMPARE(int(CheckFittedLine(doc.DataSet(), recorder)), int(ResultCode::WrongSlope));
        QCOMPARE(doc.DataSet().m_nFailedAttempts, 1);
    }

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
            << 28 << 8.0 << correct << false << 14 << Told(kPositionFault, kMoveUp, kPositionChange)
            << 1;
        QTest::newRow("not fitting, answer wrong too")
            << 28 << 8.0 << QLineF(1, 0, 9, 1) << true << 12
            << Told(kSlopeFault, kNotFalling, kSlopeChange) << 1;
        QTest::newRow("offset added twice")
            << 29 << 8.0 << QLineF(1, 86, 9, 6) << false << 14
            << Told(kPositionFault, kMoveDown, kPositionChange) << 1;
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
        CDataSet data;
        data.m_nScreen = screen;
        data.m_systematicError = systematic;
        // The least-squares line of the points: with a systematic error it
        // lies that much above the line the data were made from.
        data.m_correctLine = systematic != 0.0 ? QLineF(1, 78, 9, -2) : QLineF(1, 70, 9, -10);
        data.SetStudentLine(student);
        QCOMPARE(int(CheckFittedLineAndErrorType(data, randomOnly, recorder)), expected);
        QCOMPARE(recorder.Messages(), message.isEmpty() ? QStringList() : QStringList { message });
        QCOMPARE(data.m_nFailedAttempts, failures);
    }

    // The sixth failure shows the reference, the line through the points
    // with their offset, not the line below every point they were made from.
    void errorTypeRevealsTheReference()
    {
        RecordingStudent recorder;
        CDataSet data;
        data.m_nScreen = 29;
        data.m_systematicError = 8;
        data.m_correctLine = QLineF(1, 78, 9, -2);
        data.SetStudentLine(QLineF(1, 70, 9, -10));
        data.m_nFailedAttempts = kMaxFailedAttempts;
        QCOMPARE(int(CheckFittedLineAndErrorType(data, false, recorder)),
            int(ResultCode::AttemptsExceeded));
        QVERIFY(SameLine(data.m_studentLine, QLineF(1, 78, 9, -2)));
        QVERIFY(recorder.Messages().isEmpty());
        QCOMPARE(FeedbackText(data.m_nScreen, {}, ResultCode::AttemptsExceeded, 0), kExceededText);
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
        CDataSet data;
        data.m_nScreen = screen;
        data.m_correctLine = QLineF(1, 0.5, 9, 4.5);
        // Points 1 from the line on average: the student's line may lie 1
        // above or below it at their mean x.
        data.m_points.points = PointsAbout(data.m_correctLine);
        data.m_savedLine = QLineF(7, 7, 8, 8);
        const QLineF student(1.1, 0.56, 9.1, 4.6);
        data.SetStudentLine(student);
        QCOMPARE(int(CheckLeastSquaresLine(data, recorder)), 0);
        QCOMPARE(recorder.Messages(), message.isEmpty() ? QStringList() : QStringList { message });
        QVERIFY(SameLine(data.m_savedLine, saved ? student : QLineF(7, 7, 8, 8)));
        // A failure leaves the saved line alone.
        data.m_savedLine = QLineF(7, 7, 8, 8);
        data.SetStudentLine(QLineF(1, 0.5, 9, 9));
        QCOMPARE(int(CheckLeastSquaresLine(data, recorder)), int(ResultCode::WrongSlope));
        QVERIFY(SameLine(data.m_savedLine, QLineF(7, 7, 8, 8)));
    }

    // Screen 41's accepted line is the one screen 42 shows for comparison.
    void screen41LineShownOn42()
    {
        RecordingStudent recorder;
        CPlotwiseDoc doc;
        doc.EnterScreen(41);
        const QLineF fitted = doc.DataSet().m_correctLine;
        doc.DataSet().SetStudentLine(fitted);
        QCOMPARE(int(GradeLeastSquares(doc, recorder)), 0);
        QCOMPARE(recorder.Last(), kNextExerciseText);
        QCOMPARE(doc.Screens()[41].m_bCompleted, true);
        doc.EnterScreen(42);
        QCOMPARE(doc.DataSet().m_bShowSavedLine, true);
        QVERIFY(SameLine(doc.DataSet().m_savedLine, fitted));
    }

    void feedbackCodesWithoutText()
    {
        QVERIFY(FeedbackText(18, {}, ResultCode::Correct, 0).isEmpty());
        QVERIFY(FeedbackText(18, {}, ResultCode::Cancelled, 0).isEmpty());
        QVERIFY(FeedbackText(18, {}, ResultCode(17), 0).isEmpty());
        RecordingStudent recorder;
        ShowFeedback(recorder, 18, {}, ResultCode(17), 0);
        QVERIFY(recorder.Messages().isEmpty());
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
        QCOMPARE(ErrorTypeReason(points, QLineF(0, 0, 10, 10)), reason);
    }

    // A vertical expected line has no side to read.
    void errorTypeReasonWithoutALine()
    {
        QList<QPointF> points;
        points.resize(2);
        points[0] = QPointF(1, 5);
        points[1] = QPointF(2, 6);
        QVERIFY(ErrorTypeReason(points, QLineF(1, 0, 1, 10)).isEmpty());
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
        CDataSet data;
        data.m_nScreen = 27;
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
        data.SetStudentLine(data.m_correctLine);
        const ResultCode expected
            = systematic != 0.0 ? ResultCode::RandomSystematic : ResultCode::RandomOnly;
        QCOMPARE(CheckFittedLineAndErrorType(data, randomOnly, recorder), expected);
        QCOMPARE(recorder.Messages(), QStringList { message });
        QCOMPARE(data.m_nFailedAttempts, 0);
    }
};

QTEST_MAIN(TestLineFitCheck)
#include "tst_linefitcheck.moc"
