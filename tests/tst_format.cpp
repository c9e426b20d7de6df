// SPDX-License-Identifier: MIT
// The program's printf-style formatting: C run-time results with three-digit
// exponents, independent of the user's locale.
#include "platform/format.h"

#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <clocale>
#include <cstdio>
#include <limits>

using namespace Qt::StringLiterals;

using platform::FormatArg;
using platform::formatList;

// Compares the printf-style functions of the platform namespace with expected texts and, for f, e
// and g, with the C library's snprintf(). formatList() takes its arguments as a list, which the
// metatype declared here lets a table column hold; format() takes them directly. The C library
// writes at least two exponent digits where this formatting writes three, so its results are
// widened before they are compared. One test switches the process to a German locale, runs
// checkProgramFormats(), goes back and runs it again. formatDecimals() and powerOfTen() have
// tables of their own.
Q_DECLARE_METATYPE(QList<FormatArg>)

class TestFormat : public QObject
{
    Q_OBJECT

private slots:
    void conversions_data();
    void conversions();
    void matchesCRunTimeApartFromExponent_data();
    void matchesCRunTimeApartFromExponent();
    void variadicFormAndArgumentTypes();
    void germanLocaleChangesNothing();
    void decimalsAsNeeded_data();
    void decimalsAsNeeded();
    void powerOfTen_data();
    void powerOfTen();

private:
    // Not a slot, so Qt Test does not run it by itself; germanLocaleChangesNothing() calls it
    // under both locales.
    void checkProgramFormats();
};

void TestFormat::conversions_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QList<FormatArg>>("args");
    QTest::addColumn<QString>("expected");

    // Keeps the three columns in their order for every row; a braced list of int or double values
    // turns into the FormatArg list.
    auto row = [](const char *name, const QString &format, QList<FormatArg> args,
                   const QString &expected) { QTest::newRow(name) << format << args << expected; };
    // Fixed point, as the tick values and data tables use it.
    row("%3.0f rounds and pads", u"%3.0f"_s, { 42.7 }, u" 43"_s);
    // A width is a minimum: digits are not cut to fit it.
    row("%3.0f wider than field", u"%3.0f"_s, { 1234.4 }, u"1234"_s);
    row("%2.0f negative", u"%2.0f"_s, { -3.2 }, u"-3"_s);
    row("%5.2f", u"%5.2f"_s, { 2.0632455532 }, u" 2.06"_s);
    row("%5.0f", u"%5.0f"_s, { -200.0 }, u" -200"_s);
    row("%4.1f", u"%4.1f"_s, { 2.2 }, u" 2.2"_s);
    row("%.3f", u"%.3f"_s, { 0.004 }, u"0.004"_s);
    row("%.4f", u"%.4f"_s, { 0.0005123 }, u"0.0005"_s);
    row("%f default precision", u"%f"_s, { 1.5 }, u"1.500000"_s);
    // The sign of a value that rounds to zero stays, as in C; formatDecimals() further down drops
    // it.
    row("%.1f negative zero", u"%.1f"_s, { -0.04 }, u"-0.0"_s);
    // Exponent notation: always a sign and three digits.
    row("%.2e small", u"%.2e"_s, { 0.004 }, u"4.00e-003"_s);
    row("%.2e one-ish", u"%.2e"_s, { 1.44 }, u"1.44e+000"_s);
    row("%.2e large", u"%.2e"_s, { 123456.0 }, u"1.23e+005"_s);
    row("%.2e three-digit exponent", u"%.2e"_s, { 1e-150 }, u"1.00e-150"_s);
    row("%.2e zero", u"%.2e"_s, { 0.0 }, u"0.00e+000"_s);
    row("%0.1e", u"%0.1e"_s, { 0.001 }, u"1.0e-003"_s);
    row("%.e precision zero", u"%.e"_s, { 0.004 }, u"4e-003"_s);
    row("%.e rounds", u"%.e"_s, { 0.0096 }, u"1e-002"_s);
    row("%E upper case", u"%.1E"_s, { 25000.0 }, u"2.5E+004"_s);
    // -5.000e-001 has 11 characters, so a width of 12 adds one blank; with a two-digit exponent it
    // would add two.
    row("%12.3e width counts three digits", u"%12.3e"_s, { -0.5 }, u" -5.000e-001"_s);
    row("%-12.1e left", u"%-12.1e|"_s, { 0.5 }, u"5.0e-001    |"_s);
    row("%012.1e zero padded", u"%012.1e"_s, { -0.5 }, u"-0005.0e-001"_s);
    // %g: significant digits, trailing zeros dropped.
    row("%7.7g two thirds", u"%7.7g"_s, { 0.6666666667 }, u"0.6666667"_s);
    row("%7.7g cap", u"%7.7g"_s, { 999999.9 }, u"999999.9"_s);
    row("%7.7g minus one", u"%7.7g"_s, { -1.0 }, u"     -1"_s);
    row("%7.7g small uses exponent", u"%7.7g"_s, { 1e-5 }, u" 1e-005"_s);
    row("%7.7g small with digits", u"%7.7g"_s, { 1.2345678e-5 }, u"1.234568e-005"_s);
    row("%7.7g large uses exponent", u"%7.7g"_s, { 123456789.0 }, u"1.234568e+008"_s);
    // The form is chosen after rounding: 9999.7 becomes 1.00e4, and exponent 4 is not below the
    // precision 3. In the next row 9.9996 becomes 10.0 with exponent 1 and stays fixed.
    row("%g rounding moves to exponent", u"%.3g"_s, { 9999.7 }, u"1e+004"_s);
    row("%g rounding stays fixed", u"%.3g"_s, { 9.9996 }, u"10"_s);
    row("%g 1e-4 is fixed", u"%g"_s, { 0.0001 }, u"0.0001"_s);
    row("%#g keeps zeros", u"%#g"_s, { 1.0 }, u"1.00000"_s);
    // The C standard's result; glibc writes "1.e+02" when the rounding carries.
    row("%#.2g rounding carries", u"%#.2g"_s, { 99.995 }, u"1.0e+002"_s);
    row("%.0g", u"%.0g"_s, { 0.5 }, u"0.5"_s);
    // Integers.
    row("%d", u"%d"_s, { -4 }, u"-4"_s);
    row("%d zero", u"%d"_s, { 0 }, u"0"_s);
    row("%05d", u"%05d"_s, { -42 }, u"-0042"_s);
    row("%+d", u"%+d"_s, { 7 }, u"+7"_s);
    row("% d", u"% d"_s, { 7 }, u" 7"_s);
    row("%-4d|", u"%-4d|"_s, { 7 }, u"7   |"_s);
    row("%.3d", u"%.3d"_s, { 7 }, u"007"_s);
    // The absolute value 2147483648 does not fit into a 32-bit int, so the digits cannot come from
    // negating the argument as an int.
    row("%d of int minimum", u"%d"_s, { std::numeric_limits<int>::min() }, u"-2147483648"_s);
    row("%x", u"%x"_s, { 255 }, u"ff"_s);
    // Whole texts of the program.
    row("exponent inside a text", u"Time × %0.1e (min)"_s, { 0.001 }, u"Time × 1.0e-003 (min)"_s);
    row("integer after a text", u"X × 1.0e%d"_s, { -4 }, u"X × 1.0e-4"_s);
    row("integer zero after a text", u"X × 1.0e%d"_s, { 0 }, u"X × 1.0e0"_s);
    row("kinetics row", u"%.3f\t%.2e\t%5.2f\r\n"_s, { 0.004, 0.004, 2.0632455532 },
        u"0.004\t4.00e-003\t 2.06\r\n"_s);
    row("range line", u"%.1f - %.1f = %.1f\n\n"_s, { 100.0, 20.0, 80.0 },
        u"100.0 - 20.0 = 80.0\n\n"_s);
    row("range line exponents", u"%.e - %.e = %.e\n\n"_s, { 0.012, 0.0, 0.012 },
        u"1e-002 - 0e+000 = 1e-002\n\n"_s);
    row("mean squared residual", u"Mean squared residual = %7.7g"_s, { 0.6666666666666666 },
        u"Mean squared residual = 0.6666667"_s);
    row("percent sign", u"100%% of %d"_s, { 3 }, u"100% of 3"_s);
    // Odd formats never crash: unknown conversions stay as text, missing
    // arguments count as 0.
    row("missing argument", u"%d and %.1f"_s, { 5 }, u"5 and 0.0"_s);
    // An unknown conversion takes no argument: %d still gets the first one, 1.
    row("unknown conversion", u"%s %q %d"_s, { 1 }, u"%s %q 1"_s);
    row("trailing percent", u"50%"_s, {}, u"50%"_s);
    row("dangling flags", u"%-08."_s, { 1 }, u"%-08."_s);
    row("star width", u"%*d|"_s, { 4, 9 }, u"   9|"_s);
    row("infinity", u"%6.2f"_s, { std::numeric_limits<double>::infinity() }, u"   inf"_s);
    // Infinity is padded with blanks even under the zero flag.
    row("zero flag on infinity", u"%06.2f"_s, { -std::numeric_limits<double>::infinity() },
        u"  -inf"_s);
}

void TestFormat::conversions()
{
    QFETCH(QString, format);
    QFETCH(QList<FormatArg>, args);
    QFETCH(QString, expected);
    QCOMPARE(formatList(format, args), expected);
}

// Against the C library itself (under the C locale), with the exponent widened
// by hand: every flag, width and precision combination of f, e and g.
void TestFormat::matchesCRunTimeApartFromExponent_data()
{
    QTest::addColumn<double>("value");
    // The values include carries on rounding (99.995, 9.9999995), both sides of the limit where %g
    // leaves the fixed form (1e-5, 1e-4) and a number with no exact binary form close to a tie
    // (2.675).
    const double values[] = { 0.0, 0.004, 1.44, -2.5, 0.5, 1.5, 2.675, 99.995, 1e-5, 1e-4, 123456.0,
        1234567.0, -0.00012, 6.02e23, 1.0 / 3.0, 9.9999995 };
    for (double v : values)
        QTest::newRow(qPrintable(QString::number(v, 'g', 17))) << v;
}

void TestFormat::matchesCRunTimeApartFromExponent()
{
    QFETCH(double, value);
    // Widths are covered by the table above: a field counts the third
    // exponent digit, so the C library's padding cannot be compared directly.
    const char *flagSets[] = { "", "-", "+", " ", "0", "#", "+#" };
    const char *precisions[] = { "", ".", ".0", ".2", ".7", ".17" };
    const char conversions[] = { 'f', 'e', 'g', 'E', 'G' };
    // Matches an exponent of exactly two digits at the end of the text. Fixed results have none
    // and stay as they are.
    static const QRegularExpression exponent(u"([eE][+-])(\\d\\d)$"_s);
    for (const char *flags : flagSets)
        for (const char *precision : precisions)
            for (char conversion : conversions) {
                // 7 flag sets × 6 precisions × 5 conversions give 210 formats for each value, less
                // the ones skipped below.
                const QByteArray conversionText = QByteArray("%") + flags + precision + conversion;
                if (value == 99.995 && QByteArray(flags).contains('#')
                    && (conversion == 'g' || conversion == 'G'))
                    continue; // glibc's own slip, see the table above
                char buffer[512];
                std::snprintf(buffer, sizeof buffer, conversionText.constData(), value);
                QString expected = QString::fromLatin1(buffer);
                const QRegularExpressionMatch match = exponent.match(expected);
                // In 4.00e-03 the second group starts at index 6, and the 0 inserted there makes
                // it 4.00e-003.
                if (match.hasMatch())
                    expected.insert(match.capturedStart(2), u'0');
                QCOMPARE(formatList(QString::fromLatin1(conversionText), { value }), expected);
            }
}

void TestFormat::variadicFormAndArgumentTypes()
{
    // The conversion decides, not the argument's type: %d cuts 2.9 to 2, and %.1f writes the int 2
    // as 2.0.
    QCOMPARE(platform::format(u"%d|%d|%.1f"_s, 3, 2.9, 2), u"3|2|2.0"_s);
    QCOMPARE(platform::format(u"%d"_s, -2.9), u"-2"_s);
    // Converting a double outside the range of int is undefined in C++, so the value has to be
    // limited first: 1e300 gives the largest int, and NaN gives 0.
    QCOMPARE(platform::format(u"%d"_s, 1e300), u"2147483647"_s);
    QCOMPARE(platform::format(u"%d"_s, std::numeric_limits<double>::quiet_NaN()), u"0"_s);
    QCOMPARE(platform::format(u"no conversions: é ×"_s), u"no conversions: é ×"_s);
}

void TestFormat::checkProgramFormats()
{
    QCOMPARE(platform::format(u"%.2e"_s, 0.004), u"4.00e-003"_s);
    QCOMPARE(platform::format(u"%5.2f"_s, 2.0632), u" 2.06"_s);
    QCOMPARE(platform::format(u"%4.1f"_s, 1.5), u" 1.5"_s);
    QCOMPARE(platform::format(u"%7.7g"_s, 0.6666666667), u"0.6666667"_s);
    QCOMPARE(
        platform::format(u"%.1f - %.1f = %.1f\n\n"_s, 2.5, 0.5, 2.0), u"2.5 - 0.5 = 2.0\n\n"_s);
}

// QApplication switches LC_NUMERIC to the desktop's locale; under a German
// one the C library writes a decimal comma. The program's formatting must not.
void TestFormat::germanLocaleChangesNothing()
{
    // Build a German locale for this test when the system has none.
    QTemporaryDir localeDir;
    QVERIFY(localeDir.isValid());
    bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    if (!german) {
        // localedef compiles the locale into the temporary directory; execute() waits for it and
        // returns a code other than 0 if it fails or cannot be started.
        const int rc = QProcess::execute(u"localedef"_s,
            { u"-i"_s, u"de_DE"_s, u"-f"_s, u"UTF-8"_s, localeDir.filePath(u"de_DE.UTF-8"_s) });
        if (rc == 0) {
            // glibc searches LOCPATH for locales, so it has to be set before setlocale() is tried
            // again.
            qputenv("LOCPATH", QFile::encodeName(localeDir.path()));
            german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        }
    }
    // A QLocale made without arguments holds the current default, so this must come before
    // setDefault().
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (german) {
        // The test is only worth something if the C library is German now.
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
        QCOMPARE(QByteArray(buffer), QByteArray("1,5"));
    } else {
        qWarning("no German C locale could be made; testing under QLocale::German only");
    }
    checkProgramFormats();

    // The C locale, LOCPATH and Qt's default locale belong to the whole process, so the tests
    // after this one would inherit them.
    std::setlocale(LC_ALL, "C");
    qunsetenv("LOCPATH");
    QLocale::setDefault(previous);
    checkProgramFormats();
}

// decimals is an upper limit: the value is rounded to that many, then trailing zeros after the
// point go, and no exponent is written. 0.1 * 3 is a little above 0.3 in binary; nine decimals
// round that away.
void TestFormat::decimalsAsNeeded_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("expected");
    QTest::newRow("half") << 7.5 << 1 << u"7.5"_s;
    QTest::newRow("whole with decimals allowed") << 10.0 << 3 << u"10"_s;
    QTest::newRow("binary noise rounded away") << 0.1 * 3 << 9 << u"0.3"_s;
    QTest::newRow("rounded at the limit") << 12.46 << 1 << u"12.5"_s;
    QTest::newRow("small, no exponent") << 0.00005 << 9 << u"0.00005"_s;
    QTest::newRow("large, no exponent") << 123456789.0 << 2 << u"123456789"_s;
    QTest::newRow("negative") << -2.25 << 2 << u"-2.25"_s;
    QTest::newRow("negative rounding to zero") << -0.0001 << 2 << u"0"_s;
    QTest::newRow("negative zero") << -0.0 << 1 << u"0"_s;
}

void TestFormat::decimalsAsNeeded()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, expected);
    QCOMPARE(platform::formatDecimals(value, decimals), expected);
}

void TestFormat::powerOfTen_data()
{
    QTest::addColumn<int>("power");
    QTest::addColumn<QString>("text");
    QTest::newRow("-3") << -3 << u"10⁻³"_s;
    QTest::newRow("-4") << -4 << u"10⁻⁴"_s;
    QTest::newRow("0") << 0 << u"10⁰"_s;
    QTest::newRow("4") << 4 << u"10⁴"_s;
    QTest::newRow("-12, two digits") << -12 << u"10⁻¹²"_s;
    // Raised 1, 2 and 3 lie apart from the other raised digits in Unicode, so one offset added to
    // each digit would not do; this row goes through all ten.
    QTest::newRow("every digit") << 1234567890 << u"10¹²³⁴⁵⁶⁷⁸⁹⁰"_s;
}

// A power of ten with raised digits and a raised minus, as the axis labels
// and the messages write it.
void TestFormat::powerOfTen()
{
    QFETCH(int, power);
    QFETCH(QString, text);
    QCOMPARE(platform::powerOfTen(power), text);
}

// QTEST_MAIN picks the application class from the Qt modules the test is built with; with Widgets
// it is the QApplication that the locale test is about.
QTEST_MAIN(TestFormat)
#include "tst_format.moc"
