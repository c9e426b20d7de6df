// SPDX-License-Identifier: MIT
// The small platform services: the random generator, the program folder and
// the default printer query.
#include "platform/modulefolder.h"
#include "platform/printers.h"
#include "platform/random.h"

#include <QApplication>
#include <QPrinterInfo>
#include <QtTest>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// The program folder as found before the application object existed.
QString g_folderWithoutApp;
} // namespace

// Each slot checks one service through its public functions. Qt Test runs the slots in declaration
// order and calls cleanup() after each, so an override set by one slot does not reach the next.
class TestPlatformServices : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    // Has to stay ahead of the slots that call seedRand(), or its draws would no longer start from
    // the clock.
    void randCoversItsRangeUniformly();
    void seedRandRepeats();
    void randSourceScriptsDraws();
    void moduleFolder();
    void defaultPrinterQuery();
};

void TestPlatformServices::cleanup()
{
    // An empty function brings back the real generator. Doing it here also covers a slot that a
    // failed check ended early, whose source still refers to its dead locals.
    platform::setRandSource({});
    platform::setDefaultPrinterQuery({});
}

void TestPlatformServices::randCoversItsRangeUniformly()
{
    // Unseeded: the clock seeds the generator at this first draw.
    constexpr int kDraws = 320000;
    // With 320000 draws in 32 bins, a count has a standard deviation of about 98, so the margin of
    // 600 below is just over six of them.
    constexpr int kBins = 32;
    std::vector<int> bins(kBins, 0);
    int lowest = platform::kRandMax, highest = 0;
    for (int i = 0; i < kDraws; ++i) {
        const int r = platform::nextRandom();
        QVERIFY(r >= 0 && r <= platform::kRandMax);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
        // 32768 values over 32 bins gives 1024 per bin: 1023 falls in bin 0 and 32767 in bin 31.
        ++bins[size_t(r / 1024)];
    }
    // Each value is expected about ten times, so missing either end by chance is very unlikely.
    QCOMPARE(lowest, 0);
    QCOMPARE(highest, 32767);
    // Each bin expects 10000; more than 6 standard deviations off is a fault.
    for (int count : bins)
        QVERIFY2(qAbs(count - kDraws / kBins) < 600, qPrintable(QString::number(count)));
}

void TestPlatformServices::seedRandRepeats()
{
    platform::seedRand(77);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i)
        first.push_back(platform::nextRandom());
    platform::seedRand(77);
    for (int i = 0; i < 50; ++i)
        QCOMPARE(platform::nextRandom(), first[size_t(i)]);
    platform::seedRand(78);
    int same = 0;
    for (int i = 0; i < 50; ++i)
        same += platform::nextRandom() == first[size_t(i)] ? 1 : 0;
    // Two different sequences may still agree at a few positions by chance, so a small number is
    // allowed.
    QVERIFY(same < 5);
}

void TestPlatformServices::randSourceScriptsDraws()
{
    platform::seedRand(5);
    const int firstOfSeed = platform::nextRandom();
    // Rewinds the generator to just before firstOfSeed, which the last check expects to draw
    // again.
    platform::seedRand(5);

    std::vector<int> script { 5, 32767, 0, 40000, -3 };
    size_t next = 0;
    // next counts the calls, so its final value of 5 shows one call per draw.
    platform::setRandSource([&] { return script[next++ % script.size()]; });
    QCOMPARE(platform::nextRandom(), 5);
    QCOMPARE(platform::nextRandom(), 32767);
    QCOMPARE(platform::nextRandom(), 0);
    QCOMPARE(platform::nextRandom(), 32767); // out of range values are clamped
    QCOMPARE(platform::nextRandom(), 0);
    QCOMPARE(next, size_t(5));
    // The scripted draws took nothing from the real generator.
    platform::setRandSource({});
    QCOMPARE(platform::nextRandom(), firstOfSeed);
}

void TestPlatformServices::moduleFolder()
{
    const QString folder = QCoreApplication::applicationDirPath() + u'/';
    QCOMPARE(platform::moduleFolder(), folder);
    QCOMPARE(g_folderWithoutApp, folder);
    QVERIFY(QFileInfo::exists(folder + u"tst_platformservices"_s));
}

void TestPlatformServices::defaultPrinterQuery()
{
    // Compared with Qt's own answer, so the result holds with or without a printer installed.
    QCOMPARE(platform::hasDefaultPrinter(), !QPrinterInfo::defaultPrinter().isNull());
    platform::setDefaultPrinterQuery([] { return true; });
    QVERIFY(platform::hasDefaultPrinter());
    platform::setDefaultPrinterQuery([] { return false; });
    QVERIFY(!platform::hasDefaultPrinter());
    platform::setDefaultPrinterQuery({});
    QCOMPARE(platform::hasDefaultPrinter(), !QPrinterInfo::defaultPrinter().isNull());
}

int main(int argc, char **argv)
{
    // Must run before QApplication is constructed; moduleFolder() later compares this value with
    // the application's own folder.
    g_folderWithoutApp = platform::moduleFolder();
    QApplication app(argc, argv);
    TestPlatformServices test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platformservices.moc"
