// SPDX-License-Identifier: MIT
#pragma once

#include "exercise/columntransform.h"
#include "exercise/fitreport.h"
#include "exercise/linearfit.h"
#include "exercise/measurementsheet.h"
#include "grading/ownfitcheck.h"
#include "grading/ownscalecheck.h"

#include <QLineF>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>

class QSettings;
class QThread;

// The student's own-data workspace, without a widget: one table of
// measurements with the file it came from, whether it holds changes not yet
// saved, the student's line, the values typed along the axes, the fit shown
// and the functions the columns are shown through. The views follow its
// signals; the window's commands call its slots.
//
// The sheet emits nothing itself: whoever edits it through Sheet() calls
// NoteSheetEdited() afterwards (the table model does), and the session tells
// the rest with sheetChanged.
//
// A file opens on a thread of its own, reporting its progress, so that a
// long one never holds up the window; CancelOpen stops it and keeps the
// sheet as it was, as does a file that is refused (problem says why).
class CWorkspaceSession : public QObject
{
    Q_OBJECT

public:
    // The workspace is remembered under the given settings (the
    // application's own when none are given); the session does not own them.
    explicit CWorkspaceSession(QSettings *pSettings = nullptr, QObject *parent = nullptr);
    ~CWorkspaceSession() override;
    CWorkspaceSession(const CWorkspaceSession &) = delete;
    CWorkspaceSession &operator=(const CWorkspaceSession &) = delete;

    // The folder where Remember keeps a copy of a table not saved: the
    // application's data folder unless set.
    QString KeepFolder() const;
    void SetKeepFolder(const QString &folder) { m_keepFolder = folder; }

    const CMeasurementSheet &Sheet() const { return m_sheet; }
    CMeasurementSheet &Sheet() { return m_sheet; }

    // The file the sheet was opened from or last saved as; empty for a
    // table never saved.
    QString FilePath() const { return m_path; }
    // Whether the sheet changed since it was opened or last saved.
    bool HasUnsavedChanges() const { return m_sheet.Revision() != m_nSavedRevision; }
    // The student answered "Don't save" about the changes as they are now
    // (on leaving the workspace): closing later drops them as if asked.
    void DeclineUnsavedChanges() { m_nDeclinedRevision = m_sheet.Revision(); }
    bool UnsavedChangesDeclined() const
    {
        return HasUnsavedChanges() && m_nDeclinedRevision == m_sheet.Revision();
    }
    // Whether a file is being opened.
    bool IsOpening() const { return m_pThread != nullptr; }

    // The points as the graph shows them: each column through its function.
    TransformedPoints Points() const;
    ColumnTransform AcrossTransform() const { return m_across; }
    ColumnTransform UpTransform() const { return m_up; }

    // The student's line, in the values of the points shown, and its live
    // figures over them.
    QLineF StudentLine() const { return m_studentLine; }
    LiveLineFigures LineFigures() const;

    // The texts typed into the boxes along the axes, kOwnScaleBoxes each:
    // the vertical ones from the bottom up, the horizontal ones from the left.
    QStringList VerticalTexts() const { return m_vertical; }
    QStringList HorizontalTexts() const { return m_horizontal; }

    // The least-squares fit, when shown, with the model it was asked for.
    bool FitShown() const { return m_bFitShown; }
    // Whether the graph shows the residuals from the fit instead of the
    // points (only while the fit is shown).
    bool ResidualPlot() const { return m_bResidualPlot; }
    FitModel Model() const { return m_model; }
    FitReport Report() const;
    // The student's line against the fit; empty without a line to compare.
    std::optional<OwnLineComparison> Comparison() const;
    // The results as text: the fit and how far the student's line is from
    // it, or why there is no line; while the fit is not shown, the note left
    // by CompareLine, if any.
    QString ResultsText() const;

public slots:
    // After an edit through Sheet(): tells the views.
    void NoteSheetEdited();
    // A new, empty table with no file.
    void NewSheet();
    // Which column goes across.
    void Swap();

    // Opens a measurement file on a thread of its own; openFinished follows.
    // A file being opened is cancelled first.
    void Open(const QString &path);
    void CancelOpen();
    // Blocks until an open in progress has finished and been taken in (for
    // closing down).
    void WaitForOpen();

    // Saves to the file the sheet has; false (and problem) without one or
    // when it fails.
    bool Save();
    // Saves under a new name, which the sheet then has.
    bool SaveAs(const QString &path);

    void SetTransforms(ColumnTransform across, ColumnTransform up);
    void SetStudentLine(const QLineF &line);
    void SetAxisTexts(const QStringList &vertical, const QStringList &horizontal);
    // "Check my scale": the typed values checked; the verdict's message is
    // also sent as scaleChecked.
    OwnScaleVerdict CheckScale();
    // "Scale for me": the boxes filled by the recipe; its steps in words
    // are also sent as scaleChecked.
    OwnScale ScaleForMe();
    void ShowFit(bool bShow);
    // The residual plot on or off; fitShown tells the views.
    void ShowResidualPlot(bool bShow);
    void SetModel(FitModel model);
    // The student asks how `line` (the line the graph shows, in the values
    // of the points shown) compares with the best fit: with the fit shown,
    // the comparison is sent as lineCompared; without it, a note that asks
    // for "Show best fit" first joins the results (resultsChanged) and is
    // sent; without a fit to compare with, the reason. Changes neither the
    // table nor the line nor the fit.
    void CompareLine(const QLineF &line);

    // Writes the workspace into the settings: the file's path and the rest
    // of what the student set (the boxes, the functions, the fit, its model
    // and the residual plot); a table with changes not saved in a file (a
    // table never saved, or one edited since) is kept as a copy in the keep
    // folder, whose name the settings hold.
    //
    // Without bKeepChanges the changes not saved are let go, as the student
    // asked when closing: a table with a file is remembered as the file
    // holds it, and a table never saved not at all (nothing to restore).
    void Remember(bool bKeepChanges = true);
    // Brings back the workspace Remember wrote, reading its table (the kept
    // copy, or the file) as Open does: openFinished follows. False when
    // nothing was remembered.
    bool Restore();

signals:
    // The cells, the headings or which column goes across changed.
    void sheetChanged();
    // The sheet was replaced as a whole (opened, restored, new): a table
    // view resets.
    void sheetReplaced();
    // The unsaved state may have changed.
    void unsavedChanged(bool bUnsaved);
    void filePathChanged(const QString &path);
    // A file has begun to be read: the table should take no edits until
    // openFinished, since the file replaces it.
    void openStarted();
    void openProgress(double fraction);
    // After Open: bOpened false when refused or cancelled (the sheet as it
    // was).
    void openFinished(bool bOpened);
    void lineMoved();
    void axisTextsChanged();
    void fitShown(bool bShown);
    void scaleChecked(const QString &text);
    // The answer of CompareLine.
    void lineCompared(const QString &text);
    // The results text changed without another signal saying so.
    void resultsChanged();
    // Something could not be done: a file refused, a save that failed.
    void problem(const QString &text);

private:
    struct OpenJob;
    void TakeOpened();
    QSettings &Settings();
    void Replaced(bool bUnsaved);

    CMeasurementSheet m_sheet;
    QString m_path;
    quint64 m_nSavedRevision = 0;
    std::optional<quint64> m_nDeclinedRevision;
    QLineF m_studentLine;
    QStringList m_vertical;
    QStringList m_horizontal;
    FitModel m_model = FitModel::WithIntercept;
    bool m_bFitShown = false;
    bool m_bResidualPlot = false;
    QString m_strNote; // CompareLine's note while the fit is not shown
    ColumnTransform m_across = ColumnTransform::None;
    ColumnTransform m_up = ColumnTransform::None;
    // What a restore brings back once its file is read.
    struct Restoring
    {
        QString path; // the table's own file, or none
        bool bKept = false; // read from the kept copy, not from the path
        bool bUnsaved = false;
        SheetColumn columns[CMeasurementSheet::kColumns];
        int nAcross = 0;
    };
    std::optional<Restoring> m_restoring;
    QString m_keepFolder;

    QSettings *m_pSettings = nullptr;
    std::unique_ptr<QSettings> m_pOwnSettings;
    QThread *m_pThread = nullptr;
    std::shared_ptr<OpenJob> m_pJob;
};
