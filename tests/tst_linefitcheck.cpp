// SPDX-License-Identifier: MIT
// The check of a fitted line: slope, length and position against the
// reference, the direction sentences, the messages, and the count of failures.
#include "linefitcheckfixture.h"

#include <QTest>

namespace {

// The text can say that the slope is correct because the slope is judged before the length: a line
// that gets this message has already passed the slope test.
const QString kLengthFault
    = QStringLiteral("The length of the line you fit through the data is too short. The slope is "
                     "correct for the criteria given.");
// Goes in last place when the expected message is put together, so the blank line before it
// belongs to this string.
const QString kLengthChange = QStringLiteral(
    "\n\nChange the length of the line using the handles at either end of the line.");

// The direction sentences.
const QString kSteeperLowerRight = QStringLiteral(
    "Your line is steeper than the best line: lower its right end or raise its left end.");
// Steeper has two sentences because the remedy depends on the sign of the slope: a falling line
// that is too steep has its right end too low, a rising one has it too high.
const QString kSteeperRaiseRight = QStringLiteral(
    "Your line is steeper than the best line: raise its right end or lower its left end.");
// For rising lines; the falling counterpart below names the opposite ends.
const QString kShallowerRaiseRight = QStringLiteral(
    "Your line is shallower than the best line: raise its right end or lower its left end.");
const QString kShallowerLowerRight = QStringLiteral(
    "Your line is shallower than the best line: lower its right end or raise its left end.");
// Used for a level line as well as for a falling one, as neither rises.
const QString kNotRising = QStringLiteral(
    "Your line does not rise as the best line does: raise its right end or lower its left end.");

// Length faults share one result code, 13, so only this sentence and the next tell the student
// which way to drag the ends.
const QString kLonger
    = QStringLiteral("Your line is too short: drag its ends out to the first and the last point.");
const QString kShorter = QStringLiteral(
    "Your line is far too long: drag its ends in to the first and the last point.");

// ... and as lesson 4 names it.
const QString kExceededLeastSquaresText = QStringLiteral(
    "You have exceeded the maximum number of failed attempts to complete this exercise. We have "
    "drawn the least-squares line of the points you were asked to fit for you. View this graph. "
    "It may be necessary to move this dialog box.\n\nClick the OK button to retry this exercise "
    "with slightly different data points.");

// Adds the same height to both ends, so the slope and the length stay as they are and only the
// position can change.
QLineF lifted(const QLineF &line, double lift)
{
    return QLineF(line.x1(), line.y1() + lift, line.x2(), line.y2() + lift);
}

} // namespace

// Works from the inside out: first the bare comparison of two lines, then the check that adds
// messages and counts failures on a data set, then the grading step on a document that also marks
// the screen completed. The last tests follow the failure count through the limit, across the
// different checks and over a change of screen.
class TestLineFitCheck : public QObject
{
    Q_OBJECT

private slots:
    // Expected codes: 0 passes, 12 is a wrong slope, 13 a wrong length and 14 a wrong position.
    // Most rows are built to be wrong in one respect only, so that a code can be traced to its
    // test.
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
        // The slope tolerance is relative: 9.6 and 10.4 are 4 percent off 10 and pass, 9.4 and
        // 10.6 are 6 percent off and fail. These lines all cross the reference at (0.5, 5), so
        // they turn about its middle.
        QTest::newRow("slope 9.6 of 10") << QLineF(0, 0.2, 1, 9.8) << up << 0.0 << 0;
        QTest::newRow("slope 10.4 of 10") << QLineF(0, -0.2, 1, 10.2) << up << 0.0 << 0;
        QTest::newRow("slope 9.4 of 10") << QLineF(0, 0.3, 1, 9.7) << up << 0.0 << 12;
        QTest::newRow("slope 10.6 of 10") << QLineF(0, -0.3, 1, 10.3) << up << 0.0 << 12;
        // The same shares with a negative reference: a tolerance computed without regard to the
        // sign would turn its bounds round and refuse these.
        QTest::newRow("slope -9.6 of -10") << QLineF(0, 9.8, 1, 0.2) << down << 0.0 << 0;
        QTest::newRow("slope -10.4 of -10") << QLineF(0, 10.2, 1, -0.2) << down << 0.0 << 0;
        QTest::newRow("slope -9.4 of -10") << QLineF(0, 9.7, 1, 0.3) << down << 0.0 << 12;
        // Equal steepness is not enough, the sign has to agree too.
        QTest::newRow("slope 10 of -10") << up << down << 0.0 << 12;
        // A level reference gives the slope fault even for an identical line, so an exercise whose
        // correct line is level could not be passed.
        QTest::newRow("reference slope 0 never fits")
            << QLineF(0, 5, 10, 5) << QLineF(0, 5, 10, 5) << 0.0 << 12;
        // Both ends have the same x, so there is no finite slope; the result must still be an
        // ordinary slope fault.
        QTest::newRow("vertical student line") << QLineF(0.5, 0, 0.5, 10) << up << 0.0 << 12;
        // The student may drag the ends past each other. The slope is (0 - 10) / (0 - 1) = 10
        // either way, so the order of the ends must not matter.
        QTest::newRow("ends swapped fit") << QLineF(1, 10, 0, 0) << up << 0.0 << 0;
        // Runs from x 1 to 9, which is 8 of the reference's 10 or 0.8 of its length. The next row
        // spans 9.1 of 10, or 0.91, and passes. Both lie exactly on the reference, which leaves
        // the length as the only possible fault.
        QTest::newRow("shorter than 0.9") << QLineF(1, 51, 9, 59) << ref55 << 0.0 << 13;
        QTest::newRow("just above 0.9") << QLineF(0.45, 50.45, 9.55, 59.55) << ref55 << 0.0 << 0;
        // 1610 wide against 10, so 161 times the length, and still exactly on the reference line.
        QTest::newRow("more than 100 times longer")
            << QLineF(-800, -750, 810, 860) << ref55 << 0.0 << 13;
        // The points lie 1 from the reference on average: the line may lie
        // up to that much above or below it at their mean x, wherever the
        // axis zero lies.
        for (double lift : { 0.0, 1000.0, -1000.0, -55.0 }) {
            // A lift of -55 brings the reference to height 0 at x 5, and one of 1000 brings it to
            // 1055. A tolerance taken as a share of the height would vanish in the first case and
            // be far too wide in the second.
            QTest::addRow("0.98 above, lifted %g", lift)
                << lifted(ref55, 0.98) << ref55 << lift << 0;
            QTest::addRow("1.02 above, lifted %g", lift)
                << lifted(ref55, 1.02) << ref55 << lift << 14;
            QTest::addRow("0.98 below, lifted %g", lift)
                << lifted(ref55, -0.98) << ref55 << lift << 0;
            QTest::addRow("1.02 below, lifted %g", lift)
                << lifted(ref55, -1.02) << ref55 << lift << 14;
        }
        // Judged at the points' mean x: a line on the reference line passes
        // wherever its middle lies; one of the same middle height off it fails.
        QTest::newRow("on the reference, far to the right")
            << QLineF(100, 150, 110, 160) << ref55 << 0.0 << 0;
        // The middle is at height 55 like the reference's, but the line carried back to x 5 is at
        // 50 - 95 = -45, which is 100 below the reference there.
        QTest::newRow("far to the right, the same middle height")
            << QLineF(100, 50, 110, 60) << ref55 << 0.0 << 14;
        // This row and the next fix the order of the tests: slope before length, length before
        // position. Here the slope is 1 instead of 10; in the next row the slope fits, but the
        // line spans 1 of 10 and runs 50 too high, and the length is what gets reported.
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
        // The points are built about the lifted reference, so the lines and the points move
        // together and their distances stay the same.
        const QList<QPointF> points = pointsAbout(lifted(reference, lift));
        // The leading :: is needed because this test slot has the same name and would hide the
        // function under test.
        QCOMPARE(
            int(::compareLines(lifted(student, lift), lifted(reference, lift), points)), expected);
    }

    // The point left out of the fit counts neither for the mean x nor for
    // the distances.
    void leftOutPointIgnored()
    {
        const QLineF reference(0, 50, 10, 60);
        QList<QPointF> points = pointsAbout(reference);
        QList<QPointF> withOutlier;
        withOutlier.resize(5);
        for (int i = 0; i < 4; ++i)
            withOutlier[i] = points[i];
        // The reference is at height 60 at x 10, hence the 40.
        withOutlier[4] = QPointF(10, 20); // 40 below the line
        // Index 4 names the outlier, so the basis is that of the four regular points.
        const PositionBasis basis = positionBasisOf(reference, withOutlier, 4);
        QCOMPARE(basis.meanX, 5.0);
        QCOMPARE(basis.tolerance, 1.0);
        // Without an index all five count: the mean x is (4 * 5 + 10) / 5 = 6 and the mean
        // distance (4 * 1 + 40) / 5 = 8.8.
        const PositionBasis all = positionBasisOf(reference, withOutlier);
        QCOMPARE(all.meanX, 6.0);
        QCOMPARE(all.tolerance, 44.0 / 5.0);
        // The same line, 1.2 too high, fails against the tolerance of 1 and passes against 8.8:
        // one outlier left in would make the check far more lenient.
        QCOMPARE(int(::compareLines(lifted(reference, 1.2), reference, withOutlier, 4)), 14);
        QCOMPARE(int(::compareLines(lifted(reference, 1.2), reference, withOutlier)), 0);
        // Without points the reference's middle is taken, with no tolerance.
        const PositionBasis none = positionBasisOf(reference, QList<QPointF>());
        // The middle of the reference is (0 + 10) / 2 = 5.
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
        // Both references pass through x 5, at heights 50 and 30. The wrong slopes below turn
        // about those points, so one end is too high by as much as the other is too low, and
        // moving either end is right advice.
        const QLineF rising(1, 10, 9, 90); // slope 10
        const QLineF falling(1, 70, 9, -10); // slope -10
        // Slope 90 / 8 = 11.25 against 10, with the right end at 95 instead of 90.
        QTest::newRow("rising, too steep") << QLineF(1, 5, 9, 95) << rising << 12
                                           << told(kSlopeFault, kSteeperLowerRight, kSlopeChange);
        QTest::newRow("rising, too shallow") << QLineF(
            1, 15, 9, 85) << rising << 12 << told(kSlopeFault, kShallowerRaiseRight, kSlopeChange);
        // Slope -11.25 against -10: the right end is at -15 instead of -10, so it has to go up,
        // the reverse of the rising case.
        QTest::newRow("falling, too steep") << QLineF(1, 75, 9, -15) << falling << 12
                                            << told(kSlopeFault, kSteeperRaiseRight, kSlopeChange);
        QTest::newRow("falling, too shallow") << QLineF(
            1, 65, 9, -5) << falling << 12 << told(kSlopeFault, kShallowerLowerRight, kSlopeChange);
        // The slope is -10, as steep as the reference, so the direction has to be compared before
        // the steepness.
        QTest::newRow("falling where the points rise")
            << QLineF(1, 90, 9, 10) << rising << 12 << told(kSlopeFault, kNotRising, kSlopeChange);
        QTest::newRow("level where the points rise")
            << QLineF(1, 50, 9, 50) << rising << 12 << told(kSlopeFault, kNotRising, kSlopeChange);
        QTest::newRow("rising where the points fall") << QLineF(
            1, -10, 9, 70) << falling << 12 << told(kSlopeFault, kNotFalling, kSlopeChange);
        // Spans 2 of the reference's 8, a quarter of its length.
        QTest::newRow("too short")
            << QLineF(4, 40, 6, 60) << rising << 13 << told(kLengthFault, kLonger, kLengthChange);
        // 810 / 8 = 101.25 times the length, just over the limit of 100.
        QTest::newRow("far too long") << QLineF(-400, -4000, 410, 4100) << rising << 13
                                      << told(kLengthFault, kShorter, kLengthChange);
        // 53 against 50 at x 5, so 3 above with a tolerance of 1.
        QTest::newRow("above the points") << QLineF(1, 13, 9, 93) << rising << 14
                                          << told(kPositionFault, kMoveDown, kPositionChange);
        QTest::newRow("below the points") << QLineF(1, 7, 9, 87) << rising << 14
                                          << told(kPositionFault, kMoveUp, kPositionChange);
        // Up and down do not depend on the sign of the slope, unlike the advice about the ends.
        QTest::newRow("falling line above the points") << QLineF(
            1, 73, 9, -7) << falling << 14 << told(kPositionFault, kMoveDown, kPositionChange);
        QTest::newRow("falling line below the points") << QLineF(
            1, 67, 9, -13) << falling << 14 << told(kPositionFault, kMoveUp, kPositionChange);
    }

    void directionSentences()
    {
        QFETCH(QLineF, student);
        QFETCH(QLineF, reference);
        QFETCH(int, expected);
        QFETCH(QString, message);
        RecordingStudent recorder;
        DataSet data;
        data.m_screen = 18;
        data.m_correctLine = reference;
        // The position test takes its mean x and its tolerance from these points, so they have to
        // fit the reference of the row.
        data.m_points.points = pointsAbout(reference);
        data.setStudentLine(student);
        QCOMPARE(int(checkFittedLine(data, recorder)), expected);
        // Compares the whole list, so a second message for the same attempt would fail too.
        QCOMPARE(recorder.messages(), QStringList { message });
    }

    void fittedLineMessages_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QLineF>("student");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("completed");
        const QLineF correct(1, 0.5, 9, 4.5);
        // Passing says something different on each of the two screens. On screen 17 the same
        // correct line returns 0 but brings no message and no completed mark.
        QTest::newRow("18 correct") << 18 << correct << 0 << kNextExerciseText << true;
        QTest::newRow("19 correct") << 19 << correct << 0 << kLessonDoneText << true;
        QTest::newRow("other screen correct") << 17 << correct << 0 << QString() << false;
        // Slope 7.5 / 8 = 0.9375 against 0.5.
        QTest::newRow("slope") << 18 << QLineF(1, 0.5, 9, 8) << 12
                               << told(kSlopeFault, kSteeperLowerRight, kSlopeChange) << false;
        QTest::newRow("length") << 18 << QLineF(4, 2, 6, 3) << 13
                                << told(kLengthFault, kLonger, kLengthChange) << false;
        // Parallel to the correct line, equally long and 1 above it throughout, so only the
        // position is at fault.
        QTest::newRow("position") << 19 << QLineF(1, 1.5, 9, 5.5) << 14
                                  << told(kPositionFault, kMoveDown, kPositionChange) << false;
    }

    void fittedLineMessages()
    {
        QFETCH(int, screen);
        QFETCH(QLineF, student);
        QFETCH(int, expected);
        QFETCH(QString, message);
        QFETCH(bool, completed);
        RecordingStudent recorder;
        PlotwiseDoc doc;
        // The document and its data set each hold a screen number, so both are set here to the
        // same one.
        doc.setCurrentScreen(screen);
        DataSet &data = doc.dataSet();
        data.m_screen = screen;
        data.m_correctLine = QLineF(1, 0.5, 9, 4.5);
        data.setStudentLine(student);
        // The grading step runs the check and marks a passed exercise.
        QCOMPARE(int(gradeLineFit(doc, recorder)), expected);
        // An empty expected text stands for no message at all, not for an empty one.
        QCOMPARE(recorder.messages(), message.isEmpty() ? QStringList() : QStringList { message });
        QCOMPARE(doc.screens()[static_cast<size_t>(screen)].m_completed, completed);
        QCOMPARE(data.m_failedAttempts, expected == 0 ? 0 : 1);
    }

    void sixthFailureRevealsTheCorrectLine()
    {
        RecordingStudent recorder;
        DataSet data;
        data.m_screen = 18;
        data.m_correctLine = QLineF(1, 0.5, 9, 4.5);
        data.m_showStudentLine = true;
        const QLineF wrong(1, 0.5, 9, 8);
        data.setStudentLine(wrong);
        // Up to the limit each failure is an ordinary one: it is counted and explained, the
        // student's line stays where it was and the correct line stays hidden.
        for (int attempt = 1; attempt <= kMaxFailedAttempts; ++attempt) {
            QCOMPARE(int(checkFittedLine(data, recorder)), int(ResultCode::WrongSlope));
            QCOMPARE(data.m_failedAttempts, attempt);
            QCOMPARE(recorder.last(), told(kSlopeFault, kSteeperLowerRight, kSlopeChange));
            QVERIFY(sameLine(data.m_studentLine, wrong));
            QCOMPARE(data.m_showCorrectLine, false);
        }
        // One failure beyond the limit. This call resets the count, copies the correct line over
        // the student's and switches which of the two is shown.
        QCOMPARE(int(checkFittedLine(data, recorder)), int(ResultCode::AttemptsExceeded));
        // The check itself says nothing more: the navigation shows the graph
        // with the correct line first, and then this text.
        QCOMPARE(recorder.messages().size(), kMaxFailedAttempts);
        QCOMPARE(feedbackText(data.m_screen, {}, ResultCode::AttemptsExceeded, 0), kExceededText);
        QCOMPARE(data.m_failedAttempts, 0);
        QCOMPARE(data.m_showStudentLine, false);
        QCOMPARE(data.m_showCorrectLine, true);
        QVERIFY(sameLine(data.m_studentLine, data.m_correctLine));
        // The count starts again: the next failure is the first.
        data.setStudentLine(wrong);
        // The wrong line had to be set again first, because the reveal had replaced it with the
        // correct one.
        QCOMPARE(int(checkFittedLine(data, recorder)), int(ResultCode::WrongSlope));
        QCOMPARE(data.m_failedAttempts, 1);
    }

    void countSharedByTheChecks()
    {
        RecordingStudent recorder;
        DataSet data;
        data.m_screen = 38;
        data.m_correctLine = QLineF(1, 0.5, 9, 4.5);
        data.setStudentLine(QLineF(1, 0.5, 9, 8));
        // Three different checks fail five times between them. Only the count matters here, so the
        // result codes are dropped.
        int(checkFittedLine(data, recorder));
        int(checkFittedLineAndErrorType(data, true, recorder));
        int(checkLeastSquaresLine(data, recorder));
        int(checkLeastSquaresLine(data, recorder));
        int(checkFittedLine(data, recorder));
        QCOMPARE(data.m_failedAttempts, 5);
        // Hides the helper of the same name for the rest of this function. Taking the size here
        // keeps the test independent of how many messages the five failures gave.
        const qsizetype told = recorder.messages().size();
        QCOMPARE(int(checkLeastSquaresLine(data, recorder)), int(ResultCode::AttemptsExceeded));
        QCOMPARE(recorder.messages().size(), told);
        // Lesson 4 names the line it draws the least-squares line.
        QCOMPARE(feedbackText(data.m_screen, {}, ResultCode::AttemptsExceeded, 0),
            kExceededLeastSquaresText);
    }

    // Failures of one exercise do not count against the next: every screen
    // entry starts the count again.
    void enteringAScreenResetsTheCount()
    {
        RecordingStudent recorder;
        PlotwiseDoc doc;
        doc.enterScreen(18);
        // A slope of 1000 / 0.001, one million, is meant to be too steep for whatever points the
        // screen brings.
        doc.dataSet().setStudentLine(QLineF(0, 0, 0.001, 1000));
        // Four failures stay below the limit, so the 0 found later comes from entering the screen
        // and not from a reveal.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(int(checkFittedLine(doc.dataSet(), recorder)), int(ResultCode::WrongSlope));
        QCOMPARE(doc.dataSet().m_failedAttempts, 4);
        doc.enterScreen(19);
        QCOMPARE(doc.dataSet().m_failedAttempts, 0);
        doc.dataSet().setStudentLine(QLineF(0, 0, 0.001, 1000));
        QCOMPARE(int(checkFittedLine(doc.dataSet(), recorder)), int(ResultCode::WrongSlope));
        QCOMPARE(doc.dataSet().m_failedAttempts, 1);
    }
};

// The test class is declared in this source file, so its moc output has to be included below it.
QTEST_MAIN(TestLineFitCheck)
#include "tst_linefitcheck.moc"
