// SPDX-License-Identifier: MIT
#include "app/progressreport.h"

#include "graph/graphprinting.h"
#include "lesson/progress.h"
#include "lesson/screentable.h"
#include "platform/printers.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// A lesson's title: the banner of its intro.
QString LessonTitle(int nLesson)
{
    const char16_t *banner = Screen(FirstScreenOfLesson(nLesson)).banner;
    return banner ? QString::fromUtf16(banner) : QString();
}

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// The most characters of the student's name in a suggested file name.
constexpr int kNameInFileName = 60;

QString NameLimitText()
{
    return QStringLiteral("A name can have at most %1 characters.").arg(CProgress::kMaxNameLength);
}

// One row of the report.
struct Row
{
    int lesson; // 1 to 4
    int number; // the exercise's number within its lesson, from 1
    ExerciseProgress record;
};

QList<Row> Rows(const CProgress &progress)
{
    QList<Row> rows;
    int lesson = 0;
    int number = 0;
    for (int n : CProgress::ExerciseScreens()) {
        const int of = CProgress::LessonOfScreen(n);
        number = of == lesson ? number + 1 : 1;
        lesson = of;
        rows.append({ lesson, number, progress.Exercise(n) });
    }
    return rows;
}

QString StudentLine(const CProgress &progress)
{
    return progress.StudentName().isEmpty() ? QStringLiteral("(no name given)")
                                            : progress.StudentName();
}

QString ResultText(const ExerciseProgress &record)
{
    return record.m_bPassed ? QStringLiteral("passed") : QStringLiteral("not yet");
}

QString DateText(const ExerciseProgress &record)
{
    return record.m_bPassed ? record.m_passedAt.date().toString(kDateFormat) : QString();
}

int PassedCount(const QList<Row> &rows)
{
    int passed = 0;
    for (const Row &row : rows)
        passed += row.record.m_bPassed ? 1 : 0;
    return passed;
}

QString SummaryLine(const QList<Row> &rows)
{
    return QStringLiteral("Exercises passed: %1 of %2").arg(PassedCount(rows)).arg(rows.size());
}

} // namespace

QString ProgressReportText(const CProgress &progress, const QDate &today)
{
    const QList<Row> rows = Rows(progress);
    QStringList lines;
    lines << QStringLiteral("Plotwise progress report");
    lines << QStringLiteral("Student: ") + StudentLine(progress);
    lines << QStringLiteral("Date: ") + today.toString(kDateFormat);
    lines << SummaryLine(rows);
    int lesson = 0;
    for (const Row &row : rows) {
        if (row.lesson != lesson) {
            lesson = row.lesson;
            lines << QString();
            lines << LessonTitle(lesson);
        }
        lines << QStringLiteral("Exercise %1\t%2\t%3 %4\t%5")
                     .arg(row.number)
                     .arg(ResultText(row.record))
                     .arg(row.record.m_nTries)
                     .arg(
                         row.record.m_nTries == 1 ? QStringLiteral("try") : QStringLiteral("tries"))
                     .arg(DateText(row.record));
    }
    return lines.join(u'\n') + u'\n';
}

QString ProgressReportHtml(const CProgress &progress, const QDate &today)
{
    const QList<Row> rows = Rows(progress);
    QString html = QStringLiteral("<html><body style=\"color:#000000; background-color:#ffffff;\">"
                                  "<h2>Plotwise progress report</h2>");
    html += QStringLiteral("<p>Student: <b>%1</b><br>Date: %2<br>%3</p>")
                .arg(StudentLine(progress).toHtmlEscaped(), today.toString(kDateFormat),
                    SummaryLine(rows));
    int lesson = 0;
    for (const Row &row : rows) {
        if (row.lesson != lesson) {
            if (lesson != 0)
                html += QStringLiteral("</table>");
            lesson = row.lesson;
            html += QStringLiteral("<h3>%1</h3>").arg(LessonTitle(lesson));
            html += QStringLiteral(
                "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
                "style=\"border-color:#000000;\"><tr><th align=\"left\">Exercise</th>"
                "<th align=\"left\">Result</th><th align=\"right\">Tries</th>"
                "<th align=\"left\">Date passed</th></tr>");
        }
        html += QStringLiteral("<tr><td>Exercise %1</td><td>%2</td><td align=\"right\">%3</td>"
                               "<td>%4</td></tr>")
                    .arg(row.number)
                    .arg(ResultText(row.record))
                    .arg(row.record.m_nTries)
                    .arg(DateText(row.record));
    }
    if (lesson != 0)
        html += QStringLiteral("</table>");
    html += QStringLiteral("</body></html>");
    return html;
}

bool PrintProgressReport(const CProgress &progress, QPrinter &printer, const QDate &today)
{
    if (!platform::CanPrintOn(printer))
        return false;
    QTextDocument document;
    document.setHtml(ProgressReportHtml(progress, today));
    document.print(&printer);
    return true;
}

bool SaveProgressReportPdf(const CProgress &progress, const QString &path, const QDate &today)
{
    // Qt's print support must not be loaded while the printer test's worker
    // thread loads it.
    platform::WaitForPrinterQuery();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(QStringLiteral("Plotwise progress report"));
    printer.setCreator(QStringLiteral("Plotwise"));
    printer.setOutputFileName(path);
    QTextDocument document;
    document.setHtml(ProgressReportHtml(progress, today));
    document.print(&printer);
    const QFileInfo written(path);
    return written.isFile() && written.size() > 0;
}

CProgressReportDlg::CProgressReportDlg(CProgress &progress, bool printerAvailable, QWidget *parent)
    : QDialog(parent)
    , m_progress(progress)
{
    setWindowTitle(QStringLiteral("Progress report"));
    resize(520, 560);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout();
    m_editName = new QLineEdit(progress.StudentName(), this);
    m_editName->setObjectName(QStringLiteral("studentName"));
    m_editName->setMaxLength(CProgress::kMaxNameLength);
    form->addRow(QStringLiteral("Student's &name:"), m_editName);
    // Said when the box is full, so that a name that stops growing (or a
    // pasted text cut short) is explained.
    auto *limit = new QLabel(NameLimitText(), this);
    limit->setObjectName(QStringLiteral("nameLimit"));
    limit->setWordWrap(true);
    limit->setVisible(m_editName->text().size() >= CProgress::kMaxNameLength);
    form->addRow(QString(), limit);
    connect(m_editName, &QLineEdit::textChanged, limit, [limit](const QString &text) {
        limit->setVisible(text.size() >= CProgress::kMaxNameLength);
    });
    layout->addLayout(form);
    m_viewReport = new QTextBrowser(this);
    m_viewReport->setObjectName(QStringLiteral("report"));
    layout->addWidget(m_viewReport, 1);

    auto *buttons = new QDialogButtonBox(this);
    m_btnPrint = buttons->addButton(QStringLiteral("&Print..."), QDialogButtonBox::ActionRole);
    m_btnSavePdf
        = buttons->addButton(QStringLiteral("Save as P&DF..."), QDialogButtonBox::ActionRole);
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    m_btnPrint->setEnabled(printerAvailable);
    m_btnPrint->setAutoDefault(false);
    m_btnSavePdf->setAutoDefault(false);
    close->setDefault(true);
    layout->addWidget(buttons);
    connect(m_editName, &QLineEdit::editingFinished, this, &CProgressReportDlg::UpdateReport);
    connect(m_btnPrint, &QPushButton::clicked, this, &CProgressReportDlg::OnPrint);
    connect(m_btnSavePdf, &QPushButton::clicked, this, &CProgressReportDlg::OnSavePdf);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    UpdateReport();
}

void CProgressReportDlg::UpdateReport()
{
    m_progress.SetStudentName(m_editName->text());
    m_viewReport->setHtml(ProgressReportHtml(m_progress, QDate::currentDate()));
}

void CProgressReportDlg::OnPrint()
{
    UpdateReport();
    QPrinter &printer = platform::AppPrinter();
    if (!platform::CanPrintOn(printer))
        return;
    QPrintDialog dialog(&printer, this);
    PreparePrintDialog(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!PrintProgressReport(m_progress, printer, QDate::currentDate()))
        QMessageBox::warning(this, QStringLiteral("Plotwise"),
            QStringLiteral("Plotwise could not print the progress report."));
}

void CProgressReportDlg::OnSavePdf()
{
    UpdateReport();
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    // The name goes into the suggested file name only as far as a file name
    // can take it (255 bytes on the usual file systems, up to four a
    // character).
    QString name = QStringLiteral("progress-report");
    if (!m_progress.StudentName().isEmpty())
        name += u'-' + m_progress.StudentName().left(kNameInFileName);
    name.replace(QDir::separator(), u'-');
    name.replace(u'/', u'-');
    QFileDialog dialog(this, QStringLiteral("Save progress report"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(QStringLiteral("PDF document (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(folder);
    dialog.selectFile(name + QStringLiteral(".pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    if (!SaveProgressReportPdf(m_progress, path, QDate::currentDate()))
        QMessageBox::warning(this, QStringLiteral("Plotwise"),
            QStringLiteral("Plotwise could not write the progress report to %1.")
                .arg(QDir::toNativeSeparators(path)));
}

void OnFileProgressReport(CProgress &progress, bool printerAvailable, QWidget *parent)
{
    if (progress.StudentName().isEmpty()) {
        QInputDialog prompt(parent);
        prompt.setWindowTitle(QStringLiteral("Progress report"));
        prompt.setLabelText(QStringLiteral("Student's name:"));
        prompt.setInputMode(QInputDialog::TextInput);
        if (auto *edit = prompt.findChild<QLineEdit *>())
            edit->setMaxLength(CProgress::kMaxNameLength);
        if (prompt.exec() == QDialog::Accepted)
            progress.SetStudentName(prompt.textValue());
    }
    CProgressReportDlg dialog(progress, printerAvailable, parent);
    dialog.exec();
}
