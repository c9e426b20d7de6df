// SPDX-License-Identifier: MIT
// The data tables of the scaling, exponents and kinetics screens, to the
// character, from scripted draws of the random generator.
#include "exercise/dataset.h"
#include "exercise/datatable.h"
#include "lesson/plotwisedoc.h"
#include "lesson/screenloader.h"
#include "lesson/screenrecord.h"
#include "platform/random.h"

#include <QLocale>
#include <QtTest>
#include <clocale>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Plays a fixed list of draws; counts them, and any draw beyond the list.
class ScriptedDraws
{
public:
    // The source handed to the generator captures this object, so an instance must stay in place
    // and outlive the calls it scripts. Create it before the code under test draws its first
    // number.
    explicit ScriptedDraws(std::vector<int> draws)
        : m_draws(std::move(draws))
    {
        platform::setRandSource([this] {
            if (m_next < m_draws.size())
                return m_draws[m_next++];
            // A draw past the end is counted and answered with 0, so the exercise code runs to its
            // end and the test fails on allUsed() afterwards.
            ++m_overrun;
            return 0;
        });
    }
    // An empty source takes the place of the lambda, whose pointer to this object would otherwise
    // dangle after the test function ends.
    ~ScriptedDraws() { platform::setRandSource({}); }
    // True when the number of draws matches the list exactly: a leftover number and a draw too
    // many both make it false.
    bool allUsed() const { return m_next == m_draws.size() && m_overrun == 0; }

private:
    std::vector<int> m_draws;
    size_t m_next = 0;
    int m_overrun = 0;
};

// The texts compare character for character, so the \r\n line ends and the blank line after the
// sentence are part of what is expected.
const QString kScalingHeader = u"Set the horizontal axis (x-axis) and vertical axis (y-axis) "
                               u"scaling values for the following set of data.\r\n\r\n"_s;

// The text of screen n as read from its file, before any table is appended.
QString fileText(int n)
{
    // Reads into a fresh record, which makes the expected text independent of the document under
    // test.
    ScreenRecord rec;
    loadScreen(rec, n);
    return rec.m_text;
}

} // namespace

class TestDataTable : public QObject
{
    Q_OBJECT

private slots:
    void scalingExercise1();
    void scalingExercise2();
    void exponentsExercise();
    void kinetics();
    void appendsToTheLoadedText();
    void otherScreensGetNoTable();
    void enteringTwiceGivesTwoTables();
};

void TestDataTable::scalingExercise1()
{
    // Twenty-four draws yield eight rows here. Changing the number or order of draws in the
    // exercise shifts the numbers that follow, so this list and the rows below must be changed
    // together.
    ScriptedDraws draws({ 3000, 0, 5000, 7111, 9001, 12919, 11222, 18002, 20838, 15333, 27003,
        28757, 19444, 3236, 3908, 23555, 12237, 11827, 27666, 21238, 19746, 31777, 30239, 27665 });
    PlotwiseDoc doc;
    doc.enterScreen(4);
    QVERIFY(draws.allUsed());
    QCOMPARE(doc.screens()[4].m_text,
        fileText(4) + kScalingHeader + u"x\ty\r\n\r\n"_s
            + u"434\t157\r\n482\t170\r\n530\t185\r\n577\t196\r\n"
              u"625\t202\r\n673\t214\r\n720\t230\r\n768\t241\r\n"_s);
}

void TestDataTable::scalingExercise2()
{
    // Again 24 draws for eight rows, but here y falls as x rises, and x steps by 10 except for the
    // one step from 58 to 60.
    ScriptedDraws draws(
        { 12000, 20000, 9000, 17003, 32007, 12001, 22006, 11246, 15002, 27009, 23253, 18003, 32012,
            2492, 21004, 4247, 14499, 24005, 9250, 26506, 27006, 14253, 5745, 30007 });
    PlotwiseDoc doc;
    doc.enterScreen(6);
    QVERIFY(draws.allUsed());
    QCOMPARE(doc.screens()[6].m_text,
        fileText(6) + kScalingHeader + u"x\ty\r\n\r\n"_s
            + u"18\t548\r\n28\t502\r\n38\t452\r\n48\t411\r\n"
              u"58\t362\r\n60\t351\r\n70\t309\r\n80\t261\r\n"_s);
}

void TestDataTable::exponentsExercise()
{
    // Forty-five draws for fifteen rows. The result depends on their order, so an extra draw early
    // in the exercise would change the rows after it.
    ScriptedDraws draws({ 100, 3, 20000, 2321, 17014, 26007, 4542, 1257, 32014, 6763, 18268, 5253,
        8984, 2511, 11260, 11205, 19522, 17267, 13426, 3765, 23274, 15647, 20776, 29281, 17868,
        5019, 2520, 20089, 22030, 8527, 22310, 6273, 14534, 24531, 23284, 20541, 26752, 7527, 26548,
        28973, 24538, 32555, 31194, 8781, 5794 });
    PlotwiseDoc doc;
    doc.enterScreen(9);
    QVERIFY(draws.allUsed());
    // The second column writes the exponent with three digits, 6.00e-004 for 0.0006, where the C
    // standard asks printf for at least two. The expected text pins that form on any platform.
    QCOMPARE(doc.screens()[9].m_text,
        fileText(9) + kScalingHeader
            + u"x\tx\t\ty\r\n\r\n"_s
            // The points are rounded to the four decimals of the first
            // column, so both columns show the same value.
            + u"0.0006\t6.00e-004\t1.91\r\n"
              u"0.0013\t1.30e-003\t3.84\r\n"
              u"0.0021\t2.10e-003\t4.55\r\n"
              u"0.0029\t2.90e-003\t5.72\r\n"
              u"0.0037\t3.70e-003\t5.80\r\n"
              u"0.0044\t4.40e-003\t6.83\r\n"
              u"0.0052\t5.20e-003\t7.10\r\n"
              u"0.0060\t6.00e-003\t7.80\r\n"
              u"0.0068\t6.80e-003\t7.94\r\n"
              u"0.0075\t7.50e-003\t8.87\r\n"
              u"0.0083\t8.30e-003\t8.98\r\n"
              u"0.0091\t9.10e-003\t9.63\r\n"
              u"0.0099\t9.90e-003\t9.86\r\n"
              u"0.0106\t1.06e-002\t10.32\r\n"
              u"0.0114\t1.14e-002\t10.51\r\n"_s);
}

// The time appears with three decimals and again with three significant digits, as 1.109 and
// 1.11e+000. Concentrations are padded to five characters, hence the space before 2.06. The
// closing sentence repeats the first and last times.
const QString kKineticsTable
    = u"Time\tTime\t\tConcentration\r\n(min)\t(min)\t\t(mM)\r\n\r\n"
      u"0.004\t4.00e-003\t 2.06\r\n"
      u"0.114\t1.14e-001\t 2.34\r\n"
      u"0.225\t2.25e-001\t 2.47\r\n"
      u"0.335\t3.35e-001\t 2.58\r\n"
      u"0.446\t4.46e-001\t 2.67\r\n"
      u"0.556\t5.56e-001\t 2.75\r\n"
      u"0.667\t6.67e-001\t 2.82\r\n"
      u"0.777\t7.77e-001\t 2.88\r\n"
      u"0.888\t8.88e-001\t 2.94\r\n"
      u"0.998\t9.98e-001\t 3.00\r\n"
      u"1.109\t1.11e+000\t 3.05\r\n"
      u"1.219\t1.22e+000\t 3.10\r\n"
      u"1.330\t1.33e+000\t 3.15\r\n"
      u"1.440\t1.44e+000\t 3.20\r\n"
      u"\r\nIn this example the concentration of a product of a chemical reaction is measured "
      u"between 0.004 minutes and 1.44 minutes after the reaction starts."_s;

// No random element: the same table on every visit, whatever the locale.
void TestDataTable::kinetics()
{
    // With an empty script, a single draw counts as an overrun, so allUsed() below proves that the
    // table takes nothing from the generator.
    ScriptedDraws draws({});
    PlotwiseDoc doc;
    doc.enterScreen(8);
    QCOMPARE(doc.screens()[8].m_text, fileText(8) + kKineticsTable);
    QVERIFY(draws.allUsed());

    // A default-constructed QLocale is a copy of the current default, kept here so that it can be
    // put back below.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Both Qt's default locale and the C library's are switched, as number formatting may go
    // through either. German writes a decimal comma, which would show up in the table. setlocale
    // returns null if that locale is not installed.
    const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    doc.enterScreen(8);
    // The locales go back before the comparison: QCOMPARE leaves the function on failure, and the
    // later tests would then run under the German settings.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(previous);
    // The full text is compared after a second visit, so this also shows that the first visit's
    // table is not left in front of the new one.
    QCOMPARE(doc.screens()[8].m_text, fileText(8) + kKineticsTable);
    if (!german)
        qInfo("no German C locale installed; the table was made under QLocale::German");
}

void TestDataTable::appendsToTheLoadedText()
{
    // The values probe rounding and padding: 99.5 becomes 100, 100.49 becomes 100, and -5.2
    // becomes -5 with one space in front, filling three characters in the y column.
    DataSet data;
    data.m_screen = 4;
    data.m_points.points = QList<QPointF>(2);
    data.m_points.points[0] = QPointF(99.5, 100.49);
    data.m_points.points[1] = QPointF(1000.4, -5.2);
    ScreenRecord rec;
    rec.m_text = u"Scale these. \r\n"_s;
    appendDataTable(data, rec.m_text);
    QCOMPARE(rec.m_text,
        u"Scale these. \r\n"_s + kScalingHeader + u"x\ty\r\n\r\n100\t100\r\n1000\t -5\r\n"_s);

    // No points: the header alone.
    data.m_screen = 6;
    // Both the points and the text are emptied, so what is left to compare comes from this one
    // call.
    data.m_points.points.clear();
    rec.m_text.clear();
    appendDataTable(data, rec.m_text);
    QCOMPARE(rec.m_text, kScalingHeader + u"x\ty\r\n\r\n"_s);
}

void TestDataTable::otherScreensGetNoTable()
{
    DataSet data;
    // Three points at the origin, so that a missing table is due to the screen number and not to
    // an empty list.
    data.m_points.points = QList<QPointF>(3);
    ScreenRecord rec;
    rec.m_text = u"Text "_s;
    for (int n = 0; n < kScreenCount; ++n) {
        if (n == 4 || n == 6 || n == 8 || n == 9)
            continue;
        data.m_screen = n;
        appendDataTable(data, rec.m_text);
        QCOMPARE(rec.m_text, u"Text "_s);
    }
}

void TestDataTable::enteringTwiceGivesTwoTables()
{
    // The generator is seeded and not scripted here, so the two tables differ in the same way on
    // each run.
    platform::seedRand(7);
    PlotwiseDoc doc;
    doc.enterScreen(4);
    const QString first = doc.screens()[4].m_text;
    doc.enterScreen(4);
    const QString second = doc.screens()[4].m_text;
    // The second visit continues the random sequence where the first one stopped, which gives it
    // other numbers.
    QVERIFY(first != second);
    const QString intro = fileText(4);
    for (const QString &screenText : { first, second }) {
        QVERIFY(screenText.startsWith(intro));
        const QString text = screenText.mid(intro.size());
        QVERIFY(text.startsWith(kScalingHeader));
        // One header in the text of either visit: the second table takes the place of the first
        // and is not added below it.
        QCOMPARE(text.count(kScalingHeader), 1);
        // Header lines, then eight rows of two whole numbers.
        const QStringList rows = text.mid(kScalingHeader.size() + 7).split(u"\r\n"_s);
        // The seven characters skipped after the header are x, tab, y and two \r\n pairs. Eight
        // rows that each end in \r\n split into nine pieces, the last one empty.
        QCOMPARE(rows.size(), 9);
        QVERIFY(rows.last().isEmpty());
        // Three or more digits are asked of both columns, with optional padding in front; a sign
        // or a decimal point would not match.
        static const QRegularExpression row(u"^ *\\d{3,}\t *\\d{3,}$"_s);
        for (int i = 0; i < 8; ++i)
            QVERIFY2(row.match(rows[i]).hasMatch(), qPrintable(rows[i]));
    }
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included after it.
QTEST_MAIN(TestDataTable)
#include "tst_datatable.moc"
