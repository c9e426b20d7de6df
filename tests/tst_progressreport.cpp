// SPDX-License-Identifier: MIT
// The teacher's progress report: its content as text, and as a PDF read back
// with pdftotext; the name asked once and kept.
#include "app/progressreport.h"
#include "lesson/progress.h"
#include "modalanswer.h"
#include "pdfpage.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace Qt::StringLiterals;

namespace {

const QDate kToday(2024, 3, 8);

// Ana has passed lesson 1's first exercise at the third try and lesson 2's
// first at once, and tried lesson 3's first once.
void FillRecord(CProgress &progress)
{
    progress.SetStudentName(u"Ana Lima"_s);
    const QDateTime monday(QDate(2024, 3, 4), QTime(9, 30));
    progress.NoteAttempt(4, false, monday);
    progress.NoteAttempt(4, false, monday);
    progress.NoteAttempt(4, true, monday);
    progress.NoteAttempt(18, true, monday.addDays(1));
    progress.NoteAttempt(27, false, monday.addDays(2));
}

QString PdfText(const QString &path, QString *error)
{
    return pdfpage::Run(u"pdftotext"_s, { u"-layout"_s, path, u"-"_s }, error);
}

} // namespace

class TestProgressReport : public QObject
{
    Q_OBJECT

private slots:
    void textListsEveryExercise();
    void pdfReadsBack();
    void nameIsAskedOnceAndKept();
};

void TestProgressReport::textListsEveryExercise()
{
    CProgress progress;
    FillRecord(progress);
    const QStringList lines = ProgressReportText(progress, kToday).split(u'\n');
    const QStringList expected = {
        u"Plotwise progress report"_s,
        u"Student: Ana Lima"_s,
        u"Date: 2024-03-08"_s,
        u"Exercises passed: 2 of 13"_s,
        QString(),
        u"Lesson 1: Scaling"_s,
        u"Exercise 1\tpassed\t3 tries\t2024-03-04"_s,
        u"Exercise 2\tnot yet\t0 tries\t"_s,
        u"Exercise 3\tnot yet\t0 tries\t"_s,
        QString(),
        u"Lesson 2: Best Fit Line"_s,
        u"Exercise 1\tpassed\t1 try\t2024-03-05"_s,
        u"Exercise 2\tnot yet\t0 tries\t"_s,
        QString(),
        u"Lesson 3: Errors"_s,
        u"Exercise 1\tnot yet\t1 try\t"_s,
        u"Exercise 2\tnot yet\t0 tries\t"_s,
        u"Exercise 3\tnot yet\t0 tries\t"_s,
        u"Exercise 4\tnot yet\t0 tries\t"_s,
        QString(),
        u"Lesson 4: Least Squares Fit"_s,
        u"Exercise 1\tnot yet\t0 tries\t"_s,
        u"Exercise 2\tnot yet\t0 tries\t"_s,
        u"Exercise 3\tnot yet\t0 tries\t"_s,
        u"Exercise 4\tnot yet\t0 tries\t"_s,
        QString(),
    };
    QCOMPARE(lines, expected);
    // A name that looks like markup stays text in the HTML.
    progress.SetStudentName(u"<b>Bo</b>"_s);
    QVERIFY(ProgressReportHtml(progress, kToday).contains(u"&lt;b&gt;Bo&lt;/b&gt;"_s));
    CProgress nameless;
    QVERIFY(ProgressReportText(nameless, kToday).contains(u"Student: (no name given)"_s));
}

void TestProgressReport::pdfReadsBack()
{
    QTemporaryDir dir;
    CProgress progress;
    FillRecord(progress);
    const QString path = dir.filePath(u"report.pdf"_s);
    QVERIFY(SaveProgressReportPdf(progress, path, kToday));
    QString error;
    const QString text = PdfText(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(text.contains(u"Plotwise progress report"_s));
    QVERIFY(text.contains(u"Student: Ana Lima"_s));
    QVERIFY(text.contains(u"Exercises passed: 2 of 13"_s));
    for (const QString &title : { u"Lesson 1: Scaling"_s, u"Lesson 2: Best Fit Line"_s,
             u"Lesson 3: Errors"_s, u"Lesson 4: Least Squares Fit"_s })
        QVERIFY2(text.contains(title), qPrintable(title));
    // The rows in order, each with its values on one line.
    static const QRegularExpression row(u"Exercise +(\\d) +(passed|not yet) +(\\d+) *([0-9-]*)"_s);
    QStringList rows;
    for (auto it = row.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString line
            = m.captured(1) + u' ' + m.captured(2) + u' ' + m.captured(3) + u' ' + m.captured(4);
        rows << line.trimmed();
    }
    QCOMPARE(rows.size(), 13);
    QCOMPARE(rows.at(0), u"1 passed 3 2024-03-04"_s);
    QCOMPARE(rows.at(3), u"1 passed 1 2024-03-05"_s);
    QCOMPARE(rows.at(5), u"1 not yet 1"_s);
    // Black on white.
    const QImage page = pdfpage::Rasterise(path, 60, &error, true);
    QVERIFY2(!page.isNull(), qPrintable(error));
    QCOMPARE(pdfpage::CountColoured(page), 0);
}

void TestProgressReport::nameIsAskedOnceAndKept()
{
    QTemporaryDir dir;
    const QString record = dir.filePath(u"progress.json"_s);
    CProgress progress(record);
    QCOMPARE(progress.Load(), CProgress::LoadResult::Fresh);
    int asked = 0;
    QString reportShown;
    QString nameShown;
    bool printOffered = true;
    // The name dialog, then the report's window: its name box edited, then
    // closed.
    const auto name = [&asked](QWidget *modal) {
        auto *input = qobject_cast<QInputDialog *>(modal);
        QVERIFY(input);
        ++asked;
        input->setTextValue(u"Ana"_s);
        input->accept();
    };
    const auto report = [&](QWidget *modal) {
        auto *shown = qobject_cast<CProgressReportDlg *>(modal);
        QVERIFY(shown);
        nameShown = shown->m_editName->text();
        printOffered = shown->m_btnPrint->isEnabled();
        shown->m_editName->setText(u"Ana Lima"_s);
        emit shown->m_editName->editingFinished();
        reportShown = shown->m_viewReport->toPlainText();
        shown->reject();
    };
    ModalAnswers answers;
    answers.Then(name).Then(report);
    OnFileProgressReport(progress, false, nullptr);
    QCOMPARE(answers.Remaining(), 0);
    QCOMPARE(asked, 1);
    QCOMPARE(nameShown, u"Ana"_s);
    QVERIFY(!printOffered); // no printer
    QVERIFY(reportShown.contains(u"Student: Ana Lima"_s));
    // Kept in the record's file.
    CProgress kept(record);
    QCOMPARE(kept.Load(), CProgress::LoadResult::Loaded);
    QCOMPARE(kept.StudentName(), u"Ana Lima"_s);

    // Not asked again: the report's window is the only dialog.
    answers.Then(report);
    OnFileProgressReport(progress, false, nullptr);
    QCOMPARE(answers.Remaining(), 0);
    QCOMPARE(answers.Unexpected(), 0);
    QCOMPARE(asked, 1);
}

QTEST_MAIN(TestProgressReport)
#include "tst_progressreport.moc"
