// SPDX-License-Identifier: MIT
// The teacher's progress report: its content as text, and as a PDF read back
// with pdftotext; the name asked once and kept.
#include "app/progressreport.h"
#include "lesson/progress.h"
#include "modalanswer.h"
#include "pdfpage.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {

const QDateTime kNow(QDate(2024, 3, 8), QTime(14, 5));

// Ana has passed lesson 1's first exercise at the third try and repeated it
// twice since, passed lesson 2's first at once, and tried lesson 3's first
// once.
void fillRecord(Progress &progress)
{
    progress.setStudentName(u"Ana Lima"_s);
    const QDateTime monday(QDate(2024, 3, 4), QTime(9, 30));
    progress.noteAttempt(4, false, monday);
    progress.noteAttempt(4, false, monday);
    progress.noteAttempt(4, true, monday);
    progress.noteAttempt(4, false, monday.addDays(3));
    progress.noteAttempt(4, true, monday.addDays(3));
    progress.noteAttempt(18, true, monday.addDays(1).addSecs(3600));
    progress.noteAttempt(27, false, monday.addDays(2));
    progress.noteAttempt(50, false, monday.addDays(3).addSecs(7200));
    progress.noteAttempt(50, true, monday.addDays(3).addSecs(7200));
}

QString pdfText(const QString &path, QString *error)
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
    void lessonHeadingsStandClearOfTables();
    void nameIsAskedOnceAndKept();
};

void TestProgressReport::textListsEveryExercise()
{
    Progress progress;
    fillRecord(progress);
    const QStringList lines = progressReportText(progress, kNow).split(u'\n');
    // Each exercise is named by its screen's heading, as the student saw it.
    const QStringList expected = {
        u"Plotwise progress report"_s,
        u"Student: Ana Lima"_s,
        u"Date: 2024-03-08 14:05"_s,
        u"Exercises passed: 3 of 16"_s,
        QString(),
        u"Lesson 1: Scaling"_s,
        u"Scaling Exercise 1\tpassed\t3 tries\t2024-03-04 09:30\t2 tries after passing"_s,
        u"Scaling Exercise 2\tnot yet\t0 tries\t\t"_s,
        u"Exponents Exercise\tnot yet\t0 tries\t\t"_s,
        QString(),
        u"Lesson 2: Best Fit Line"_s,
        u"Best Fit Line Exercise 1\tpassed\t1 try\t2024-03-05 10:30\t0 tries after passing"_s,
        u"Best Fit Line Exercise 2\tnot yet\t0 tries\t\t"_s,
        QString(),
        u"Lesson 3: Errors"_s,
        u"Errors Exercise 1\tnot yet\t1 try\t\t"_s,
        u"Errors Exercise 2\tnot yet\t0 tries\t\t"_s,
        u"Errors Exercise 3\tnot yet\t0 tries\t\t"_s,
        u"Errors Exercise 4\tnot yet\t0 tries\t\t"_s,
        QString(),
        u"Lesson 4: Least Squares Fit"_s,
        u"Least Squares Exercise 1\tnot yet\t0 tries\t\t"_s,
        u"Least Squares Exercise 2\tnot yet\t0 tries\t\t"_s,
        u"Outlier Exercise 1\tnot yet\t0 tries\t\t"_s,
        u"Outlier Exercise 2\tnot yet\t0 tries\t\t"_s,
        QString(),
        u"Lesson 5: How Good Is the Line?"_s,
        u"Residual Plot Exercise\tnot yet\t0 tries\t\t"_s,
        u"Slope Exercise\tpassed\t2 tries\t2024-03-07 11:30\t0 tries after passing"_s,
        u"Straightening Exercise\tnot yet\t0 tries\t\t"_s,
        QString(),
    };
    QCOMPARE(lines, expected);
    // A name that looks like markup stays text in the HTML.
    progress.setStudentName(u"<b>Bo</b>"_s);
    QVERIFY(progressReportHtml(progress, kNow).contains(u"&lt;b&gt;Bo&lt;/b&gt;"_s));
    Progress nameless;
    QVERIFY(progressReportText(nameless, kNow).contains(u"Student: (no name given)"_s));
}

void TestProgressReport::pdfReadsBack()
{
    QTemporaryDir dir;
    Progress progress;
    fillRecord(progress);
    const QString path = dir.filePath(u"report.pdf"_s);
    QVERIFY(saveProgressReportPdf(progress, path, kNow));
    QString error;
    const QString text = pdfText(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(text.contains(u"Plotwise progress report"_s));
    QVERIFY(text.contains(u"Student: Ana Lima"_s));
    QVERIFY(text.contains(u"Exercises passed: 3 of 16"_s));
    for (const QString &title :
        { u"Lesson 1: Scaling"_s, u"Lesson 2: Best Fit Line"_s, u"Lesson 3: Errors"_s,
            u"Lesson 4: Least Squares Fit"_s, u"Lesson 5: How Good Is the Line?"_s })
        QVERIFY2(text.contains(title), qPrintable(title));
    // The rows in order, each with its values on one line: the exercise's
    // heading, the result, the tries, the date and time of the pass and the
    // tries after it.
    static const QRegularExpression row(
        u"((?:[A-Z][a-z]+ )+Exercise(?: \\d)?) +(passed|not yet) +(\\d+)"
        "(?: +(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d))?(?: +(\\d+))?"_s);
    QStringList rows;
    for (auto it = row.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        rows << QStringList { m.captured(1), m.captured(2), m.captured(3), m.captured(4),
            m.captured(5) }
                    .join(u'|');
    }
    QVERIFY2(rows.size() == 16, qPrintable(text));
    QCOMPARE(rows.at(0), u"Scaling Exercise 1|passed|3|2024-03-04 09:30|2"_s);
    QCOMPARE(rows.at(2), u"Exponents Exercise|not yet|0||"_s);
    QCOMPARE(rows.at(3), u"Best Fit Line Exercise 1|passed|1|2024-03-05 10:30|0"_s);
    QCOMPARE(rows.at(5), u"Errors Exercise 1|not yet|1||"_s);
    QCOMPARE(rows.at(12), u"Outlier Exercise 2|not yet|0||"_s);
    QCOMPARE(rows.at(14), u"Slope Exercise|passed|2|2024-03-07 11:30|0"_s);
    QVERIFY(text.contains(u"Date: 2024-03-08 14:05"_s));
    // Black on white.
    const QImage page = pdfpage::rasterise(path, 60, &error, true);
    QVERIFY2(!page.isNull(), qPrintable(error));
    QCOMPARE(pdfpage::countColoured(page), 0);
}

// Each lesson's heading keeps a clear line's room from the table of the
// lesson above it, on the screen and on paper alike.
void TestProgressReport::lessonHeadingsStandClearOfTables()
{
    Progress progress;
    fillRecord(progress);
    QTextDocument document;
    document.setHtml(progressReportHtml(progress, kNow));
    document.setTextWidth(600);
    // The report as it is drawn: the table borders are the long dark rows.
    QImage drawn(600, qCeil(document.size().height()), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
        QPainter painter(&drawn);
        document.drawContents(&painter);
    }
    const auto isBorderRow = [&drawn](int y) {
        int run = 0;
        for (int x = 0; x < drawn.width(); ++x) {
            run = qGray(drawn.pixel(x, y)) < 100 ? run + 1 : 0;
            if (run > 150)
                return true;
        }
        return false;
    };
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    const qreal line = QFontMetricsF(document.defaultFont()).height();
    QStringList headings;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A lesson's heading, as the report's <h3> makes it.
        if (block.blockFormat().headingLevel() != 3)
            continue;
        const int top = qFloor(layout->blockBoundingRect(block).top());
        int border = top;
        while (border > 0 && !isBorderRow(border))
            --border;
        if (border == 0)
            continue; // the first lesson: no table above
        QVERIFY2(top - border >= 1.5 * line,
            qPrintable(u"%1: %2 px below the table, a line is %3"_s.arg(block.text())
                           .arg(top - border)
                           .arg(line)));
        headings << block.text();
    }
    QCOMPARE(headings,
        (QStringList { u"Lesson 2: Best Fit Line"_s, u"Lesson 3: Errors"_s,
            u"Lesson 4: Least Squares Fit"_s, u"Lesson 5: How Good Is the Line?"_s }));
}

void TestProgressReport::nameIsAskedOnceAndKept()
{
    QTemporaryDir dir;
    const QString record = dir.filePath(u"progress.json"_s);
    Progress progress(record);
    QCOMPARE(progress.load(), Progress::LoadResult::Fresh);
    int asked = 0;
    QString reportShown;
    QString nameShown;
    bool printOffered = true;
    // The name dialog, then the report's window: its name box edited, then
    // closed.
    int titleRoom = 0;
    const auto name = [&asked, &titleRoom](QWidget *modal) {
        auto *input = qobject_cast<QInputDialog *>(modal);
        QVERIFY(input);
        ++asked;
        // Wide enough for a title bar to show the title whole beside its
        // icon and buttons.
        QFont bold = input->font();
        bold.setBold(true);
        titleRoom = input->width() - QFontMetrics(bold).horizontalAdvance(input->windowTitle());
        QCOMPARE(input->windowTitle(), u"Progress report"_s);
        input->setTextValue(u"Ana"_s);
        input->accept();
    };
    const auto report = [&](QWidget *modal) {
        auto *shown = qobject_cast<ProgressReportDialog *>(modal);
        QVERIFY(shown);
        nameShown = shown->nameBox()->text();
        printOffered = shown->printButton()->isEnabled();
        shown->nameBox()->setText(u"Ana Lima"_s);
        emit shown->nameBox()->editingFinished();
        reportShown = shown->reportView()->toPlainText();
        shown->reject();
    };
    ModalAnswers answers;
    answers.then(name).then(report);
    showProgressReport(progress, false, nullptr);
    QCOMPARE(answers.remaining(), 0);
    QCOMPARE(asked, 1);
    QVERIFY2(titleRoom >= 200, qPrintable(QString::number(titleRoom)));
    QCOMPARE(nameShown, u"Ana"_s);
    QVERIFY(!printOffered); // no printer
    QVERIFY(reportShown.contains(u"Student: Ana Lima"_s));
    // Kept in the record's file.
    Progress kept(record);
    QCOMPARE(kept.load(), Progress::LoadResult::Loaded);
    QCOMPARE(kept.studentName(), u"Ana Lima"_s);

    // Not asked again: the report's window is the only dialog.
    answers.then(report);
    showProgressReport(progress, false, nullptr);
    QCOMPARE(answers.remaining(), 0);
    QCOMPARE(answers.unexpected(), 0);
    QCOMPARE(asked, 1);
}

QTEST_MAIN(TestProgressReport)
#include "tst_progressreport.moc"
