// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class CMeasurementModel;
class CWorkspaceSession;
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
// own); the window calls OpenData, SaveData and SaveDataAs from its menu
// and shows the lessons again on backToLessons. Changes not saved are asked
// about before another file opens and before the lessons come back.
class CWorkspacePane : public QWidget
{
    Q_OBJECT

public:
    explicit CWorkspacePane(CWorkspaceSession &session, QWidget *parent = nullptr);
    ~CWorkspacePane() override;

    CWorkspaceSession &Session() const { return m_session; }

    // Asks, when the table has changes not saved, whether to save them,
    // throw them away or stay. True when the workspace may go on to what was
    // asked for: saved, or thrown away.
    bool MayDiscardChanges();

    // Where the pane asks for a file name (a file dialog unless a test puts
    // another asker in): the name, or empty when the student cancels.
    using FileAsker = std::function<QString(QWidget *pParent)>;
    void SetOpenFileAsker(FileAsker asker) { m_fnAskOpen = std::move(asker); }
    void SetSaveFileAsker(FileAsker asker) { m_fnAskSave = std::move(asker); }

    // The controls, for the window and the tests.
    QTableView *Table() const { return m_pTable; }
    QPlainTextEdit *Results() const { return m_pResults; }

public slots:
    // Opens a measurement file after asking about unsaved changes.
    void OpenData(const QString &path);
    // File > "Open data...": asks for the file, then OpenData.
    void AskOpenData();
    // File > "Save data": to the table's file, or as a new one without one.
    bool SaveData();
    // File > "Save data as...": asks for a name.
    bool SaveDataAs();
    // "< Back to lessons": asks about unsaved changes, then backToLessons.
    void BackToLessons();

signals:
    void backToLessons();

protected:
    void dragEnterEvent(QDragEnterEvent *pEvent) override;
    void dropEvent(QDropEvent *pEvent) override;

private:
    void ShowHeadings();
    void ShowResults();
    void ShowProblem(const QString &strText);
    void OpenStarted();
    // The table, its headings and the swap take no edits while a file that
    // will replace them is read.
    void SetEditable(bool bEditable);
    void OpenEnded();
    void CopyResults();

    CWorkspaceSession &m_session;
    CMeasurementModel *m_pModel = nullptr;
    QLineEdit *m_pHeading[2] = {};
    QTableView *m_pTable = nullptr;
    QLabel *m_pAxes = nullptr;
    QPushButton *m_pSwap = nullptr;
    QComboBox *m_pAcross = nullptr;
    QComboBox *m_pUp = nullptr;
    QPushButton *m_pCheckScale = nullptr;
    QPushButton *m_pScaleForMe = nullptr;
    QPushButton *m_pShowFit = nullptr;
    QCheckBox *m_pOrigin = nullptr;
    QCheckBox *m_pResidualPlot = nullptr;
    QPlainTextEdit *m_pResults = nullptr;
    QPushButton *m_pCopy = nullptr;
    QPushButton *m_pBack = nullptr;
    QProgressDialog *m_pProgress = nullptr;
    QPointer<QWidget> m_pRefocus;
    QString m_strScaleText;
    FileAsker m_fnAskOpen;
    FileAsker m_fnAskSave;
};

// The files the pane takes when dropped on it: CSV, TSV and plain text.
bool IsMeasurementFileName(const QString &path);
