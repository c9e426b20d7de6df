// SPDX-License-Identifier: MIT
#include "platform/strtod.h"

#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>
#include <cmath>
#include <cstdlib>

// Checks platform::StrToD, which converts the number at the start of a QString and reports where
// it stopped reading and whether the value overflowed. The rows of conversion_data pass one at a
// time through conversion, which requires a clear overflow flag, so overflow has a test of its
// own. The locale test changes process-wide state and puts it back before its first check on the
// results.
class TestStrToD : public QObject
{
    Q_OBJECT

private slots:
    void conversion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        // Index of the first character left unread, leading blanks included: blank, tab, 1, 2
        // gives 4. Text without a number gives 0, even after blanks or a sign.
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
        // An exponent counts only with a digit in it. Otherwise the end falls back to before the
        // e, so 1e+ ends at 1, not 3.
        QTest::newRow("exponent without digits") << QStringLiteral("1e") << 1.0 << 1;
        QTest::newRow("exponent with sign only") << QStringLiteral("1e+") << 1.0 << 1;
        QTest::newRow("comma stops") << QStringLiteral("1,5") << 1.0 << 1;
        QTest::newRow("empty") << QString() << 0.0 << 0;
        QTest::newRow("blanks only") << QStringLiteral("   ") << 0.0 << 0;
        QTest::newRow("point only") << QStringLiteral(".") << 0.0 << 0;
        QTest::newRow("sign only") << QStringLiteral("-") << 0.0 << 0;
        QTest::newRow("letters") << QStringLiteral("abc") << 0.0 << 0;
        // The 0 is a complete number and reading stops at the x. C's strtod would take the whole
        // text as 16, and accepts inf and nan as well.
        QTest::newRow("hexadecimal is not read") << QStringLiteral("0x10") << 0.0 << 1;
        QTest::newRow("inf is not a number") << QStringLiteral("inf") << 0.0 << 0;
        QTest::newRow("nan is not a number") << QStringLiteral("nan") << 0.0 << 0;
        QTest::newRow("arabic-indic digits are not digits")
            << QStringLiteral("\u0661\u0662") << 0.0 << 0;
        // Underflow is not overflow: the text is read to its end and the flag stays clear.
        QTest::newRow("tiny underflows to zero") << QStringLiteral("1e-999") << 0.0 << 6;
        QTest::newRow("nine digits") << QStringLiteral("123456789") << 123456789.0 << 9;
    }

    void conversion()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(int, end);
        // No row expects -1 or a set flag, so a call that leaves either output unwritten fails.
        qsizetype actualEnd = -1;
        bool bOverflow = true;
        const double actual = platform::StrToD(text, &actualEnd, &bOverflow);
        QCOMPARE(actual, value);
        QCOMPARE(actualEnd, qsizetype(end));
        QVERIFY(!bOverflow);
    }

    void overflowIsFlagged()
    {
        qsizetype end = 0;
        bool bOverflow = false;
        const double value = platform::StrToD(QStringLiteral("-1e999"), &end, &bOverflow);
        QVERIFY(bOverflow);
        // The infinity keeps the sign of the text, and the end still covers all six characters.
        QVERIFY(std::isinf(value) && value < 0);
        QCOMPARE(end, qsizetype(6));
    }

    // A German desktop makes the comma the C library's decimal separator; the
    // program reads a point, and only a point, there too. When the system has
    // no German locale, one is compiled for the test from the system's sources.
    void independentOfTheLocale()
    {
        QTemporaryDir localeDir;
        // Copied into a string because a later setlocale call may overwrite the buffer behind the
        // returned pointer.
        const std::string oldNumeric = std::setlocale(LC_NUMERIC, nullptr);
        bool bGermanC = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
        if (!bGermanC && localeDir.isValid()
            && QProcess::execute(QStringLiteral("localedef"),
                   { QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                       QStringLiteral("UTF-8"), localeDir.filePath(QStringLiteral("de_DE.UTF-8")) })
                == 0) {
            // Tells the C library where to look for compiled locales, so it must be set before the
            // second attempt.
            qputenv("LOCPATH", QFile::encodeName(localeDir.path()));
            bGermanC = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
        }
        if (!bGermanC)
            QSKIP("No German locale can be made here");
        // The C library itself now reads the comma.
        char *pEnd = nullptr;
        const double cValue = std::strtod("1,5", &pEnd);
        // Shows that the German locale is really in force; without this the comparisons below
        // could pass under a point locale.
        const bool bCommaIsDecimal = cValue == 1.5 && *pEnd == '\0';

        // Qt's default locale is separate from the C library's, so both are switched to German.
        const QLocale oldDefault;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        qsizetype end = 0;
        const double comma = platform::StrToD(QStringLiteral("1,5"), &end);
        const qsizetype commaEnd = end;
        const double point = platform::StrToD(QStringLiteral("1.5"), &end);
        const qsizetype pointEnd = end;
        // A failing QCOMPARE returns from the function at once. Restoring first keeps the German
        // settings out of whatever runs next.
        QLocale::setDefault(oldDefault);
        std::setlocale(LC_NUMERIC, oldNumeric.c_str());
        qunsetenv("LOCPATH");

        QVERIFY(bCommaIsDecimal);
        QCOMPARE(comma, 1.0);
        QCOMPARE(commaEnd, qsizetype(1));
        QCOMPARE(point, 1.5);
        QCOMPARE(pointEnd, qsizetype(3));
    }
};

QTEST_MAIN(TestStrToD)
#include "tst_strtod.moc"
