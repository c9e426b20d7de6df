// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class MeasurementModel;
class WorkspaceSession;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressDialog;
class QPushButton;
class QTableView;

// The right-hand pane of the own-data workspace: the student's table as a
// real table (typed into, pasted into with Ctrl+V, cleared with Delete, the
// cells that are no number marked and named), the two columns' headings,
// which column goes across (the swap button) and what each is shown as
// (x², √x, 1/x, ln x, log₁₀ x), "Check my scale", "Scale for me", "Show best
// fit" with "through the origin", the results as text for the eye and the
// screen reader with "Copy results", and "< Back to lessons".
//
// The pane follows the workspace session it is given (which it does not
// own); the window calls openData, saveData and saveDataAs from its menu
// and shows the lessons again on backToLessons. Changes not saved are asked
// about before another file opens and before the lessons come back.
class WorkspacePane : public QWidget
{
    Q_OBJECT

public:
    explicit WorkspacePane(WorkspaceSession &session, QWidget *parent = nullptr);
    ~WorkspacePane() override;

    WorkspaceSession &session() const { return m_session; }

    // Asks, when the table has changes not saved, whether to save them,
    // throw them away or stay. True when the workspace may go on to what was
    // asked for: saved, or thrown away.
    bool mayDiscardChanges();

    // Where the pane asks for a file name (a file dialog unless a test puts
    // another asker in): the name, or empty when the student cancels.
    using FileAsker = std::function<QString(QWidget *pParent)>;
    void setOpenFileAsker(FileAsker asker) { m_askOpen = std::move(asker); }
    void setSaveFileAsker(FileAsker asker) { m_askSave = std::move(asker); }

    // The controls, for the window and the tests.
    QTableView *table() const { return m_table; }
    QPlainTextEdit *results() const { return m_results; }

public slots:
    // Opens a measurement file after asking about unsaved changes.
    void openData(const QString &path);
    // File > "Open data...": asks for the file, then openData.
    void askOpenData();
    // File > "Save data": to the table's file, or as a new one without one.
    bool saveData();
    // File > "Save data as...": asks for a name.
    bool saveDataAs();
    // "< Back to lessons": asks about unsaved changes, then backToLessons.
    void askBackToLessons();

signals:
    void backToLessons();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void showHeadings();
    void showResults();
    void showProblem(const QString &text);
    void onOpenStarted();
    // The table, its headings and the swap take no edits while a file that
    // will replace them is read.
    void setEditable(bool editable);
    void openEnded();
    void copyResults();

    WorkspaceSession &m_session;
    MeasurementModel *m_model = nullptr;
    QLineEdit *m_heading[2] = {};
    QTableView *m_table = nullptr;
    QLabel *m_axes = nullptr;
    QPushButton *m_swap = nullptr;
    QComboBox *m_across = nullptr;
    QComboBox *m_up = nullptr;
    QPushButton *m_checkScale = nullptr;
    QPushButton *m_scaleForMe = nullptr;
    QPushButton *m_showFit = nullptr;
    QCheckBox *m_origin = nullptr;
    QCheckBox *m_residualPlot = nullptr;
    QPlainTextEdit *m_results = nullptr;
    QPushButton *m_copy = nullptr;
    QPushButton *m_back = nullptr;
    QProgressDialog *m_progress = nullptr;
    QPointer<QWidget> m_refocus;
    QString m_scaleText;
    FileAsker m_askOpen;
    FileAsker m_askSave;
};

// The files the pane takes when dropped on it: CSV, TSV and plain text.
bool isMeasurementFileName(const QString &path);
