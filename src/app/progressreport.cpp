// SPDX-License-Identifier: MIT
#include "app/progressreport.h"

#include "app/commands.h"
#include "graph/graphprinting.h"
#include "lesson/progress.h"
#include "lesson/screenloader.h"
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
    return ScreenBanner(FirstScreenOfLesson(nLesson));
}

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm");
// The width of a title bar's icon, buttons and margins, beside its title.
constexpr int kTitleBarFurniture = 200;
// Room between a lesson's heading and the table of the lesson before it.
constexpr int kLessonHeadingGapPx = 24;

// The most characters of the student's name in a suggested file name.
constexpr int kNameInFileName = 60;

QString NameLimitText()
{
    return CProgressReportDlg::tr("A name can have at most %1 characters.")
        .arg(CProgress::kMaxNameLength);
}

// One row of the report.
struct Row
{
    int lesson; // 1 to 5
    QString title; // the exercise screen's own heading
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
        // The screen's heading names the exercise as the student saw it;
        // without its file, its number within the lesson.
        QString title = ScreenTitle(n);
        if (title.isEmpty())
            title = CProgressReportDlg::tr("Exercise %1").arg(number);
        rows.append({ lesson, title, progress.Exercise(n) });
    }
    return rows;
}

QString StudentLine(const CProgress &progress)
{
    return progress.StudentName().isEmpty() ? CProgressReportDlg::tr("(no name given)")
                                            : progress.StudentName();
}

QString ResultText(const ExerciseProgress &record)
{
    return record.m_bPassed ? CProgressReportDlg::tr("passed") : CProgressReportDlg::tr("not yet");
}

QString DateText(const ExerciseProgress &record)
{
    return record.m_bPassed ? record.m_passedAt.toString(kDateTimeFormat) : QString();
}

// A count of tries, as the text report writes it.
QString TriesText(int count)
{
    return count == 1 ? CProgressReportDlg::tr("1 try")
                      : CProgressReportDlg::tr("%1 tries").arg(count);
}

// The tries after the pass, as the text report writes them; empty before a
// pass.
QString RepeatText(const ExerciseProgress &record)
{
    if (!record.m_bPassed)
        return QString();
    return record.m_nRepeatTries == 1
        ? CProgressReportDlg::tr("1 try after passing")
        : CProgressReportDlg::tr("%1 tries after passing").arg(record.m_nRepeatTries);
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
    return CProgressReportDlg::tr("Exercises passed: %1 of %2")
        .arg(PassedCount(rows))
        .arg(rows.size());
}

} // namespace

QString ProgressReportText(const CProgress &progress, const QDateTime &now)
{
    const QList<Row> rows = Rows(progress);
    QStringList lines;
    lines << CProgressReportDlg::tr("Plotwise progress report");
    lines << CProgressReportDlg::tr("Student: %1").arg(StudentLine(progress));
    lines << CProgressReportDlg::tr("Date: %1").arg(now.toString(kDateTimeFormat));
    lines << SummaryLine(rows);
    int lesson = 0;
    for (const Row &row : rows) {
        if (row.lesson != lesson) {
            lesson = row.lesson;
            lines << QString();
            lines << LessonTitle(lesson);
        }
        lines << QStringList { row.title, ResultText(row.record), TriesText(row.record.m_nTries),
            DateText(row.record), RepeatText(row.record) }
                     .join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}

QString ProgressReportHtml(const CProgress &progress, const QDateTime &now)
{
    const QList<Row> rows = Rows(progress);
    QString html = QStringLiteral("<html><body style=\"color:#000000; background-color:#ffffff;\">"
                                  "<h2>%1</h2>")
                       .arg(CProgressReportDlg::tr("Plotwise progress report").toHtmlEscaped());
    html
        += QStringLiteral("<p>%1<br>%2<br>%3</p>")
               .arg(
                   CProgressReportDlg::tr("Student: %1")
                       .arg(QStringLiteral("<b>%1</b>").arg(StudentLine(progress).toHtmlEscaped())),
                   CProgressReportDlg::tr("Date: %1").arg(now.toString(kDateTimeFormat)),
                   SummaryLine(rows));
    int lesson = 0;
    for (const Row &row : rows) {
        if (row.lesson != lesson) {
            if (lesson != 0)
                html += QStringLiteral("</table>");
            html += QStringLiteral("<h3>%1</h3>").arg(LessonTitle(row.lesson).toHtmlEscaped());
            lesson = row.lesson;
            // The room below a table keeps the next lesson's heading clear of
            // it (a heading's own top margin is lost after a table).
            html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
                                   "style=\"border-color:#000000; margin-bottom:%1px;\">"
                                   "<tr><th align=\"left\">%2</th>"
                                   "<th align=\"left\">%3</th><th align=\"right\">%4</th>"
                                   "<th align=\"left\">%5</th>"
                                   "<th align=\"right\">%6</th></tr>")
                        .arg(QString::number(kLessonHeadingGapPx),
                            CProgressReportDlg::tr("Exercise").toHtmlEscaped(),
                            CProgressReportDlg::tr("Result").toHtmlEscaped(),
                            CProgressReportDlg::tr("Tries").toHtmlEscaped(),
                            CProgressReportDlg::tr("Passed on").toHtmlEscaped(),
                            CProgressReportDlg::tr("Tries after passing").toHtmlEscaped());
        }
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td align=\"right\">%3</td>"
                               "<td>%4</td><td align=\"right\">%5</td></tr>")
                    .arg(row.title.toHtmlEscaped(), ResultText(row.record))
                    .arg(row.record.m_nTries)
                    .arg(DateText(row.record),
                        row.record.m_bPassed ? QString::number(row.record.m_nRepeatTries)
                                             : QString());
    }
    if (lesson != 0)
        html += QStringLiteral("</table>");
    html += QStringLiteral("</body></html>");
    return html;
}

bool PrintProgressReport(const CProgress &progress, QPrinter &printer, const QDateTime &now)
{
    if (!platform::CanPrintOn(printer))
        return false;
    QTextDocument document;
    document.setHtml(ProgressReportHtml(progress, now));
    document.print(&printer);
    return true;
}

bool SaveProgressReportPdf(const CProgress &progress, const QString &path, const QDateTime &now)
{
    // Qt's print support must not be loaded while the printer test's worker
    // thread loads it.
    platform::WaitForPrinterQuery();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(CProgressReportDlg::tr("Plotwise progress report"));
    printer.setCreator(QStringLiteral("Plotwise"));
    printer.setOutputFileName(path);
    QTextDocument document;
    document.setHtml(ProgressReportHtml(progress, now));
    document.print(&printer);
    const QFileInfo written(path);
    return written.isFile() && written.size() > 0;
}

CProgressReportDlg::CProgressReportDlg(CProgress &progress, bool printerAvailable, QWidget *parent)
    : QDialog(parent)
    , m_progress(progress)
{
    setWindowTitle(CProgressReportDlg::tr("Progress report"));
    resize(520, 560);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout();
    m_editName = new QLineEdit(progress.StudentName(), this);
    m_editName->setObjectName(QStringLiteral("studentName"));
    m_editName->setMaxLength(CProgress::kMaxNameLength);
    form->addRow(CProgressReportDlg::tr("Student's &name:"), m_editName);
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
    m_btnPrint
        = buttons->addButton(CProgressReportDlg::tr("&Print..."), QDialogButtonBox::ActionRole);
    m_btnSavePdf = buttons->addButton(
        CProgressReportDlg::tr("Save as P&DF..."), QDialogButtonBox::ActionRole);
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
    m_viewReport->setHtml(ProgressReportHtml(m_progress, QDateTime::currentDateTime()));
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
    if (!PrintProgressReport(m_progress, printer, QDateTime::currentDateTime()))
        QMessageBox::warning(this, AppTitle(),
            CProgressReportDlg::tr("Plotwise could not print the progress report."));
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
    QFileDialog dialog(this, CProgressReportDlg::tr("Save progress report"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(CProgressReportDlg::tr("PDF document (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(folder);
    dialog.selectFile(name + QStringLiteral(".pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    if (!SaveProgressReportPdf(m_progress, path, QDateTime::currentDateTime()))
        QMessageBox::warning(this, AppTitle(),
            CProgressReportDlg::tr("Plotwise could not write the progress report to %1.")
                .arg(QDir::toNativeSeparators(path)));
}

QString NamePromptTitle()
{
    return CProgressReportDlg::tr("Progress report");
}

int NamePromptMinimumWidth(const QWidget &prompt)
{
    // A window manager draws the title in a bold face of about the same size,
    // beside the window's icon and its buttons; a narrower window cuts it
    // ("Progre...report").
    QFont titleFont = prompt.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    return metrics.horizontalAdvance(NamePromptTitle()) + kTitleBarFurniture;
}

void OnFileProgressReport(CProgress &progress, bool printerAvailable, QWidget *parent)
{
    if (progress.StudentName().isEmpty()) {
        QInputDialog prompt(parent);
        prompt.setWindowTitle(NamePromptTitle());
        prompt.setLabelText(CProgressReportDlg::tr("Student's name:"));
        prompt.setTextEchoMode(QLineEdit::Normal);
        // The prompt's layout sets its size from the controls: widen the name
        // box, the widest of them.
        if (auto *box = prompt.findChild<QLineEdit *>()) {
            box->setMinimumWidth(NamePromptMinimumWidth(prompt));
            box->setMaxLength(CProgress::kMaxNameLength);
        }
        if (prompt.exec() == QDialog::Accepted)
            progress.SetStudentName(prompt.textValue());
    }
    CProgressReportDlg dialog(progress, printerAvailable, parent);
    dialog.exec();
}
