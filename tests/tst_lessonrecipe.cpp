// SPDX-License-Identifier: MIT
// The scaling recipe of screen 4, on its worked example and over many seeded
// data sets read from the screens' tables.
#include "lessonanswersfixture.h"

#include <QTest>

namespace {

// The scaling recipe of screen 4, step by step as a student follows it.
// Steps 1, 2, 2.5, 3 and 5 times a power of ten, smallest first; the lowest
// box the largest multiple of the step not above the smallest value; the
// top box (boxes - 1) steps higher must reach the largest value; neither
// bound more than half the data's span beyond the data.
QList<double> recipe(double lo, double hi, int boxes)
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
QList<double> tableColumn(const QString &text, int column)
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
        bool ok = false;
        const double value = cells.value(column).trimmed().toDouble(&ok);
        if (ok)
            values.append(value);
    }
    return values;
}

// Types the values as a student writes them; false when a box cannot take
// its text.
bool typeInto(const std::vector<QPointer<QLineEdit>> &boxes, const QList<double> &values)
{
    if (boxes.size() != size_t(values.size()))
        return false;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QString text = QString::number(values[i]);
        auto *box = qobject_cast<GraphEdit *>(boxes[size_t(i)].data());
        if (!box || !box->fits(text))
            return false;
        // Typed over whatever the box holds, as an edit of the student's.
        box->selectAll();
        box->insert(text);
        if (box->text() != text)
            return false;
    }
    return true;
}

} // namespace

class TestLessonRecipe : public QObject, private LessonAnswersFixture
{
    Q_OBJECT

private slots:
    void init() { setUpTest(); }

    void cleanup() { tearDownTest(); }

    // The recipe as screen 4 teaches it, on its worked example.
    void recipeWorkedExample()
    {
        QCOMPARE(recipe(23, 87, 5), (QList<double> { 20, 40, 60, 80, 100 }));
        // Screen 9's data: 5 to 115 (units of 10^-4), y about 2.2 to 10.7.
        QCOMPARE(recipe(5, 115, 5), (QList<double> { 0, 30, 60, 90, 120 }));
        QCOMPARE(recipe(2.24, 10.72, 5), (QList<double> { 0, 3, 6, 9, 12 }));
        QCOMPARE(recipe(2.6, 10.72, 5), (QList<double> { 2.5, 5, 7.5, 10, 12.5 }));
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
        showScreen(screen);
        AnsweringStudent student;
        student.exponent = exponent;
        int passed = 0;
        QString firstRejection;
        // The screen is entered once, with its boxes; each data set is then
        // made afresh (Regenerate), so that ten thousand sets do not make and
        // destroy ten thousand sets of boxes.
        ScreenRecord fileText;
        loadScreen(fileText, screen);
        ScreenRecord record;
        for (int seed = 1; seed <= kDataSets; ++seed) {
            regenerate(fileText, static_cast<unsigned int>(seed), record);
            const QString &text = record.m_text;
            QList<double> xs = tableColumn(text, 0);
            const QList<double> ys = tableColumn(text, screen == 9 ? 2 : 1);
            QCOMPARE(xs.size(), qsizetype(m_doc->dataSet().m_points.points.size()));
            QCOMPARE(ys.size(), xs.size());
            // On screen 9 the x values are brought to the chosen power of ten
            // (0.0005 is 5 × 10^-4 or 0.5 × 10^-3).
            if (screen == 9) {
                for (double &x : xs)
                    x = std::round(x * 1e4) / std::pow(10.0, exponent + 4);
            }
            GraphAxes &axes = m_doc->graph();
            const QList<double> H = recipe(*std::min_element(xs.begin(), xs.end()),
                *std::max_element(xs.begin(), xs.end()), axes.m_xEdits);
            const QList<double> V = recipe(*std::min_element(ys.begin(), ys.end()),
                *std::max_element(ys.begin(), ys.end()), axes.m_yEdits);
            if (!typeInto(m_view->axisBoxes(Axis::Horizontal), H)
                || !typeInto(m_view->axisBoxes(Axis::Vertical), V)) {
                if (firstRejection.isEmpty())
                    firstRejection = u"seed %1: boxes cannot take the values"_s.arg(seed);
                continue;
            }
            student.messages.clear();
            int result = 0;
            if (screen != 9) {
                result = int(gradeScaling(*m_doc, student));
            } else if (seed <= 20) {
                result = int(gradeExponent(*m_doc, student)); // the exponent asked
            } else {
                // What gradeExponent does once the dialog is answered.
                m_doc->dataSet().m_chosenExponent = exponent;
                result = int(checkAxisScaling(m_doc->dataSet(), m_doc->graph(), student));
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

QTEST_MAIN(TestLessonRecipe)
#include "tst_lessonrecipe.moc"
