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
QString lessonTitle(int lesson)
{
    return screenBanner(firstScreenOfLesson(lesson));
}

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
// Used for the report's own date and for the time of each pass. Minutes are the finest unit shown,
// and the zero-padded fields keep entries the same width.
const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm");
// The width of a title bar's icon, buttons and margins, beside its title.
constexpr int kTitleBarFurniture = 200;
// Room between a lesson's heading and the table of the lesson before it.
constexpr int kLessonHeadingGapPx = 24;

// The most characters of the student's name in a suggested file name.
constexpr int kNameInFileName = 60;

// The %1 is filled from the same constant that limits the name boxes, so the message follows the
// limit if that changes.
QString nameLimitText()
{
    return ProgressReportDialog::tr("A name can have at most %1 characters.")
        .arg(Progress::kMaxNameLength);
}

// One row of the report.
struct Row
{
    int lesson; // 1 to 5
    QString title; // the exercise screen's own heading
    // Held by value, so a finished row no longer depends on the record it was read from.
    ExerciseProgress record;
};

// Walks the exercise screens in the order Progress lists them and restarts the number whenever the
// lesson changes: screens of lessons 1, 1, 2 get the numbers 1, 2, 1. The screens of a lesson must
// be adjacent in that list, because the numbering here and the headings in both reports start
// afresh at each change of lesson.
QList<Row> rows(const Progress &progress)
{
    QList<Row> rows;
    int lesson = 0;
    int number = 0;
    for (int n : Progress::exerciseScreens()) {
        const int of = Progress::lessonOfScreen(n);
        // Compared before the lesson is updated on the next line; the other way round the numbers
        // would never restart. The starting value 0 matches no lesson, so the first exercise gets
        // 1.
        number = of == lesson ? number + 1 : 1;
        lesson = of;
        // The screen's heading names the exercise as the student saw it;
        // without its file, its number within the lesson.
        QString title = screenTitle(n);
        // The number has counted titled exercises too, so if only the third screen of a lesson
        // lacks its title, it still becomes "Exercise 3".
        if (title.isEmpty())
            title = ProgressReportDialog::tr("Exercise %1").arg(number);
        rows.append({ lesson, title, progress.exercise(n) });
    }
    return rows;
}

// Returns plain text with nothing escaped; the HTML report escapes it before putting it between
// tags.
QString studentLine(const Progress &progress)
{
    return progress.studentName().isEmpty() ? ProgressReportDialog::tr("(no name given)")
                                            : progress.studentName();
}

QString resultText(const ExerciseProgress &record)
{
    return record.m_passed ? ProgressReportDialog::tr("passed")
                           : ProgressReportDialog::tr("not yet");
}

// The time of the pass is read only once the exercise is passed. Before that the text is empty,
// which leaves the column blank but still present.
QString dateText(const ExerciseProgress &record)
{
    return record.m_passed ? record.m_passedAt.toString(kDateTimeFormat) : QString();
}

// A count of tries, as the text report writes it.
QString triesText(int count)
{
    // One try has a string of its own; 0 takes the plural form and reads "0 tries".
    return count == 1 ? ProgressReportDialog::tr("1 try")
                      : ProgressReportDialog::tr("%1 tries").arg(count);
}

// The tries after the pass, as the text report writes them; empty before a
// pass.
QString repeatText(const ExerciseProgress &record)
{
    if (!record.m_passed)
        return QString();
    return record.m_repeatTries == 1
        ? ProgressReportDialog::tr("1 try after passing")
        : ProgressReportDialog::tr("%1 tries after passing").arg(record.m_repeatTries);
}

int passedCount(const QList<Row> &rows)
{
    int passed = 0;
    for (const Row &row : rows)
        passed += row.record.m_passed ? 1 : 0;
    return passed;
}

QString summaryLine(const QList<Row> &rows)
{
    // The total is the number of rows, so it follows the exercise list: 3 passes among 12 rows
    // read "Exercises passed: 3 of 12".
    return ProgressReportDialog::tr("Exercises passed: %1 of %2")
        .arg(passedCount(rows))
        .arg(rows.size());
}

} // namespace

QString progressReportText(const Progress &progress, const QDateTime &now)
{
    // The :: is needed: the local variable of the same name is already in scope in its own
    // initializer and would hide the function.
    const QList<Row> rows = ::rows(progress);
    QStringList lines;
    lines << ProgressReportDialog::tr("Plotwise progress report");
    lines << ProgressReportDialog::tr("Student: %1").arg(studentLine(progress));
    lines << ProgressReportDialog::tr("Date: %1").arg(now.toString(kDateTimeFormat));
    lines << summaryLine(rows);
    int lesson = 0;
    for (const Row &row : rows) {
        // Lesson starts at 0, so the first row also opens a heading; a blank line sets each
        // heading off from what stands above it.
        if (row.lesson != lesson) {
            lesson = row.lesson;
            lines << QString();
            lines << lessonTitle(lesson);
        }
        // Each exercise gives five fields, empty ones included, so the columns line up when the
        // text is split at tabs. One not yet passed, after 3 tries, ends in "3 tries" and two
        // tabs.
        lines << QStringList { row.title, resultText(row.record), triesText(row.record.m_tries),
            dateText(row.record), repeatText(row.record) }
                     .join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}

QString progressReportHtml(const Progress &progress, const QDateTime &now)
{
    const QList<Row> rows = ::rows(progress);
    // Both colours are set on the body, so the report does not take its text or background colour
    // from the palette of the widget that shows it.
    QString html = QStringLiteral("<html><body style=\"color:#000000; background-color:#ffffff;\">"
                                  "<h2>%1</h2>")
                       .arg(ProgressReportDialog::tr("Plotwise progress report").toHtmlEscaped());
    // The three strings go in with a single arg call, which replaces its markers in one pass. A
    // name containing "%2" therefore stays as typed; chained calls would put the date there.
    html
        += QStringLiteral("<p>%1<br>%2<br>%3</p>")
               .arg(
                   ProgressReportDialog::tr("Student: %1")
                       .arg(QStringLiteral("<b>%1</b>").arg(studentLine(progress).toHtmlEscaped())),
                   ProgressReportDialog::tr("Date: %1").arg(now.toString(kDateTimeFormat)),
                   summaryLine(rows));
    int lesson = 0;
    for (const Row &row : rows) {
        if (row.lesson != lesson) {
            // While lesson is still 0 no table has been opened, so there is none to close before
            // the first heading.
            if (lesson != 0)
                html += QStringLiteral("</table>");
            html += QStringLiteral("<h3>%1</h3>").arg(lessonTitle(row.lesson).toHtmlEscaped());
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
                            ProgressReportDialog::tr("Exercise").toHtmlEscaped(),
                            ProgressReportDialog::tr("Result").toHtmlEscaped(),
                            ProgressReportDialog::tr("Tries").toHtmlEscaped(),
                            ProgressReportDialog::tr("Passed on").toHtmlEscaped(),
                            ProgressReportDialog::tr("Tries after passing").toHtmlEscaped());
        }
        // The last two cells stay empty until the exercise is passed; after a pass without repeats
        // the last one shows 0, so the two cases can be told apart.
        html
            += QStringLiteral("<tr><td>%1</td><td>%2</td><td align=\"right\">%3</td>"
                              "<td>%4</td><td align=\"right\">%5</td></tr>")
                   .arg(row.title.toHtmlEscaped(), resultText(row.record))
                   .arg(row.record.m_tries)
                   .arg(dateText(row.record),
                       row.record.m_passed ? QString::number(row.record.m_repeatTries) : QString());
    }
    // The loop closes a table only when another lesson follows, so the last one is closed here.
    // With no rows none was opened and the report ends after its summary.
    if (lesson != 0)
        html += QStringLiteral("</table>");
    html += QStringLiteral("</body></html>");
    return html;
}

bool printProgressReport(const Progress &progress, QPrinter &printer, const QDateTime &now)
{
    if (!platform::canPrintOn(printer))
        return false;
    QTextDocument document;
    document.setHtml(progressReportHtml(progress, now));
    // The document has no page size of its own, so QTextDocument lays it out for the printer's
    // page and breaks it into as many pages as it needs. It returns no result, so true below means
    // that the report was handed over, not that paper came out.
    document.print(&printer);
    return true;
}

bool saveProgressReportPdf(const Progress &progress, const QString &path, const QDateTime &now)
{
    // Qt's print support must not be loaded while the printer test's worker
    // thread loads it.
    platform::waitForPrinterQuery();
    QPrinter printer(QPrinter::HighResolution);
    // Set explicitly, so that a path without the .pdf ending still receives PDF and no system
    // printer is involved.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(ProgressReportDialog::tr("Plotwise progress report"));
    printer.setCreator(QStringLiteral("Plotwise"));
    printer.setOutputFileName(path);
    QTextDocument document;
    document.setHtml(progressReportHtml(progress, now));
    document.print(&printer);
    // Printing reports no result, so the answer is read from the disk: a missing or empty file
    // counts as failure.
    const QFileInfo written(path);
    return written.isFile() && written.size() > 0;
}

// Keeps a reference to the record, which must outlive the window. The name box and the report view
// have to exist before the closing updateReport, which reads the one and fills the other.
ProgressReportDialog::ProgressReportDialog(
    Progress &progress, bool printerAvailable, QWidget *parent)
    : QDialog(parent)
    , m_progress(progress)
{
    setWindowTitle(ProgressReportDialog::tr("Progress report"));
    resize(520, 560);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout();
    m_nameBox = new QLineEdit(progress.studentName(), this);
    m_nameBox->setObjectName(QStringLiteral("studentName"));
    // QLineEdit cuts text already in it to this length, and updateReport then writes the box's
    // text back to the record.
    m_nameBox->setMaxLength(Progress::kMaxNameLength);
    form->addRow(ProgressReportDialog::tr("Student's &name:"), m_nameBox);
    // Said when the box is full, so that a name that stops growing (or a
    // pasted text cut short) is explained.
    auto *limit = new QLabel(nameLimitText(), this);
    limit->setObjectName(QStringLiteral("nameLimit"));
    limit->setWordWrap(true);
    // The name was put in before the signal below is connected, so a box that starts out full
    // needs its own check.
    limit->setVisible(m_nameBox->text().size() >= Progress::kMaxNameLength);
    form->addRow(QString(), limit);
    connect(m_nameBox, &QLineEdit::textChanged, limit, [limit](const QString &text) {
        limit->setVisible(text.size() >= Progress::kMaxNameLength);
    });
    layout->addLayout(form);
    m_reportView = new QTextBrowser(this);
    m_reportView->setObjectName(QStringLiteral("report"));
    layout->addWidget(m_reportView, 1);

    auto *buttons = new QDialogButtonBox(this);
    m_printButton
        = buttons->addButton(ProgressReportDialog::tr("&Print..."), QDialogButtonBox::ActionRole);
    m_savePdfButton = buttons->addButton(
        ProgressReportDialog::tr("Save as P&DF..."), QDialogButtonBox::ActionRole);
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    m_printButton->setEnabled(printerAvailable);
    // Push buttons in a dialog are auto-default, and the focused one would take over Enter. With
    // that off for these two, Enter stays with Close.
    m_printButton->setAutoDefault(false);
    m_savePdfButton->setAutoDefault(false);
    close->setDefault(true);
    layout->addWidget(buttons);
    // Sent on Enter or when the box loses the focus, not at each key, so the report is not rebuilt
    // while the student types.
    connect(m_nameBox, &QLineEdit::editingFinished, this, &ProgressReportDialog::updateReport);
    connect(m_printButton, &QPushButton::clicked, this, &ProgressReportDialog::print);
    connect(m_savePdfButton, &QPushButton::clicked, this, &ProgressReportDialog::savePdf);
    // The Close button has the reject role, so its click arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    updateReport();
}

void ProgressReportDialog::updateReport()
{
    m_progress.setStudentName(m_nameBox->text());
    // Built from the record rather than from the box, so the view shows the name as the record
    // holds it, with a fresh time at each call.
    m_reportView->setHtml(progressReportHtml(m_progress, QDateTime::currentDateTime()));
}

void ProgressReportDialog::print()
{
    // Takes in a name still being edited, so that paper and window agree.
    updateReport();
    // A reference to the application's printer, not a copy: what is chosen in the dialog is set on
    // that shared object.
    QPrinter &printer = platform::appPrinter();
    if (!platform::canPrintOn(printer))
        return;
    QPrintDialog dialog(&printer, this);
    preparePrintDialog(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Checks the printer once more, since another may have been chosen in the dialog. The time is
    // taken anew, so the page carries the moment of printing.
    if (!printProgressReport(m_progress, printer, QDateTime::currentDateTime()))
        QMessageBox::warning(this, appTitle(),
            ProgressReportDialog::tr("Plotwise could not print the progress report."));
}

void ProgressReportDialog::savePdf()
{
    updateReport();
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder may be unknown or not exist; the home folder then takes its place.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    // The name goes into the suggested file name only as far as a file name
    // can take it (255 bytes on the usual file systems, up to four a
    // character).
    QString name = QStringLiteral("progress-report");
    // The cut counts UTF-16 units, each at most three bytes in UTF-8: 60 make 180, and with 16 for
    // "progress-report-" and 4 for ".pdf" the name stays at 200, under the 255.
    if (!m_progress.studentName().isEmpty())
        name += u'-' + m_progress.studentName().left(kNameInFileName);
    // A separator in the name would make the suggestion point into another folder: "Ann/Bea"
    // becomes "progress-report-Ann-Bea". Qt takes "/" as a separator on every platform, so it is
    // replaced as well as the native one.
    name.replace(QDir::separator(), u'-');
    name.replace(u'/', u'-');
    QFileDialog dialog(this, ProgressReportDialog::tr("Save progress report"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(ProgressReportDialog::tr("PDF document (*.pdf)"));
    // Added when the typed name has no ending, so "report" is saved as "report.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(folder);
    dialog.selectFile(name + QStringLiteral(".pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    if (!saveProgressReportPdf(m_progress, path, QDateTime::currentDateTime()))
        QMessageBox::warning(this, appTitle(),
            ProgressReportDialog::tr("Plotwise could not write the progress report to %1.")
                .arg(QDir::toNativeSeparators(path)));
}

QString namePromptTitle()
{
    return ProgressReportDialog::tr("Progress report");
}

int namePromptMinimumWidth(const QWidget &prompt)
{
    // A window manager draws the title in a bold face of about the same size,
    // beside the window's icon and its buttons; a narrower window cuts it
    // ("Progre...report").
    QFont titleFont = prompt.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    // A title 120 pixels wide in bold asks for at least 320.
    return metrics.horizontalAdvance(namePromptTitle()) + kTitleBarFurniture;
}

void showProgressReport(Progress &progress, bool printerAvailable, QWidget *parent)
{
    // Cancelling the prompt leaves the record without a name: the report still opens, and the next
    // call asks again.
    if (progress.studentName().isEmpty()) {
        QInputDialog prompt(parent);
        prompt.setWindowTitle(namePromptTitle());
        prompt.setLabelText(ProgressReportDialog::tr("Student's name:"));
        prompt.setTextEchoMode(QLineEdit::Normal);
        // The prompt's layout sets its size from the controls: widen the name
        // box, the widest of them.
        if (auto *box = prompt.findChild<QLineEdit *>()) {
            box->setMinimumWidth(namePromptMinimumWidth(prompt));
            box->setMaxLength(Progress::kMaxNameLength);
        }
        // Must come before the window is made, whose name box takes its text from the record when
        // constructed.
        if (prompt.exec() == QDialog::Accepted)
            progress.setStudentName(prompt.textValue());
    }
    ProgressReportDialog dialog(progress, printerAvailable, parent);
    // Blocks until the window closes. Its result is not needed, because name changes have already
    // gone into the record.
    dialog.exec();
}
