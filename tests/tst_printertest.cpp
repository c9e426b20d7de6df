// SPDX-License-Identifier: MIT
// The session's printer test: the default printer is asked on a worker
// thread, and the answer reaches the session on the thread of its window.
#include "graph/graphprinting.h"
#include "platform/printers.h"
#include "recordingstudent.h"
#include "session/lessonsession.h"

#include <QSemaphore>
#include <QtTest>

class TestPrinterTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void printerTestAnswersAfterTheQuery_data();
    void printerTestAnswersAfterTheQuery();
    void printerTestGoesWithItsContext();
};

void TestPrinterTest::cleanup()
{
    platform::setDefaultPrinterQuery({});
}

void TestPrinterTest::printerTestAnswersAfterTheQuery_data()
{
    QTest::addColumn<bool>("printer");
    QTest::newRow("with default printer") << true;
    QTest::newRow("without default printer") << false;
}

void TestPrinterTest::printerTestAnswersAfterTheQuery()
{
    QFETCH(bool, printer);
    // The query waits, as a slow printer system would, until let go; it
    // must not run on this thread.
    QSemaphore letGo;
    QThread *queryThread = nullptr;
    platform::setDefaultPrinterQuery([&letGo, &queryThread, printer] {
        queryThread = QThread::currentThread();
        letGo.acquire();
        return printer;
    });
    RecordingStudent student;
    LessonSession session(student);
    session.start();
    QObject context;
    int answers = 0;
    testForPrinter(session, &context, [&answers] { ++answers; });
    // The call came back at once; the events go on while the query waits.
    QTest::qWait(20);
    QCOMPARE(answers, 0);
    QVERIFY(!session.printerAvailable());

    letGo.release();
    QTRY_COMPARE(answers, 1);
    QCOMPARE(session.printerAvailable(), printer);
    QVERIFY(queryThread != nullptr);
    QVERIFY(queryThread != QThread::currentThread());

    // A second test asks again and gives the new answer.
    platform::setDefaultPrinterQuery([printer] { return !printer; });
    testForPrinter(session, &context, [&answers] { ++answers; });
    QTRY_COMPARE(answers, 2);
    QCOMPARE(session.printerAvailable(), !printer);
}

void TestPrinterTest::printerTestGoesWithItsContext()
{
    QSemaphore letGo;
    platform::setDefaultPrinterQuery([&letGo] {
        letGo.acquire();
        return true;
    });
    RecordingStudent student;
    LessonSession session(student);
    session.start();
    int answers = 0;
    {
        QObject context;
        testForPrinter(session, &context, [&answers] { ++answers; });
    }
    // The window the answer was for is gone: the answer is dropped.
    letGo.release();
    platform::waitForPrinterQuery();
    QCoreApplication::processEvents();
    QTest::qWait(20);
    QCOMPARE(answers, 0);
    QVERIFY(!session.printerAvailable());
}

QTEST_MAIN(TestPrinterTest)
#include "tst_printertest.moc"
