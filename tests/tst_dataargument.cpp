// SPDX-License-Identifier: MIT
#include "session/dataargument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The data file named on the command line, read against a folder of the
// test's own.
class TestDataArgument : public QObject
{
    Q_OBJECT

private:
    // Holds the files that the rows name; the folder is deleted with the test object, and the
    // tests after the set-up only read from it.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The subfolder has to exist before the loop, since opening a QFile for writing creates
        // the file but not its folder.
        QVERIFY(QDir(m_dir.path()).mkdir(u"lab"_s));
        for (const QString &name : { u"a.csv"_s, u"lab/b.tsv"_s, u"with space.csv"_s }) {
            QFile file(m_dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("1,2\n3,4\n");
        }
    }

    void arguments_data()
    {
        QTest::addColumn<QStringList>("positional");
        QTest::addColumn<QString>("path"); // relative to the folder, "" for none
        QTest::addColumn<QString>("problem");
        QTest::newRow("none") << QStringList() << QString() << QString();
        QTest::newRow("a file") << QStringList { u"a.csv"_s } << u"a.csv"_s << QString();
        QTest::newRow("in a folder")
            << QStringList { u"lab/b.tsv"_s } << u"lab/b.tsv"_s << QString();
        // The paths are compared as strings, so the result must come back with the ".." resolved:
        // lab/../a.csv gives a.csv in the folder.
        QTest::newRow("up and down again")
            << QStringList { u"lab/../a.csv"_s } << u"a.csv"_s << QString();
        QTest::newRow("a blank in the name")
            << QStringList { u"with space.csv"_s } << u"with space.csv"_s << QString();
        QTest::newRow("no such file")
            << QStringList { u"gone.csv"_s } << QString() << u"there is no file “gone.csv”."_s;
        QTest::newRow("a folder") << QStringList { u"lab"_s } << QString()
                                  << u"“lab” is a folder, not a data file."_s;
        // One empty name is a problem, unlike the empty list of the first row, which gives neither
        // a path nor a problem.
        QTest::newRow("empty name")
            << QStringList { QString() } << QString() << u"the name of the data file is empty."_s;
        QTest::newRow("two files")
            << QStringList { u"a.csv"_s, u"lab/b.tsv"_s } << u"a.csv"_s
            << u"one data file is opened at a time, left unopened: lab/b.tsv."_s;
        // Only the first name counts: a.csv exists but does not stand in for the missing gone.csv,
        // and both problems are joined by a semicolon.
        QTest::newRow("a missing file and more")
            << QStringList { u"gone.csv"_s, u"a.csv"_s, u"x"_s } << QString()
            << u"there is no file “gone.csv”; one data file is opened at a time, left unopened: "
               u"a.csv x."_s;
    }
    void arguments()
    {
        QFETCH(QStringList, positional);
        QFETCH(QString, path);
        QFETCH(QString, problem);
        const DataFileArgument argument = dataFileFromArguments(positional, m_dir.path());
        // An expected "" is kept apart because filePath() of an empty name would give the folder
        // itself, not an empty path.
        QCOMPARE(argument.path, path.isEmpty() ? QString() : QDir(m_dir.path()).filePath(path));
        QCOMPARE(argument.problem, problem);
    }

    void absoluteNameKept()
    {
        const QString path = m_dir.filePath(u"a.csv"_s);
        // The base folder here is not the file's own, so a name wrongly resolved against it would
        // show.
        const DataFileArgument argument = dataFileFromArguments({ path }, u"/"_s);
        QCOMPARE(argument.path, path);
        QVERIFY(argument.problem.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDataArgument)
#include "tst_dataargument.moc"
