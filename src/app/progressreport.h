// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QString>

class Progress;
class QLineEdit;
class QPrinter;
class QPushButton;
class QTextBrowser;

// The progress report for the teacher ("Progress report..." in the File
// menu): the student's name, then each lesson with its exercises (named by
// their screens' headings), passed or not yet, the tries up to the pass, the
// date and time of the pass and the tries after it (the exercise repeated).

// The report as plain text, one line per heading and per exercise, the
// columns of an exercise separated by tabs. `now` is the report's date and
// time.
QString progressReportText(const Progress &progress, const QDateTime &now);
// The same report as HTML for a text document, black on white.
QString progressReportHtml(const Progress &progress, const QDateTime &now);
// Prints the report on the printer (a system printer or a PDF file), black
// on white. False when the printer cannot take a page (see
// platform::canPrintOn).
bool printProgressReport(const Progress &progress, QPrinter &printer, const QDateTime &now);
// Writes the report as a PDF file (A4). False when it cannot be written.
bool saveProgressReportPdf(const Progress &progress, const QString &path, const QDateTime &now);

// The report's window: the student's name (editable; a change is kept in the
// record at once), the report, and Print, Save as PDF and Close. Print is
// offered only when `printerAvailable`.
class ProgressReportDialog : public QDialog
{
    Q_OBJECT

public:
    ProgressReportDialog(Progress &progress, bool printerAvailable, QWidget *parent = nullptr);

    // The student's name box, the report, Print and Save as PDF.
    QLineEdit *nameBox() const { return m_nameBox; }
    QTextBrowser *reportView() const { return m_reportView; }
    QPushButton *printButton() const { return m_printButton; }
    QPushButton *savePdfButton() const { return m_savePdfButton; }

    // Takes the name from its box into the record and shows the report again.
    void updateReport();
    // The buttons: the program's print dialog, then the report on the
    // application's printer; a file dialog, then the PDF.
    void print();
    void savePdf();

private:
    Progress &m_progress;
    QLineEdit *m_nameBox = nullptr;
    QTextBrowser *m_reportView = nullptr;
    QPushButton *m_printButton = nullptr;
    QPushButton *m_savePdfButton = nullptr;
};

// The title of the prompt for the student's name, and the width the prompt
// takes at least so that a title bar shows that title whole.
QString namePromptTitle();
int namePromptMinimumWidth(const QWidget &prompt);

// The command: asks for the student's name the first time (while the record
// has none), then shows the report's window modally over `parent`.
void showProgressReport(Progress &progress, bool printerAvailable, QWidget *parent);
