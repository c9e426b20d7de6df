// SPDX-License-Identifier: MIT
// The exercises accept every correct answer and still reject wrong ones,
// measured over many seeded data sets through the same grading steps that
// Forward runs: on every line screen, each kind of line a student may draw
// (the least-squares line of the points, longer, through the two half-means;
// too steep, too shallow, too high or too low, above or below every point,
// the expected line of the law), its ends dragged to whole pixels; and the
// scaling a student works out from the data table with the recipe that
// screen 4 teaches.
#include "dialogs/exponentdlg.h"
#include "exercise/datageneration.h"
#include "exercise/dataset.h"
#include "exercise/line.h"
#include "grading/axisscalingcheck.h"
#include "grading/feedback.h"
#include "grading/gradingsteps.h"
#include "grading/linefitcheck.h"
#include "graph/graphedit.h"
#include "graph/grapheditboxes.h"
#include "graph/graphgeometry.h"
#include "graph/graphview.h"
#include "leastsquares.h"
#include "lesson/plotwisedoc.h"
#include "lesson/screenloader.h"
#include "lesson/student.h"
#include "platform/random.h"
#include "session/navigation.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDataSets = 10000;

// How the student answers every question that Forward asks: the error type
// (right or wrong), the exponent, and every message, whose text is kept. The
// answers come at once, so that thousands of data sets cost no dialog each.
struct Student : public CStudent
{
    bool bRandomOnly = true; // the error type chosen
    int nExponent = 0; // chosen for the exponent question
    QStringList messages;

    void ShowMessage(const QString &strMessage) override { messages.append(strMessage); }
    std::optional<int> AskExponent(const QString &, int) override { return nExponent; }
    std::optional<bool> AskRandomErrorOnly(const QString &) override { return bRandomOnly; }
    // The last lesson's questions are not asked here: cancelled.
    std::optional<int> AskResidualPattern(const QString &) override { return std::nullopt; }
    std::optional<SlopeAnswer> AskSlope(const QString &) override { return std::nullopt; }
    std::optional<StraighteningAnswer> AskStraightening(const QString &) override
    {
        return std::nullopt;
    }
    bool OfferRepeat(const QString &) override { return false; }
};

// Where a handle dragged to a value comes to rest: on a whole pixel.
QPointF Dragged(const CGraphAxes &axes, const GraphLayout &layout, const QPointF &value)
{
    const QPoint pixel = ValueToPixel(axes, layout, value);
    return PixelToValue(axes, layout, pixel.x(), pixel.y());
}

QLineF DrawnLine(const CGraphAxes &axes, const GraphLayout &layout, const QLineF &line)
{
    return QLineF(Dragged(axes, layout, line.p1()), Dragged(axes, layout, line.p2()));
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

// The points the student is asked to fit, in the order of x.
std::vector<QPointF> FittedPoints(const CDataSet &data)
{
    std::vector<QPointF> points;
    for (int i = 0; i < data.m_points.points.size(); ++i) {
        if (i != data.m_nLeftOutPoint)
            points.push_back(data.m_points.points[i]);
    }
    std::sort(points.begin(), points.end(),
        [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
    return points;
}

double HeightAt(const QLineF &line, double x)
{
    return line.y1() + (line.y2() - line.y1()) / (line.x2() - line.x1()) * (x - line.x1());
}

QLineF Shifted(const QLineF &line, double dy)
{
    return QLineF(line.x1(), line.y1() + dy, line.x2(), line.y2() + dy);
}

// The least-squares line turned about its middle to f times its slope.
QLineF Turned(const QLineF &line, double f)
{
    const QPointF mid = Midpoint(line);
    const double half = (line.y2() - line.y1()) * 0.5 * f;
    return QLineF(line.x1(), mid.y() - half, line.x2(), mid.y() + half);
}

// The line of the kind for the data on screen; onePixel is the height of
// one pixel of the plot, by which "just above" and "just below" clear the
// points once dragged.
QLineF LineOfKind(int screen, const CDataSet &data, Kind kind, double onePixel)
{
    const std::vector<QPointF> points = FittedPoints(data);
    const QLineF best = LeastSquaresLine(data.m_points.points, data.m_nLeftOutPoint);
    const double first = points.front().x();
    const double last = points.back().x();
    double lo = points.front().y(), hi = lo, above = -1e300, below = 1e300;
    for (const QPointF &p : points) {
        lo = std::min(lo, p.y());
        hi = std::max(hi, p.y());
        above = std::max(above, p.y() - HeightAt(best, p.x()));
        below = std::min(below, p.y() - HeightAt(best, p.x()));
    }
    switch (kind) {
    case Kind::LeastSquares:
        break;
    case Kind::LongerLeastSquares: {
        const double spacing = (last - first) / double(points.size() - 1);
        return QLineF(first - spacing / 2, HeightAt(best, first - spacing / 2), last + spacing / 2,
            HeightAt(best, last + spacing / 2));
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
        return QLineF(first, HeightAt(means, first), last, HeightAt(means, last));
    }
    case Kind::Steeper:
        return Turned(best, 1.1);
    case Kind::Shallower:
        return Turned(best, 0.9);
    case Kind::Higher:
        return Shifted(best, 0.15 * (hi - lo));
    case Kind::Lower:
        return Shifted(best, -0.15 * (hi - lo));
    case Kind::AboveEveryPoint:
        return Shifted(best, above + onePixel);
    case Kind::BelowEveryPoint:
        return Shifted(best, below - onePixel);
    case Kind::ExpectedLaw: {
        // Newton's law on screen 28 (F = ma, 1 kg), the reference sonde's
        // temperatures on screen 29 (12 °C at 1 km, 6.5 °C less per km).
        const auto law = [screen](double x) { return screen == 28 ? x : 12 - 6.5 * (x - 1); };
        return QLineF(first, law(first), last, law(last));
    }
    }
    return best;
}

// The scaling recipe of screen 4, step by step as a student follows it.
// Steps 1, 2, 2.5, 3 and 5 times a power of ten, smallest first; the lowest
// box the largest multiple of the step not above the smallest value; the
// top box (boxes - 1) steps higher must reach the largest value; neither
// bound more than half the data's span beyond the data.
QList<double> Recipe(double lo, double hi, int boxes)
{
    static constexpr double kSteps[] = { 1, 2, 2.5, 3, 5 };
    const double span = hi - lo;
    // A power of ten clearly too small to start from.
    int power = static_cast<int>(std::floor(std::log10(span > 0 ? span / 10 : 1))) - 1;
    for (int round = 0; round < 12; ++round, ++power) {
        for (double multiple : kSteps) {
            const double step = multiple * std::pow(10.0, power);
            // The student counts multiples exactly; the small allowance only
            // undoes the binary rounding of lo / step.
            const double lowest = std::floor(lo / step + 1e-9) * step;
            const double top = lowest + (boxes - 1) * step;
            if (top < hi - 1e-9 * step)
                continue; // the top box does not reach the largest value
            if (lo - lowest > 0.5 * span || top - hi > 0.5 * span)
                continue; // the half-span rule
            QList<double> values;
            for (int i = 0; i < boxes; ++i)
                values.append(lowest + i * step);
            return values;
        }
    }
    return {};
}

// The numbers of one column of the data table at the end of the screen's
// text: the rows are the lines after the column headings that hold a tab.
QList<double> TableColumn(const QString &text, int column)
{
    QList<double> values;
    const QStringList lines = text.split(u"\r\n"_s);
    qsizetype row = lines.size();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(u"x\t"_s)) {
            row = i + 1;
            break;
        }
    }
    for (; row < lines.size(); ++row) {
        const QStringList cells = lines[row].split(u'\t', Qt::SkipEmptyParts);
        bool bOk = false;
        const double value = cells.value(column).trimmed().toDouble(&bOk);
        if (bOk)
            values.append(value);
    }
    return values;
}

// Types the values as a student writes them; false when a box cannot take
// its text.
bool TypeInto(const std::vector<QPointer<QLineEdit>> &boxes, const QList<double> &values)
{
    if (boxes.size() != size_t(values.size()))
        return false;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QString text = QString::number(values[i]);
        auto *pBox = qobject_cast<CGraphEdit *>(boxes[size_t(i)].data());
        if (!pBox || !pBox->Fits(text))
            return false;
        // Typed over whatever the box holds, as an edit of the student's.
        pBox->selectAll();
        pBox->insert(text);
        if (pBox->text() != text)
            return false;
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestLessonAnswers : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CPlotwiseDoc> m_pDoc;
    std::unique_ptr<CGraphView> m_pView;

    // Enters the screen afresh with the data of one seed; the view keeps the
    // layout it laid the screen out with.
    void Enter(int screen, unsigned int seed)
    {
        platform::SeedRand(seed);
        m_pDoc->EnterScreen(screen);
        // The view makes the screen's boxes as it does when a screen is
        // shown.
        m_pView->LayOutScreen();
        // The edit boxes of the screen left go once no event uses them, and
        // new boxes post their own events: a loop without an event loop
        // delivers them here, or they pile up.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A new data set for the screen on display, as its entry makes one (the
    // exercise's set-up, its generation, a fresh count of failures) but
    // without reading its file and making its graph again: thousands of sets
    // stay quick, also under the sanitizers. The text gets the data table,
    // where the screen has one.
    void Regenerate(const ScreenRecord &fileText, unsigned int seed, ScreenRecord &record)
    {
        platform::SeedRand(seed);
        record = fileText;
        CDataSet &data = m_pDoc->DataSet();
        data.Reset();
        data.ClearPoints();
        SetUpExercise(m_pDoc->Graph(), data);
        GenerateData(data, record.m_strText);
        data.m_nFailedAttempts = 0;
    }

    // Lays the view out for the screen once, as the student sees it.
    void ShowScreen(int screen)
    {
        Enter(screen, 1);
        m_pView->repaint();
        const GraphLayout &layout = m_pView->Layout();
        QVERIFY(layout.plot.width() > 100 && layout.plot.height() > 100);
        // The view keeps its layout; thousands of data sets need no
        // painting.
        m_pView->hide();
    }

    // Forward's grading step for a line exercise, with the error type the
    // student would choose from the data (right unless told otherwise). In
    // lesson 3 Forward first asks the error type in its dialog; with
    // bSkipDialog the answer goes straight to the check that follows it.
    int GradeLine(int screen, Student &student, bool bRightType = true, bool bSkipDialog = false)
    {
        const bool bRandomOnly = m_pDoc->DataSet().m_systematicError == 0.0;
        student.bRandomOnly = bRightType ? bRandomOnly : !bRandomOnly;
        switch (screen) {
        case 18:
        case 19:
            return int(GradeLineFit(*m_pDoc, student));
        case 27:
        case 28:
        case 29:
        case 30:
            if (bSkipDialog)
                return int(
                    CheckFittedLineAndErrorType(m_pDoc->DataSet(), student.bRandomOnly, student));
            return int(GradeErrorType(*m_pDoc, student));
        default:
            return int(GradeLeastSquares(*m_pDoc, student));
        }
    }

private slots:
    void init()
    {
        m_pDoc = std::make_unique<CPlotwiseDoc>();
        m_pView = std::make_unique<CGraphView>(m_pDoc.get());
        // A typical graph pane.
        m_pView->resize(640, 560);
        m_pView->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pView.get()));
    }

    void cleanup()
    {
        m_pDoc.reset();
        m_pView.reset();
    }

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
        ShowScreen(screen);
        Student student;
        int asWanted = 0;
        QString firstOther;
        ScreenRecord fileText;
        LoadScreen(fileText, screen);
        ScreenRecord record;
        const CGraphAxes &axes = m_pDoc->Graph();
        const GraphLayout &layout = m_pView->Layout();
        const double onePixel = axes.m_yRange / layout.plot.height();
        for (int seed = 1; seed <= kDataSets; ++seed) {
            // The first data sets come from entering the screen itself, and
            // go through lesson 3's error type dialog too.
            const bool bFullPath = seed <= 20;
            if (bFullPath)
                Enter(screen, static_cast<unsigned int>(seed));
            else
                Regenerate(fileText, static_cast<unsigned int>(seed), record);
            CDataSet &data = m_pDoc->DataSet();
            data.SetStudentLine(DrawnLine(axes, layout, LineOfKind(screen, data, kind, onePixel)));
            student.messages.clear();
            const int result = GradeLine(screen, student, true, !bFullPath);
            const QString message = student.messages.value(0);
            const bool bWanted = bPass ? result == 0 && message.startsWith(u"Correct!"_s)
                                       : (result == fault && message.contains(advice))
                    || (bAnyFault && result != 0 && result != fault);
            if (bWanted)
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
        Student student;
        for (int screen : { 27, 28, 29, 30 }) {
            ShowScreen(screen);
            for (unsigned int seed = 1; seed <= 100; ++seed) {
                Enter(screen, seed);
                CDataSet &data = m_pDoc->DataSet();
                data.SetStudentLine(DrawnLine(
                    m_pDoc->Graph(), m_pView->Layout(), LeastSquaresLine(data.m_points.points)));
                student.messages.clear();
                const int result = GradeLine(screen, student, false);
                QCOMPARE(result, data.m_systematicError != 0.0 ? 16 : 15);
                QCOMPARE(data.m_nFailedAttempts, 0);
                QCOMPARE(m_pDoc->CurrentScreen(), screen);
            }
        }
    }

    // The sixth failure shows the reference line among the points (on
    // screen 29 it used to lie below every point).
    void sixthFailureShowsTheLineOfThePoints()
    {
        ShowScreen(29);
        Student student;
        for (unsigned int seed = 1; seed <= 50; ++seed) {
            Enter(29, seed);
            CDataSet &data = m_pDoc->DataSet();
            data.SetStudentLine(QLineF(1, 0, 9, 1));
            int result = 0;
            for (int attempt = 1; attempt <= kMaxFailedAttempts + 1; ++attempt)
                result = GradeLine(29, student);
            QCOMPARE(result, int(ResultCode::AttemptsExceeded));
            QVERIFY(data.m_bShowCorrectLine);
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
            data.SetStudentLine(DrawnLine(m_pDoc->Graph(), m_pView->Layout(), shown));
            data.m_bShowStudentLine = true;
            QCOMPARE(GradeLine(29, student), 0);
        }
    }

    // The recipe as screen 4 teaches it, on its worked example.
    void recipeWorkedExample()
    {
        QCOMPARE(Recipe(23, 87, 5), (QList<double> { 20, 40, 60, 80, 100 }));
        // Screen 9's data: 5 to 115 (units of 10^-4), y about 2.2 to 10.7.
        QCOMPARE(Recipe(5, 115, 5), (QList<double> { 0, 30, 60, 90, 120 }));
        QCOMPARE(Recipe(2.24, 10.72, 5), (QList<double> { 0, 3, 6, 9, 12 }));
        QCOMPARE(Recipe(2.6, 10.72, 5), (QList<double> { 2.5, 5, 7.5, 10, 12.5 }));
    }

    void recipePasses_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("exponent");
        QTest::newRow("scaling exercise 1") << 4 << 0;
        QTest::newRow("scaling exercise 2") << 6 << 0;
        // The power of ten of the table's last decimal: whole numbers.
        QTest::newRow("exponents exercise, 10^-4") << 9 << -4;
        QTest::newRow("exponents exercise, 10^-3") << 9 << -3;
    }

    // A student who reads the table and follows the recipe passes.
    void recipePasses()
    {
        QFETCH(int, screen);
        QFETCH(int, exponent);
        ShowScreen(screen);
        Student student;
        student.nExponent = exponent;
        int passed = 0;
        QString firstRejection;
        // The screen is entered once, with its boxes; each data set is then
        // made afresh (Regenerate), so that ten thousand sets do not make and
        // destroy ten thousand sets of boxes.
        ScreenRecord fileText;
        LoadScreen(fileText, screen);
        ScreenRecord record;
        for (int seed = 1; seed <= kDataSets; ++seed) {
            Regenerate(fileText, static_cast<unsigned int>(seed), record);
            const QString &text = record.m_strText;
            QList<double> xs = TableColumn(text, 0);
            const QList<double> ys = TableColumn(text, screen == 9 ? 2 : 1);
            QCOMPARE(xs.size(), qsizetype(m_pDoc->DataSet().m_points.points.size()));
            QCOMPARE(ys.size(), xs.size());
            // On screen 9 the x values are brought to the chosen power of ten
            // (0.0005 is 5 × 10^-4 or 0.5 × 10^-3).
            if (screen == 9) {
                for (double &x : xs)
                    x = std::round(x * 1e4) / std::pow(10.0, exponent + 4);
            }
            CGraphAxes &axes = m_pDoc->Graph();
            const QList<double> H = Recipe(*std::min_element(xs.begin(), xs.end()),
                *std::max_element(xs.begin(), xs.end()), axes.m_nXEdits);
            const QList<double> V = Recipe(*std::min_element(ys.begin(), ys.end()),
                *std::max_element(ys.begin(), ys.end()), axes.m_nYEdits);
            if (!TypeInto(m_pView->AxisBoxes(Axis::Horizontal), H)
                || !TypeInto(m_pView->AxisBoxes(Axis::Vertical), V)) {
                if (firstRejection.isEmpty())
                    firstRejection = u"seed %1: boxes cannot take the values"_s.arg(seed);
                continue;
            }
            student.messages.clear();
            int result = 0;
            if (screen != 9) {
                result = int(GradeScaling(*m_pDoc, student));
            } else if (seed <= 20) {
                result = int(GradeExponent(*m_pDoc, student)); // the exponent asked
            } else {
                // What GradeExponent does once the dialog is answered.
                m_pDoc->DataSet().m_nChosenExponent = exponent;
                result = int(CheckAxisScaling(m_pDoc->DataSet(), m_pDoc->Graph(), student));
            }
            if (result == 0) {
                ++passed;
                QVERIFY(student.messages.isEmpty());
            } else if (firstRejection.isEmpty()) {
                firstRejection = u"seed %1: %2"_s.arg(seed).arg(student.messages.value(0));
            }
        }
        // At least 99 % (measured: every data set).
        QVERIFY2(passed >= kDataSets - kDataSets / 100,
            qPrintable(u"%1 of %2 passed; %3"_s.arg(passed).arg(kDataSets).arg(firstRejection)));
    }
};

QTEST_MAIN(TestLessonAnswers)
#include "tst_lessonanswers.moc"
