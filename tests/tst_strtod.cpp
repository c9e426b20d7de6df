// SPDX-License-Identifier: MIT
#include "platform/strtod.h"

#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

// Most tests check three results of strToD together: the value, the index where reading stopped
// and the overflow flag. The tables are split by how strictly the value is compared.
class TestStrToD : public QObject
{
    Q_OBJECT

private slots:
    void conversion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        // The index just past the number, counted from the start of the text with leading blanks
        // included: a blank, a tab and 12 give 4. Without a number it is 0, even when blanks were
        // passed over.
        QTest::addColumn<int>("end");
        QTest::newRow("integer") << QStringLiteral("12") << 12.0 << 2;
        QTest::newRow("blank after") << QStringLiteral("12 ") << 12.0 << 2;
        QTest::newRow("blanks before") << QStringLiteral(" \t12") << 12.0 << 4;
        QTest::newRow("plus sign") << QStringLiteral("+5") << 5.0 << 2;
        QTest::newRow("minus sign") << QStringLiteral("-2.5") << -2.5 << 4;
        QTest::newRow("trailing point") << QStringLiteral("5.") << 5.0 << 2;
        QTest::newRow("leading point") << QStringLiteral(".25") << 0.25 << 3;
        QTest::newRow("exponent") << QStringLiteral("1e2") << 100.0 << 3;
        QTest::newRow("signed exponent") << QStringLiteral("2.5E-3") << 0.0025 << 6;
        // An exponent counts only if it has a digit. Otherwise the number ends before the e, so
        // both 1e and 1e+ give 1 with the end at 1.
        QTest::newRow("exponent without digits") << QStringLiteral("1e") << 1.0 << 1;
        QTest::newRow("exponent with sign only") << QStringLiteral("1e+") << 1.0 << 1;
        QTest::newRow("comma stops") << QStringLiteral("1,5") << 1.0 << 1;
        QTest::newRow("empty") << QString() << 0.0 << 0;
        QTest::newRow("blanks only") << QStringLiteral("   ") << 0.0 << 0;
        QTest::newRow("point only") << QStringLiteral(".") << 0.0 << 0;
        QTest::newRow("sign only") << QStringLiteral("-") << 0.0 << 0;
        QTest::newRow("letters") << QStringLiteral("abc") << 0.0 << 0;
        // C's strtod would read 16 here. This function reads the 0 and stops at the x, so the end
        // is 1; the next two rows likewise refuse words that strtod accepts.
        QTest::newRow("hexadecimal is not read") << QStringLiteral("0x10") << 0.0 << 1;
        QTest::newRow("inf is not a number") << QStringLiteral("inf") << 0.0 << 0;
        QTest::newRow("nan is not a number") << QStringLiteral("nan") << 0.0 << 0;
        // Unicode classes these characters as decimal digits, so a test with QChar::isDigit would
        // let them through; only 0 to 9 may count.
        QTest::newRow("arabic-indic digits are not digits")
            << QStringLiteral("\u0661\u0662") << 0.0 << 0;
        // Underflow is a valid result: all six characters are read and the overflow flag stays
        // false.
        QTest::newRow("tiny underflows to zero") << QStringLiteral("1e-999") << 0.0 << 6;
        QTest::newRow("nine digits") << QStringLiteral("123456789") << 123456789.0 << 9;
    }

    void conversion()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(int, end);
        // Both start with values that no row expects, so the test fails if strToD leaves either
        // one unwritten.
        qsizetype actualEnd = -1;
        bool bOverflow = true;
        const double actual = platform::strToD(text, &actualEnd, &bOverflow);
        // QCOMPARE allows doubles a small relative difference, which is enough for these rows;
        // exactValues compares the bits.
        QCOMPARE(actual, value);
        QCOMPARE(actualEnd, qsizetype(end));
        QVERIFY(!bOverflow);
    }

    void overflowIsFlagged()
    {
        qsizetype end = 0;
        bool bOverflow = false;
        const double value = platform::strToD(QStringLiteral("-1e999"), &end, &bOverflow);
        QVERIFY(bOverflow);
        QVERIFY(std::isinf(value) && value < 0);
        // The whole text is read even though the value does not fit, so a caller can still tell
        // what follows the number.
        QCOMPARE(end, qsizetype(6));
    }

    // Values a decimal text gives exactly, to the last bit: the nearest
    // double, ties to the even one, subnormals and the ends of the range.
    void exactValues_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("end");
        QTest::newRow("0.1") << QStringLiteral("0.1") << 0.1 << 3;
        QTest::newRow("0.3") << QStringLiteral("0.3") << 0.3 << 3;
        QTest::newRow("2.675") << QStringLiteral("2.675") << 2.675 << 5;
        QTest::newRow("0.1 written out to 36 digits")
            << QStringLiteral("0.1000000000000000055511151231257827") << 0.1 << 36;
        // 9007199254740993 lies halfway between the doubles ending in 992 and 994, and the tie
        // goes down to 992. In the next row 995 lies halfway between 994 and 996 and goes up to
        // 996. Always cutting off, or always rounding up, fails one of the two.
        QTest::newRow("2^53 + 1 rounds to even")
            << QStringLiteral("9007199254740993") << 9007199254740992.0 << 16;
        QTest::newRow("2^53 + 3 rounds to even")
            << QStringLiteral("9007199254740995") << 9007199254740996.0 << 16;
        // Below the smallest normal number doubles lie at even steps of about 4.9e-324, so 1e-320
        // is only some 2024 steps from zero and has far fewer significant bits than usual.
        QTest::newRow("subnormal 1e-320") << QStringLiteral("1e-320") << 1e-320 << 6;
        QTest::newRow("negative subnormal") << QStringLiteral("-1e-320") << -1e-320 << 7;
        QTest::newRow("smallest subnormal") << QStringLiteral("4.9406564584124654e-324")
                                            << std::numeric_limits<double>::denorm_min() << 23;
        // Forms a pair with the row of outOfRange_data whose last digit is 7 instead of 8: the
        // halfway point lies between the two, so this one rounds up to the smallest subnormal and
        // that one down to zero.
        QTest::newRow("just over half the smallest subnormal")
            << QStringLiteral("2.4703282292062328e-324")
            << std::numeric_limits<double>::denorm_min() << 23;
        QTest::newRow("smallest normal") << QStringLiteral("2.2250738585072014e-308")
                                         << std::numeric_limits<double>::min() << 23;
        QTest::newRow("largest") << QStringLiteral("1.7976931348623157e308")
                                 << std::numeric_limits<double>::max() << 22;
        // The text is larger than the largest double but nearer to it than to the next step up, so
        // it rounds down without overflow. With a final 9 in place of the 8 it passes the halfway
        // point and is infinity, as outOfRange_data expects.
        QTest::newRow("just below the rounding to infinity")
            << QStringLiteral("1.7976931348623158e308") << std::numeric_limits<double>::max() << 22;
        QTest::newRow("negative largest") << QStringLiteral("-1.7976931348623157e+308")
                                          << -std::numeric_limits<double>::max() << 24;
        QTest::newRow("minus zero") << QStringLiteral("-0.0") << -0.0 << 4;
    }

    void exactValues()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(int, end);
        qsizetype actualEnd = -1;
        bool bOverflow = true;
        const double actual = platform::strToD(text, &actualEnd, &bOverflow);
        // Comparing the bits catches an error in the last place, which QCOMPARE on doubles would
        // forgive, and tells -0.0 from 0.0, which are equal as numbers.
        QCOMPARE(std::bit_cast<quint64>(actual), std::bit_cast<quint64>(value));
        QCOMPARE(actualEnd, qsizetype(end));
        QVERIFY(!bOverflow);
    }

    // Numbers beyond the range of a double: too large is infinity with the
    // overflow flag, too small is zero of the number's sign without it. Which
    // of the two follows from where the first significant digit stands, not
    // from the exponent's sign alone.
    void outOfRange_data()
    {
        // There is no column for the end, because every text here is a complete number and must be
        // read to its last character.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("overflow");
        QTest::addColumn<bool>("negative");
        const QString zeros(400, u'0');
        QTest::newRow("just over the largest")
            << QStringLiteral("1.7976931348623159e308") << true << false;
        QTest::newRow("1.8e308") << QStringLiteral("1.8e308") << true << false;
        QTest::newRow("negative 1e400") << QStringLiteral("-1e400") << true << true;
        QTest::newRow("401 digits") << QString(u'1' + zeros) << true << false;
        // The value is 1e400 times 1e-10, that is 1e390, still too large although the exponent is
        // negative.
        QTest::newRow("401 digits and a small exponent")
            << QString(u'1' + zeros + u"e-10") << true << false;
        // Twenty nines do not fit in a 64-bit integer, so an exponent simply added up digit by
        // digit would wrap; the result must still be infinity here and zero in the row with the
        // negative exponent.
        QTest::newRow("exponent of 20 digits")
            << QStringLiteral("1e99999999999999999999") << true << false;
        QTest::newRow("below the smallest subnormal") << QStringLiteral("1e-330") << false << false;
        QTest::newRow("below half the smallest subnormal")
            << QStringLiteral("2.4703282292062327e-324") << false << false;
        QTest::newRow("negative tiny") << QStringLiteral("-1e-400") << false << true;
        // The 1 stands at the 401st place after the point, so the value is 1e-401 times 1e10, or
        // 1e-391: zero in spite of the positive exponent.
        QTest::newRow("400 zeros after the point and a large exponent")
            << QString(u"0." + zeros + u"1e+10") << false << false;
        QTest::newRow("negative exponent of 20 digits")
            << QStringLiteral("5e-99999999999999999999") << false << false;
    }

    void outOfRange()
    {
        QFETCH(QString, text);
        QFETCH(bool, overflow);
        QFETCH(bool, negative);
        qsizetype end = -1;
        // Starts as the opposite of what is expected, so the flag must really be written in both
        // cases.
        bool bOverflow = !overflow;
        // The added text makes sure that the end is where the number stops and not just the length
        // of the string.
        const double value = platform::strToD(text + u" rest", &end, &bOverflow);
        QCOMPARE(bOverflow, overflow);
        QCOMPARE(end, text.size());
        if (overflow)
            QVERIFY(std::isinf(value));
        else
            QCOMPARE(value, 0.0);
        // Needed besides the comparison above, since 0.0 and -0.0 compare equal.
        QCOMPARE(std::signbit(value), negative);
    }

    // A German desktop makes the comma the C library's decimal separator; the
    // program reads a point, and only a point, there too. When the system has
    // no German locale, one is compiled for the test from the system's sources.
    void independentOfTheLocale()
    {
        QTemporaryDir localeDir;
        // Copied into a string because a later call of setlocale may overwrite the text its
        // pointer refers to.
        const std::string oldNumeric = std::setlocale(LC_NUMERIC, nullptr);
        bool germanC = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
        // The locale is compiled only if the first attempt failed, and execute() returns 0 only if
        // localedef was found and succeeded.
        if (!germanC && localeDir.isValid()
            && QProcess::execute(QStringLiteral("localedef"),
                   { QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                       QStringLiteral("UTF-8"), localeDir.filePath(QStringLiteral("de_DE.UTF-8")) })
                == 0) {
            // The GNU C library looks in LOCPATH for compiled locales, so setlocale must be called
            // again after it is set.
            qputenv("LOCPATH", QFile::encodeName(localeDir.path()));
            germanC = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
        }
        if (!germanC)
            QSKIP("No German locale can be made here");
        // The C library itself now reads the comma.
        char *pEnd = nullptr;
        // Shows that the German locale is really in force; otherwise strToD could pass without
        // having been tested against it. The result is only stored here, because a failing QVERIFY
        // returns at once and would leave the process in the German locale.
        const double cValue = std::strtod("1,5", &pEnd);
        const bool commaIsDecimal = cValue == 1.5 && *pEnd == '\0';

        // A default-constructed QLocale is a copy of the current default, kept to be restored.
        // Qt's default is separate from the C library's locale, so both are switched to German.
        const QLocale oldDefault;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        qsizetype end = 0;
        const double comma = platform::strToD(QStringLiteral("1,5"), &end);
        // Kept at once, because the next call writes to the same variable.
        const qsizetype commaEnd = end;
        const double point = platform::strToD(QStringLiteral("1.5"), &end);
        const qsizetype pointEnd = end;
        // Everything is put back before the first check, so a failure below cannot carry the
        // German settings into another test.
        QLocale::setDefault(oldDefault);
        std::setlocale(LC_NUMERIC, oldNumeric.c_str());
        qunsetenv("LOCPATH");

        QVERIFY(commaIsDecimal);
        // The comma ends the number even now: 1,5 gives 1 with the end at 1, the same as the row
        // of conversion_data for that text.
        QCOMPARE(comma, 1.0);
        QCOMPARE(commaEnd, qsizetype(1));
        QCOMPARE(point, 1.5);
        QCOMPARE(pointEnd, qsizetype(3));
    }
};

QTEST_MAIN(TestStrToD)
#include "tst_strtod.moc"
