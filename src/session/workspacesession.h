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
// noteSheetEdited() afterwards (the table model does), and the session tells
// the rest with sheetChanged.
//
// A file opens on a thread of its own, reporting its progress, so that a
// long one never holds up the window; cancelOpen stops it and keeps the
// sheet as it was, as does a file that is refused (problem says why).
class WorkspaceSession : public QObject
{
    Q_OBJECT

public:
    // The workspace is remembered under the given settings (the
    // application's own when none are given); the session does not own them.
    explicit WorkspaceSession(QSettings *settings = nullptr, QObject *parent = nullptr);
    ~WorkspaceSession() override;
    WorkspaceSession(const WorkspaceSession &) = delete;
    WorkspaceSession &operator=(const WorkspaceSession &) = delete;

    // The folder where Remember keeps a copy of a table not saved: the
    // application's data folder unless set.
    QString keepFolder() const;
    void setKeepFolder(const QString &folder) { m_keepFolder = folder; }

    const MeasurementSheet &sheet() const { return m_sheet; }
    MeasurementSheet &sheet() { return m_sheet; }

    // The file the sheet was opened from or last saved as; empty for a
    // table never saved.
    QString filePath() const { return m_path; }
    // Whether the sheet changed since it was opened or last saved.
    bool hasUnsavedChanges() const { return m_sheet.revision() != m_savedRevision; }
    // The student answered "Don't save" about the changes as they are now
    // (on leaving the workspace): closing later drops them as if asked.
    void declineUnsavedChanges() { m_declinedRevision = m_sheet.revision(); }
    bool unsavedChangesDeclined() const
    {
        return hasUnsavedChanges() && m_declinedRevision == m_sheet.revision();
    }
    // Whether a file is being opened.
    bool isOpening() const { return m_thread != nullptr; }

    // The points as the graph shows them: each column through its function.
    TransformedPoints points() const;
    ColumnTransform acrossTransform() const { return m_across; }
    ColumnTransform upTransform() const { return m_up; }

    // The student's line, in the values of the points shown, and its live
    // figures over them.
    QLineF studentLine() const { return m_studentLine; }
    LiveLineFigures lineFigures() const;

    // The texts typed into the boxes along the axes, kOwnScaleBoxes each:
    // the vertical ones from the bottom up, the horizontal ones from the left.
    QStringList verticalTexts() const { return m_vertical; }
    QStringList horizontalTexts() const { return m_horizontal; }

    // The least-squares fit, when shown, with the model it was asked for.
    bool isFitShown() const { return m_fitShown; }
    // Whether the graph shows the residuals from the fit instead of the
    // points (only while the fit is shown).
    bool residualPlot() const { return m_residualPlot; }
    FitModel model() const { return m_model; }
    FitReport fitReport() const;
    // The student's line against the fit; empty without a line to compare.
    std::optional<OwnLineComparison> lineComparison() const;
    // The results as text: the fit and how far the student's line is from
    // it, or why there is no line; while the fit is not shown, the note left
    // by compareLine, if any.
    QString resultsText() const;

public slots:
    // After an edit through Sheet(): tells the views.
    void noteSheetEdited();
    // A new, empty table with no file.
    void newSheet();
    // Which column goes across.
    void swap();

    // Opens a measurement file on a thread of its own; openFinished follows.
    // A file being opened is cancelled first.
    void open(const QString &path);
    void cancelOpen();
    // Blocks until an open in progress has finished and been taken in (for
    // closing down).
    void waitForOpen();

    // Saves to the file the sheet has; false (and problem) without one or
    // when it fails.
    bool save();
    // Saves under a new name, which the sheet then has.
    bool saveAs(const QString &path);

    void setTransforms(ColumnTransform across, ColumnTransform up);
    void setStudentLine(const QLineF &line);
    void setAxisTexts(const QStringList &vertical, const QStringList &horizontal);
    // "Check my scale": the typed values checked; the verdict's message is
    // also sent as scaleChecked.
    OwnScaleVerdict checkScale();
    // "Scale for me": the boxes filled by the recipe; its steps in words
    // are also sent as scaleChecked.
    OwnScale scaleForMe();
    void showFit(bool show);
    // The residual plot on or off; fitShown tells the views.
    void showResidualPlot(bool show);
    void setModel(FitModel model);
    // The student asks how `line` (the line the graph shows, in the values
    // of the points shown) compares with the best fit: with the fit shown,
    // the comparison is sent as lineCompared; without it, a note that asks
    // for "Show best fit" first joins the results (resultsChanged) and is
    // sent; without a fit to compare with, the reason. Changes neither the
    // table nor the line nor the fit.
    void compareLine(const QLineF &line);

    // Writes the workspace into the settings: the file's path and the rest
    // of what the student set (the boxes, the functions, the fit, its model
    // and the residual plot); a table with changes not saved in a file (a
    // table never saved, or one edited since) is kept as a copy in the keep
    // folder, whose name the settings hold.
    //
    // Without keepChanges the changes not saved are let go, as the student
    // asked when closing: a table with a file is remembered as the file
    // holds it, and a table never saved not at all (nothing to restore).
    void remember(bool keepChanges = true);
    // Brings back the workspace Remember wrote, reading its table (the kept
    // copy, or the file) as Open does: openFinished follows. False when
    // nothing was remembered.
    bool restore();

signals:
    // The cells, the headings or which column goes across changed.
    void sheetChanged();
    // The sheet was replaced as a whole (opened, restored, new): a table
    // view resets.
    void sheetReplaced();
    // The unsaved state may have changed.
    void unsavedChanged(bool unsaved);
    void filePathChanged(const QString &path);
    // A file has begun to be read: the table should take no edits until
    // openFinished, since the file replaces it.
    void openStarted();
    void openProgress(double fraction);
    // After Open: opened false when refused or cancelled (the sheet as it
    // was).
    void openFinished(bool opened);
    void lineMoved();
    void axisTextsChanged();
    void fitShown(bool shown);
    void scaleChecked(const QString &text);
    // The answer of compareLine.
    void lineCompared(const QString &text);
    // The results text changed without another signal saying so.
    void resultsChanged();
    // Something could not be done: a file refused, a save that failed.
    void problem(const QString &text);

private:
    struct OpenJob;
    void takeOpened();
    QSettings &workspaceSettings();
    void replaced(bool unsaved);

    MeasurementSheet m_sheet;
    QString m_path;
    quint64 m_savedRevision = 0;
    std::optional<quint64> m_declinedRevision;
    QLineF m_studentLine;
    QStringList m_vertical;
    QStringList m_horizontal;
    FitModel m_model = FitModel::WithIntercept;
    bool m_fitShown = false;
    bool m_residualPlot = false;
    QString m_note; // compareLine's note while the fit is not shown
    ColumnTransform m_across = ColumnTransform::None;
    ColumnTransform m_up = ColumnTransform::None;
    // What a restore brings back once its file is read.
    struct Restoring
    {
        QString path; // the table's own file, or none
        bool kept = false; // read from the kept copy, not from the path
        bool unsaved = false;
        SheetColumn columns[MeasurementSheet::kColumns];
        int across = 0;
    };
    std::optional<Restoring> m_restoring;
    QString m_keepFolder;

    QSettings *m_settings = nullptr;
    std::unique_ptr<QSettings> m_ownSettings;
    QThread *m_thread = nullptr;
    std::shared_ptr<OpenJob> m_job;
};
