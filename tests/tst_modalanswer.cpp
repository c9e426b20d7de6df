// SPDX-License-Identifier: MIT
// The helper that answers the tests' modal dialogs (modalanswer.h): answers
// given in time pass, and every way an answer can go wrong (no dialog, a
// dialog left open, a dialog nobody expected, a dialog of the wrong kind)
// closes the dialog and is reported instead of hanging. The reports are kept
// here instead of failing this test; one run of this program in a child
// process shows that, kept nowhere, they fail the test that met them.
#include "dialogs/errortypedlg.h"
#include "dialogs/messagedlg.h"
#include "modalanswer.h"

#include <QDialog>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A short deadline for the cases that are meant to reach it.
constexpr int kShortDeadlineMs = 150;

// A plain Qt dialog (a QDialog to the helper), not one of the program's,
// with an OK button.
class PlainDialog : public QDialog
{
public:
    // Made without a parent, since the tests keep it on the stack. The class has no Q_OBJECT, so
    // its meta-object is QDialog's and className() gives "QDialog"; the fault texts and class
    // names expected below depend on that.
    explicit PlainDialog(const QString &title)
    {
        setWindowTitle(title);
        auto *layout = new QVBoxLayout(this);
        m_ok = new QPushButton(u"OK"_s, this);
        layout->addWidget(m_ok);
        // OK ends exec() with Accepted, while Esc reaches QDialog's own handling and ends it with
        // Rejected, so the result tells which key or button was used.
        connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    }
    // Public so that an answer can click it directly; the button is a child of the dialog and is
    // deleted with it.
    QPushButton *m_ok;
};

// Blocks in exec() until something closes the dialog, so an answer has to be queued before the
// call. The result is the dialog's code, Accepted or Rejected; the dialog itself is gone by the
// time the caller sees it.
int showMessage(const QString &text)
{
    MessageDialog dlg;
    dlg.setMessage(text);
    return dlg.exec();
}

} // namespace

class TestModalAnswer : public QObject
{
    Q_OBJECT

private slots:
    void answeredInTime_data();
    void answeredInTime();
    void answersGoInOrder();
    void dialogNobodyAnswersIsClosed();
    void dialogLeftOpenIsClosed();
    void answerWithoutDialogIsDropped();
    void answerLeftAtTheEndIsReported();
    void answerForTheProgramsDialogsRefusesOthers();
    void answerForOneKindRefusesAnother();
    void answerForAnyDialogTakesEveryDialog();
    void dialogOpenedByAnAnswerGetsTheNext();
    void youngestHelperAnswers();
    void faultsFailTheTest();
};

// "how" picks the branch in answeredInTime: 0 presses Return through a plain QWidget pointer, 1
// clicks OK through a MessageDialog reference, 2 presses Esc. The first two must give Accepted,
// the last Rejected.
void TestModalAnswer::answeredInTime_data()
{
    QTest::addColumn<int>("how");
    QTest::addColumn<int>("expected");
    QTest::newRow("Enter, as a widget") << 0 << int(QDialog::Accepted);
    QTest::newRow("OK clicked, as a message dialog") << 1 << int(QDialog::Accepted);
    QTest::newRow("Esc") << 2 << int(QDialog::Rejected);
}

void TestModalAnswer::answeredInTime()
{
    QFETCH(int, how);
    QFETCH(int, expected);
    // Declared outside the block because the helper writes to it through a pointer, also while it
    // is being destroyed; the list has to outlive the helper.
    QStringList faults;
    int result = 0;
    {
        ModalAnswers answers;
        answers.keepFaultsIn(&faults);
        if (how == 0)
            answers.then([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Return); });
        else if (how == 1)
            answers.then([](MessageDialog &dialog) {
                // The button is looked up by its object name, so renaming okButton in the message
                // dialog makes findChild return null here.
                QTest::mouseClick(dialog.findChild<QPushButton *>(u"okButton"_s), Qt::LeftButton);
            });
        else
            answers.then([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        // The nested event loop of exec() is what lets the queued answer run; control comes back
        // here once the answer has closed the dialog.
        result = showMessage(u"Correct!"_s);
        QCOMPARE(answers.remaining(), 0);
        QCOMPARE(answers.unexpected(), 0);
        // For a message dialog the helper records the message text; for a plain dialog it records
        // the window title, as answersGoInOrder shows.
        QCOMPARE(answers.m_shown, QStringList { u"Correct!"_s });
        QVERIFY(!QApplication::activeModalWidget());
    }
    // Checked after the block so that a fault reported by the helper's destructor would be in the
    // list too.
    QCOMPARE(result, expected);
    QCOMPARE(faults, QStringList());
}

// The two answers give opposite results, Return for Accepted and Esc for Rejected, so taking them
// in the wrong order would fail both result checks.
void TestModalAnswer::answersGoInOrder()
{
    QStringList faults;
    ModalAnswers answers;
    answers.keepFaultsIn(&faults);
    answers.then([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Return); })
        .then([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    // then() has only queued the answers so far: the count is 2 here, 1 after the first dialog and
    // 0 after the second.
    QCOMPARE(answers.remaining(), 2);
    QCOMPARE(showMessage(u"first"_s), int(QDialog::Accepted));
    QCOMPARE(answers.remaining(), 1);
    PlainDialog second(u"Second"_s);
    QCOMPARE(second.exec(), int(QDialog::Rejected));
    QCOMPARE(answers.remaining(), 0);
    QCOMPARE(answers.m_shown, (QStringList { u"first"_s, u"Second"_s }));
    QCOMPARE(faults, QStringList());
}

void TestModalAnswer::dialogNobodyAnswersIsClosed()
{
    QStringList faults;
    ModalAnswers answers(kShortDeadlineMs);
    answers.keepFaultsIn(&faults);
    // Nothing is queued, so Rejected comes from the helper closing the dialog. Without that,
    // exec() would not return.
    QCOMPARE(showMessage(u"Repeat this exercise?"_s), int(QDialog::Rejected));
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(answers.unexpected(), 1);
    QCOMPARE(answers.m_shown, QStringList { u"Repeat this exercise?"_s });
    QCOMPARE(faults.size(), 1);
    // The helper's own list and the one handed to keepFaultsIn must hold the same reports.
    QCOMPARE(answers.faults(), faults);
    // It names the dialog, its text and where the helper was made.
    QVERIFY2(faults.first().contains(u"MessageDialog \"Message\" (Repeat this exercise?)"_s),
        qPrintable(faults.first()));
    QVERIFY2(faults.first().contains(u"no answer was left"_s), qPrintable(faults.first()));
    QVERIFY2(faults.first().contains(u"tst_modalanswer.cpp:"_s), qPrintable(faults.first()));
}

void TestModalAnswer::dialogLeftOpenIsClosed()
{
    QStringList faults;
    bool answered = false;
    ModalAnswers answers(kShortDeadlineMs);
    answers.keepFaultsIn(&faults);
    // The fault text quotes the line of the then() call, so that call has to stay directly below
    // this one; a line put between them makes the expected number wrong.
    const int line = __LINE__ + 1;
    answers.then([&answered](QWidget *) { answered = true; }); // presses nothing
    PlainDialog dialog(u"Print"_s);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // The answer did run and was used up; the fault is that the dialog outlived it, which is why
    // unexpected() stays 0 below.
    QVERIFY(answered);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(answers.remaining(), 0);
    QCOMPARE(answers.unexpected(), 0);
    QCOMPARE(faults.size(), 1);
    // The first arg() fills %1 with the deadline, 150, and the second fills %2 with the line taken
    // above, giving "still open 150 ms after the answer given at" that line.
    const QString expected = u"QDialog \"Print\" was still open %1 ms after the answer given at "
                             u"tst_modalanswer.cpp:%2; closed it"_s.arg(kShortDeadlineMs)
                                 .arg(line);
    QCOMPARE(faults.first(), expected);
}

void TestModalAnswer::answerWithoutDialogIsDropped()
{
    QStringList faults;
    bool answered = false;
    ModalAnswers answers(kShortDeadlineMs);
    answers.keepFaultsIn(&faults);
    // As above, the then() call must start on the very next line.
    const int line = __LINE__ + 1;
    answers.then([&answered](QWidget *modal) {
        answered = true;
        QTest::keyClick(modal, Qt::Key_Return);
    });
    // No dialog runs an event loop here, so QTRY_COMPARE has to keep events going until the
    // helper's 150 ms deadline passes and the fault arrives.
    QTRY_COMPARE(faults.size(), 1);
    QCOMPARE(faults.first(),
        u"no dialog opened within %1 ms for the answer given at tst_modalanswer.cpp:%2"_s
            .arg(kShortDeadlineMs)
            .arg(line));
    QCOMPARE(answers.remaining(), 0);
    // The dropped answer does not answer a later dialog: that one was not
    // expected, and is closed as such.
    QCOMPARE(showMessage(u"late"_s), int(QDialog::Rejected));
    // Had the stale answer been kept, it would have pressed Return on "late", set this flag and
    // given Accepted. Instead the dialog adds a second fault to the one for the dropped answer.
    QVERIFY(!answered);
    QCOMPARE(answers.unexpected(), 1);
    QCOMPARE(faults.size(), 2);
}

// No event loop runs between queuing the answer and the end of the block, so the report has to
// come from the helper's destructor, not from its deadline.
void TestModalAnswer::answerLeftAtTheEndIsReported()
{
    QStringList faults;
    int line = 0;
    {
        ModalAnswers answers;
        answers.keepFaultsIn(&faults);
        // Keep the then() call on the line after this one, as its number is expected in the
        // report.
        line = __LINE__ + 1;
        answers.then([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Return); });
    }
    QCOMPARE(faults,
        QStringList { u"the answer given at tst_modalanswer.cpp:%1 met no dialog"_s.arg(line) });

    // The one-answer form reports the same.
    faults.clear();
    {
        // Named beforehand so that the call to answerNextModal fits on the single line whose
        // number is taken next.
        const auto press = [](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Return); };
        line = __LINE__ + 1;
        ModalAnswers answer = answerNextModal(press);
        // Setting the list after the answer is queued is early enough, because the fault only
        // arises when the helper goes out of scope.
        answer.keepFaultsIn(&faults);
    }
    QCOMPARE(faults,
        QStringList { u"the answer given at tst_modalanswer.cpp:%1 met no dialog"_s.arg(line) });
}

// The parameter type of the lambda states which dialogs the answer accepts. This one takes a
// MessageDialog, so a plain QDialog is closed with a fault and the lambda is not called.
void TestModalAnswer::answerForTheProgramsDialogsRefusesOthers()
{
    QStringList faults;
    bool answered = false;
    ModalAnswers answers;
    answers.keepFaultsIn(&faults);
    answers.then([&answered](MessageDialog &dialog) {
        answered = true;
        QTest::mouseClick(dialog.findChild<QPushButton *>(u"okButton"_s), Qt::LeftButton);
    });
    PlainDialog dialog(u"Plain"_s);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(!answered);
    QCOMPARE(faults.size(), 1);
    QVERIFY2(
        faults.first().contains(u"is for a MessageDialog, not for QDialog \"Plain\"; closed it"_s),
        qPrintable(faults.first()));
}

void TestModalAnswer::answerForOneKindRefusesAnother()
{
    // An answer for the error type dialog meets a message: nothing is
    // pressed, the message is closed and the fault names both.
    QStringList faults;
    bool answered = false;
    ModalAnswers answers;
    answers.keepFaultsIn(&faults);
    answers.then([&answered](ErrorTypeDialog &dialog) {
        answered = true;
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    QCOMPARE(showMessage(u"Correct!"_s), int(QDialog::Rejected));
    QVERIFY(!answered);
    QCOMPARE(faults.size(), 1);
    QVERIFY2(faults.first().contains(
                 u"is for a ErrorTypeDialog, not for MessageDialog \"Message\" (Correct!)"_s),
        qPrintable(faults.first()));

    // The same answer meets its own kind and answers it.
    faults.clear();
    // The flag is still false at this point, as checked above, so finding it true later proves
    // that this second answer ran.
    answers.then([&answered](ErrorTypeDialog &dialog) {
        answered = true;
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    ErrorTypeDialog errorType;
    // Set before exec() so that the check of errorType() afterwards shows that accepting with
    // Return kept the choice.
    errorType.setErrorType(1);
    QCOMPARE(errorType.exec(), int(QDialog::Accepted));
    QVERIFY(answered);
    QCOMPARE(errorType.errorType(), 1);
    QCOMPARE(faults, QStringList());
}

void TestModalAnswer::answerForAnyDialogTakesEveryDialog()
{
    QStringList faults;
    QStringList answered;
    ModalAnswers answers;
    answers.keepFaultsIn(&faults);
    // A QDialog parameter matches both dialogs below. The same lambda is queued twice, and each
    // run adds the class name it met to the shared list.
    const auto escape = [&answered](QDialog &dialog) {
        answered << QString::fromLatin1(dialog.metaObject()->className());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    };
    answers.then(escape).then(escape);
    QCOMPARE(showMessage(u"first"_s), int(QDialog::Rejected));
    PlainDialog plain(u"Plain"_s);
    QCOMPARE(plain.exec(), int(QDialog::Rejected));
    // PlainDialog appears as "QDialog" because it has no meta-object of its own.
    QCOMPARE(answered, (QStringList { u"MessageDialog"_s, u"QDialog"_s }));
    QCOMPARE(faults, QStringList());
}

// The outer exec() runs the first answer, which opens the inner dialog and blocks in its exec().
// The second answer therefore runs while the first is still on the stack, clicks the inner OK, and
// only then does the first go on to press Esc on the outer dialog.
void TestModalAnswer::dialogOpenedByAnAnswerGetsTheNext()
{
    QStringList faults;
    // Neither Rejected (0) nor Accepted (1), so an inner dialog that did not run cannot pass for
    // one that did.
    int inner = -1;
    ModalAnswers answers;
    answers.keepFaultsIn(&faults);
    answers
        .then([&inner](QWidget *modal) {
            // A button of the dialog opens another one, as a preview's
            // print button does.
            PlainDialog second(u"Inner"_s);
            inner = second.exec();
            QTest::keyClick(modal, Qt::Key_Escape);
        })
        .then([](QWidget *modal) {
            // The cast is unchecked and relies on the order of the answers: the second one meets
            // the inner dialog, which is a PlainDialog.
            QTest::mouseClick(static_cast<PlainDialog *>(modal)->m_ok, Qt::LeftButton);
        });
    PlainDialog first(u"Outer"_s);
    QCOMPARE(first.exec(), int(QDialog::Rejected));
    QCOMPARE(inner, int(QDialog::Accepted));
    QCOMPARE(answers.m_shown, (QStringList { u"Outer"_s, u"Inner"_s }));
    QCOMPARE(answers.remaining(), 0);
    QCOMPARE(faults, QStringList());
}

// Two helpers are alive at once with opposite answers, so the result code shows which of them
// handled a dialog: Accepted for the younger, Rejected for the older.
void TestModalAnswer::youngestHelperAnswers()
{
    QStringList faults;
    ModalAnswers older;
    older.keepFaultsIn(&faults);
    older.then([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    {
        ModalAnswers younger;
        younger.keepFaultsIn(&faults);
        younger.then([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Return); });
        QCOMPARE(showMessage(u"to the younger"_s), int(QDialog::Accepted));
        QCOMPARE(younger.remaining(), 0);
        QCOMPARE(older.remaining(), 1);
        // A dialog taken by the younger helper leaves no trace in the older one, neither in its
        // queue nor in its list of shown dialogs.
        QCOMPARE(older.m_shown, QStringList());
    }
    // With the younger helper destroyed at the end of its block, the older one takes over again
    // with its answer still queued.
    QCOMPARE(showMessage(u"to the older"_s), int(QDialog::Rejected));
    QCOMPARE(older.remaining(), 0);
    QCOMPARE(older.m_shown, QStringList { u"to the older"_s });
    QCOMPARE(faults, QStringList());
}

// Run in a child process by faultsFailTheTest: every fault, kept nowhere,
// fails the test function that met it, which still runs to its end.
class TestModalAnswerFaults : public QObject
{
    Q_OBJECT

private slots:
    void dialogLeftOpen()
    {
        ModalAnswers answers(kShortDeadlineMs);
        answers.then([](QWidget *) {});
        QCOMPARE(showMessage(u"left open"_s), int(QDialog::Rejected));
        // Reached only if the fault did not end the function and the comparison above held; the
        // parent process looks for this text in the output.
        qInfo("after the dialog left open");
    }
    // Both faults arise in one test function, so they add one, not two, to the number of failed
    // functions that the exit code gives.
    void twoFaults()
    {
        ModalAnswers answers(kShortDeadlineMs);
        QCOMPARE(showMessage(u"first unexpected"_s), int(QDialog::Rejected));
        QCOMPARE(showMessage(u"second unexpected"_s), int(QDialog::Rejected));
        qInfo("after two unexpected dialogs");
    }
    // The counterpart to the two failing functions: a helper with no keepFaultsIn call and no
    // fault leaves its test passing.
    void allAnswered()
    {
        ModalAnswers answers;
        answers.then([](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Return); });
        QCOMPARE(showMessage(u"answered"_s), int(QDialog::Accepted));
    }
};

// Starts this same executable again with a variable set that makes main() run
// TestModalAnswerFaults, then reads the outcome from the exit code and the text log. The expected
// failures thus stay in the child and do not count against this run.
void TestModalAnswer::faultsFailTheTest()
{
    QProcess child;
    // Starts from the current environment, so that the child still finds what this process needed
    // to run, such as library paths.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"PLOTWISE_MODAL_FAULTS"_s, u"1"_s);
    // The child's dialogs need no display and do not show up on the screen.
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    child.setProcessEnvironment(environment);
    // qInfo text and test results may come on different channels; merging them lets one readAll()
    // collect both.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // "-o -,txt" sends the log to standard output in Qt Test's plain text format, which the
    // searches below rely on, down to the two spaces after "FAIL!".
    child.start(QCoreApplication::applicationFilePath(), { u"-o"_s, u"-,txt"_s });
    // Also false if the child could not be started, so the checks below run only on a child that
    // ended within two minutes.
    QVERIFY(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    // Two test functions failed; the third passed.
    QCOMPARE(child.exitCode(), 2);
    QVERIFY2(output.contains(u"FAIL!  : TestModalAnswerFaults::dialogLeftOpen() MessageDialog "
                             u"\"Message\" (left open) was still open"_s),
        qPrintable(output));
    QVERIFY2(output.contains(u"after the dialog left open"_s), qPrintable(output));
    // Looking for both texts shows that the second fault was reported although the function had
    // already failed at the first.
    QVERIFY2(output.contains(u"(first unexpected) opened when no answer was left"_s),
        qPrintable(output));
    QVERIFY2(output.contains(u"(second unexpected) opened when no answer was left"_s),
        qPrintable(output));
    QVERIFY2(
        output.contains(u"PASS   : TestModalAnswerFaults::allAnswered()"_s), qPrintable(output));
    // The failure points at the line of the test that gave the answer.
    QVERIFY2(output.contains(u"tst_modalanswer.cpp("_s), qPrintable(output));
}

int main(int argc, char **argv)
{
    // Has to exist before any widget is made, and so before either test object runs.
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    if (qEnvironmentVariableIsSet("PLOTWISE_MODAL_FAULTS")) {
        // The child leaves through this branch and does not reach TestModalAnswer, so
        // faultsFailTheTest cannot start further children. The arguments are passed on so that the
        // log options take effect.
        TestModalAnswerFaults faults;
        return QTest::qExec(&faults, argc, argv);
    }
    TestModalAnswer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_modalanswer.moc"
