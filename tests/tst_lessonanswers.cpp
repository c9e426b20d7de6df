// SPDX-License-Identifier: MIT
// Every kind of line a student may draw on every line screen, over many
// seeded data sets, graded as Forward grades it.
#include "lessonanswersfixture.h"

#include <QTest>

namespace {

QLineF drawnLine(const GraphAxes &axes, const GraphLayout &layout, const QLineF &line)
{
    return QLineF(dragged(axes, layout, line.p1()), dragged(axes, layout, line.p2()));
}

// The kinds of line a student may draw.
enum class Kind {
    LeastSquares, // from the first point to the last
    LongerLeastSquares, // half a point spacing longer at each end
    HalfMeans, // through the means of the left and the right half of the points
    Steeper, // 10 % steeper, turned about its middle
    Shallower, // 10 % shallower
    Higher, // moved up by 15 % of the points' y span
    Lower, // moved down by 15 % of the span
    AboveEveryPoint, // moved up until every point lies below it
    BelowEveryPoint, // moved down until every point lies above it
    ExpectedLaw, // the line the law expects, without the systematic offset
};

// The line of the kind for the data on screen; onePixel is the height of
// one pixel of the plot, by which "just above" and "just below" clear the
// points once dragged.
QLineF lineOfKind(int screen, const DataSet &data, Kind kind, double onePixel)
{
    const std::vector<QPointF> points = fittedPoints(data);
    const QLineF best = leastSquaresLine(data.m_points.points, data.m_leftOutPoint);
    const double first = points.front().x();
    const double last = points.back().x();
    double lo = points.front().y(), hi = lo, above = -1e300, below = 1e300;
    for (const QPointF &p : points) {
        lo = std::min(lo, p.y());
        hi = std::max(hi, p.y());
        above = std::max(above, p.y() - heightAt(best, p.x()));
        below = std::min(below, p.y() - heightAt(best, p.x()));
    }
    switch (kind) {
    case Kind::LeastSquares:
        break;
    case Kind::LongerLeastSquares: {
        const double spacing = (last - first) / double(points.size() - 1);
        return QLineF(first - spacing / 2, heightAt(best, first - spacing / 2), last + spacing / 2,
            heightAt(best, last + spacing / 2));
    }
    case Kind::HalfMeans: {
        // An odd point in the middle belongs to neither half.
        const size_t half = points.size() / 2;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        for (size_t i = 0; i < half; ++i) {
            x1 += points[i].x();
            y1 += points[i].y();
            x2 += points[points.size() - 1 - i].x();
            y2 += points[points.size() - 1 - i].y();
        }
        const QLineF means(x1 / half, y1 / half, x2 / half, y2 / half);
        return QLineF(first, heightAt(means, first), last, heightAt(means, last));
    }
    case Kind::Steeper:
        return turned(best, 1.1);
    case Kind::Shallower:
        return turned(best, 0.9);
    case Kind::Higher:
        return shifted(best, 0.15 * (hi - lo));
    case Kind::Lower:
        return shifted(best, -0.15 * (hi - lo));
    case Kind::AboveEveryPoint:
        return shifted(best, above + onePixel);
    case Kind::BelowEveryPoint:
        return shifted(best, below - onePixel);
    case Kind::ExpectedLaw: {
        // Newton's law on screen 28 (F = ma, 1 kg), the reference sonde's
        // temperatures on screen 29 (12 °C at 1 km, 6.5 °C less per km).
        const auto law = [screen](double x) { return screen == 28 ? x : 12 - 6.5 * (x - 1); };
        return QLineF(first, law(first), last, law(last));
    }
    }
    return best;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestLessonAnswers : public QObject, private LessonAnswersFixture
{
    Q_OBJECT

private slots:
    void init() { setUpTest(); }

    void cleanup() { tearDownTest(); }

    void linesOverManyDataSets_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("bPass"); // whether the line is to pass
        QTest::addColumn<int>("percentTenths"); // at least this share, in tenths of a percent
        QTest::addColumn<int>("fault"); // the code of a failure
        QTest::addColumn<QString>("advice"); // a word of the failure's direction sentence
        // Whether any fault will do: the expected line of the law may also
        // miss the slope of the points.
        QTest::addColumn<bool>("bAnyFault");
        const int wrongSlope = int(ResultCode::WrongSlope);
        const int wrongPosition = int(ResultCode::WrongPosition);
        for (int screen : { 18, 19, 27, 28, 29, 30, 38, 39, 41, 42 }) {
            QTest::addRow("%d least-squares line", screen)
                << screen << Kind::LeastSquares << true << 999 << 0 << QString() << false;
            QTest::addRow("%d least-squares line, longer", screen)
                << screen << Kind::LongerLeastSquares << true << 999 << 0 << QString() << false;
            // Screen 41 asks for the line that the outlier pulls, which the
            // half-means do not follow.
            if (screen != 41) {
                QTest::addRow("%d line through the half-means", screen)
                    << screen << Kind::HalfMeans << true << (screen == 27 ? 950 : 990) << 0
                    << QString() << false;
            }
            QTest::addRow("%d 10 %% steeper", screen)
                << screen << Kind::Steeper << false << 999 << wrongSlope << u"steeper"_s << false;
            QTest::addRow("%d 10 %% shallower", screen) << screen << Kind::Shallower << false << 999
                                                        << wrongSlope << u"shallower"_s << false;
            QTest::addRow("%d 15 %% of the span higher", screen)
                << screen << Kind::Higher << false << 999 << wrongPosition << u"move it down"_s
                << false;
            QTest::addRow("%d 15 %% of the span lower", screen)
                << screen << Kind::Lower << false << 999 << wrongPosition << u"move it up"_s
                << false;
            QTest::addRow("%d above every point", screen)
                << screen << Kind::AboveEveryPoint << false << 990 << wrongPosition
                << u"move it down"_s << false;
            QTest::addRow("%d below every point", screen)
                << screen << Kind::BelowEveryPoint << false << 990 << wrongPosition
                << u"move it up"_s << false;
            // The screens whose points hold a systematic offset.
            if (screen == 28 || screen == 29) {
                QTest::addRow("%d expected line of the law", screen)
                    << screen << Kind::ExpectedLaw << false << 990 << wrongPosition
                    << u"move it up"_s << true;
            }
        }
    }

    // Each kind of line on every line screen, over many data sets: a good
    // line passes, a wrong one fails with its fault and the direction that
    // mends it, each at least as often as the row says.
    void linesOverManyDataSets()
    {
        QFETCH(int, screen);
        QFETCH(Kind, kind);
        QFETCH(bool, bPass);
        QFETCH(int, percentTenths);
        QFETCH(int, fault);
        QFETCH(QString, advice);
        QFETCH(bool, bAnyFault);
        showScreen(screen);
        AnsweringStudent student;
        int asWanted = 0;
        QString firstOther;
        ScreenRecord fileText;
        loadScreen(fileText, screen);
        ScreenRecord record;
        const GraphAxes &axes = m_doc->graph();
        const GraphLayout &layout = m_view->graphLayout();
        const double onePixel = axes.m_yRange / layout.plot.height();
        for (int seed = 1; seed <= kDataSets; ++seed) {
            // The first data sets come from entering the screen itself, and
            // go through lesson 3's error type dialog too.
            const bool fullPath = seed <= 20;
            if (fullPath)
                enter(screen, static_cast<unsigned int>(seed));
            else
                regenerate(fileText, static_cast<unsigned int>(seed), record);
            DataSet &data = m_doc->dataSet();
            data.setStudentLine(drawnLine(axes, layout, lineOfKind(screen, data, kind, onePixel)));
            student.messages.clear();
            const int result = gradeLine(screen, student, true, !fullPath);
            const QString message = student.messages.value(0);
            const bool wanted = bPass ? result == 0 && message.startsWith(u"Correct!"_s)
                                      : (result == fault && message.contains(advice))
                    || (bAnyFault && result != 0 && result != fault);
            if (wanted)
                ++asWanted;
            else if (firstOther.isEmpty())
                firstOther = u"seed %1: %2 %3"_s.arg(seed).arg(result).arg(message);
        }
        QVERIFY2(asWanted * 1000 >= percentTenths * kDataSets,
            qPrintable(u"%1 of %2 as wanted; %3"_s.arg(asWanted).arg(kDataSets).arg(firstOther)));
    }

    // Lesson 3: the right line with the wrong error type is told so (15 or
    // 16) and counts no failure; the systematic error decides.
    void errorTypeStillJudged()
    {
        AnsweringStudent student;
        for (int screen : { 27, 28, 29, 30 }) {
            showScreen(screen);
            for (unsigned int seed = 1; seed <= 100; ++seed) {
                enter(screen, seed);
                DataSet &data = m_doc->dataSet();
                data.setStudentLine(drawnLine(
                    m_doc->graph(), m_view->graphLayout(), leastSquaresLine(data.m_points.points)));
                student.messages.clear();
                const int result = gradeLine(screen, student, false);
                QCOMPARE(result, data.m_systematicError != 0.0 ? 16 : 15);
                QCOMPARE(data.m_failedAttempts, 0);
                QCOMPARE(m_doc->currentScreen(), screen);
            }
        }
    }

    // The sixth failure shows the reference line among the points (on
    // screen 29 it used to lie below every point).
    void sixthFailureShowsTheLineOfThePoints()
    {
        showScreen(29);
        AnsweringStudent student;
        for (unsigned int seed = 1; seed <= 50; ++seed) {
            enter(29, seed);
            DataSet &data = m_doc->dataSet();
            data.setStudentLine(QLineF(1, 0, 9, 1));
            int result = 0;
            for (int attempt = 1; attempt <= kMaxFailedAttempts + 1; ++attempt)
                result = gradeLine(29, student);
            QCOMPARE(result, int(ResultCode::AttemptsExceeded));
            QVERIFY(data.m_showCorrectLine);
            const QLineF &shown = data.m_studentLine;
            int above = 0, below = 0;
            const double slope = (shown.y2() - shown.y1()) / (shown.x2() - shown.x1());
            for (int i = 0; i < data.m_points.points.size(); ++i) {
                const QPointF &p = data.m_points.points[i];
                const double onLine = shown.y1() + slope * (p.x() - shown.x1());
                (p.y() > onLine ? above : below)++;
            }
            QVERIFY2(above >= 3 && below >= 3,
                qPrintable(u"%1 above, %2 below"_s.arg(above).arg(below)));
            // And that line, dragged to pixels, passes.
            data.setStudentLine(drawnLine(m_doc->graph(), m_view->graphLayout(), shown));
            data.m_showStudentLine = true;
            QCOMPARE(gradeLine(29, student), 0);
        }
    }
};

QTEST_MAIN(TestLessonAnswers)
#include "tst_lessonanswers.moc"
