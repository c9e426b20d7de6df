// SPDX-License-Identifier: MIT
#include "session/workspacesession.h"

#include "exercise/measurementfile.h"
#include "exercise/measurementsave.h"
#include "platform/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {
// A value that a sheet's count of changes never reaches: noted as the count
// at the last save, it keeps a table restored with unsaved changes unsaved.
constexpr quint64 kNeverSaved = ~quint64(0);

// remember() and restore() both work inside this group, so neither touches the keys the
// application keeps elsewhere in the same settings.
const QString kGroup = u"Workspace"_s;

// Gives a list of exactly kOwnScaleBoxes texts: extra ones are cut off the end and missing ones
// are filled with empty strings. Lists from callers and from the settings pass through here, so a
// stored list two texts short comes back with two empty boxes at its end.
QStringList boxes(const QStringList &texts)
{
    QStringList boxes = texts.mid(0, kOwnScaleBoxes);
    while (boxes.size() < kOwnScaleBoxes)
        boxes.append(QString());
    return boxes;
}

// Turns a number read from the settings into a function. The range is tested before the cast, so a
// number outside None to Log10 becomes None and not an enumerator that does not exist.
ColumnTransform transformFrom(int nValue)
{
    if (nValue < int(ColumnTransform::None) || nValue > int(ColumnTransform::Log10))
        return ColumnTransform::None;
    return ColumnTransform(nValue);
}
} // namespace

// What the thread that opens a file and the session share.
struct WorkspaceSession::OpenJob
{
    QString path;
    // The one member both threads use while the job runs, hence atomic. The session sets it; the
    // thread looks at it between steps and stops of its own accord.
    std::atomic<bool> cancel = false;
    // Written by the thread, read once it has finished.
    MeasurementSheet sheet;
    bool opened = false;
    bool cancelled = false;
    QString reason;
};

WorkspaceSession::WorkspaceSession(QSettings *settings, QObject *parent)
    : QObject(parent)
    , m_vertical(boxes({}))
    , m_horizontal(boxes({}))
    , m_settings(settings)
{
}

// The thread's code uses this object, so it has to end before the members go. The result is
// dropped here: waitForOpen() would take it in and send signals from an object being destroyed.
WorkspaceSession::~WorkspaceSession()
{
    if (m_thread) {
        m_job->cancel = true;
        m_thread->wait();
        delete m_thread;
    }
}

QSettings &WorkspaceSession::workspaceSettings()
{
    if (m_settings)
        return *m_settings;
    // The application's own settings are made at first need, so a session that was given settings
    // does not create any.
    if (!m_ownSettings)
        m_ownSettings = std::make_unique<QSettings>();
    return *m_ownSettings;
}

// Worked out afresh from the sheet and the two functions at each call; nothing is stored that an
// edit would have to bring up to date.
TransformedPoints WorkspaceSession::points() const
{
    return transformPoints(m_sheet, m_across, m_up);
}

LiveLineFigures WorkspaceSession::lineFigures() const
{
    return measureLine(points().points, m_studentLine);
}

FitReport WorkspaceSession::fitReport() const
{
    return reportSheetFit(m_sheet, m_model, m_across, m_up);
}

// Needs a line that is not null, meaning its two ends differ. The points and the fit are both
// taken through the current functions, so the line is measured in the same values.
std::optional<OwnLineComparison> WorkspaceSession::lineComparison() const
{
    if (m_studentLine.isNull())
        return std::nullopt;
    return compareWithFit(points().points, fitReport(), m_studentLine);
}

QString WorkspaceSession::resultsText() const
{
    // The order of the tests matters: a table that cannot be fitted gives its reason even while
    // the fit is hidden, and compareLine's note appears just when a fit exists but is not shown.
    const FitReport report = fitReport();
    if (!report.fitted)
        return report.reason;
    if (!m_fitShown)
        return m_note;
    QString text = report.text;
    if (const auto comparison = lineComparison())
        text += u"\n\n"_s + comparison->text;
    return text;
}

void WorkspaceSession::noteSheetEdited()
{
    emit sheetChanged();
    emit unsavedChanged(hasUnsavedChanges());
}

// Last step of putting in a whole new sheet. The sheet and m_path must be final before the call,
// since the revision noted here is the one that counts as saved, and the slots read both.
void WorkspaceSession::replaced(bool unsaved)
{
    m_savedRevision = unsaved ? kNeverSaved : m_sheet.revision();
    m_note.clear();
    emit sheetReplaced();
    emit sheetChanged();
    emit unsavedChanged(hasUnsavedChanges());
    emit filePathChanged(m_path);
}

void WorkspaceSession::newSheet()
{
    // A file still being read would otherwise finish later and replace the new table. If it has
    // already been read, waitForOpen() takes it in first and the lines below clear it again.
    cancelOpen();
    waitForOpen();
    m_sheet = MeasurementSheet();
    m_path.clear();
    m_studentLine = QLineF();
    m_vertical = boxes({});
    m_horizontal = boxes({});
    m_fitShown = false;
    m_across = m_up = ColumnTransform::None;
    replaced(false);
    emit axisTextsChanged();
    emit lineMoved();
    emit fitShown(false);
}

void WorkspaceSession::swap()
{
    // The functions and the typed texts go along with their columns: if across was shown through
    // Log10 and up through None, up now has Log10 and across has None.
    m_sheet.swap();
    // The line and the boxes belonged to the axes as they were.
    std::swap(m_across, m_up);
    std::swap(m_vertical, m_horizontal);
    m_studentLine = QLineF();
    noteSheetEdited();
    emit axisTextsChanged();
    emit lineMoved();
}

void WorkspaceSession::open(const QString &path)
{
    if (m_thread) {
        cancelOpen();
        waitForOpen();
    }
    auto job = std::make_shared<OpenJob>();
    job->path = path;
    m_job = job;
    // The job is captured as a shared pointer, so thread and session each hold it. The thread
    // writes just to the job and leaves the session's members alone; the sheet changes later, in
    // takeOpened().
    m_thread = QThread::create([this, job] {
        const QFileInfo info(job->path);
        if (info.isDir()) {
            job->reason = tr("Plotwise could not open “%1”. It is a folder, not a file.")
                              .arg(info.fileName());
            return;
        }
        // Only a regular file is read: a named pipe or a device would hold
        // the reading up for ever.
        if (info.isFile() && info.size() > kMaxMeasurementBytes) {
            job->reason
                = tr("Plotwise could not open “%1”. The file is larger than %2 MB.")
                      .arg(info.fileName(), QString::number(kMaxMeasurementBytes / (1024 * 1024)));
            return;
        }
        QByteArray bytes;
        QString reason;
        // The limit is passed on as well, so the reading has a bound of its own and does not rest
        // on the size asked for above.
        if (!platform::readRegularFile(job->path, kMaxMeasurementBytes, &bytes, &reason)) {
            // The reason becomes a sentence of its own in the message, so it starts with a
            // capital. An empty one has no first character to change.
            if (!reason.isEmpty())
                reason[0] = reason[0].toUpper();
            job->reason = tr("Plotwise could not open “%1”. %2.").arg(info.fileName(), reason);
            return;
        }
        if (job->cancel) {
            job->cancelled = true;
            return;
        }
        // Starting below zero lets the first report through, even at 0. After that a step of at
        // least 0.01 is needed: with 0.25 sent, 0.255 is held back and 0.27 goes out. The end goes
        // out however small the step.
        double lastSent = -1.0;
        const auto progress = [this, job, &lastSent](double fraction) {
            if (job->cancel)
                return false;
            if (fraction - lastSent >= 0.01 || fraction >= 1.0) {
                lastSent = fraction;
                // Queued, so that openProgress is emitted on the session's thread and its slots
                // may touch widgets.
                QMetaObject::invokeMethod(
                    this, [this, fraction] { emit openProgress(fraction); }, Qt::QueuedConnection);
            }
            return true;
        };
        job->opened = job->sheet.loadFile(bytes, &reason, progress);
        // A table read to its end does not count as cancelled, even when the flag was set in the
        // last moments.
        job->cancelled = !job->opened && job->cancel;
        if (!job->opened)
            job->reason = tr("Plotwise could not open “%1”. %2").arg(info.fileName(), reason);
    });
    // A finished signal still queued for a job already taken (by
    // waitForOpen) finds another job or none, and does nothing.
    const std::weak_ptr<OpenJob> weak = job;
    connect(m_thread, &QThread::finished, this, [this, weak] {
        // The test of m_job comes first because a job already gone locks to null, which would
        // equal an empty m_job.
        if (m_job && weak.lock() == m_job)
            takeOpened();
    });
    m_thread->start();
    emit openStarted();
}

// Only sets the flag and returns at once. The thread notices it at its next check, and
// openFinished follows when takeOpened() runs.
void WorkspaceSession::cancelOpen()
{
    if (m_job)
        m_job->cancel = true;
}

void WorkspaceSession::waitForOpen()
{
    if (!m_thread)
        return;
    m_thread->wait();
    takeOpened();
}

void WorkspaceSession::takeOpened()
{
    // Called by the thread's finished signal, or at once by waitForOpen:
    // whichever comes first takes the result.
    if (!m_thread)
        return;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    // Job, thread and restoring data are all taken out of the members before a signal is sent, so
    // a slot finds isOpening() false and can start another file.
    const std::shared_ptr<OpenJob> job = std::move(m_job);
    const std::optional<Restoring> restoring = std::exchange(m_restoring, std::nullopt);
    const bool cancelled = job->cancelled || job->cancel;
    if (restoring && restoring->kept && !job->opened && !cancelled) {
        // A kept table without a value in it reads as no table: its
        // headings come back all the same.
        job->sheet = MeasurementSheet();
        job->opened = true;
    }
    // A refusal is told through problem, a cancellation is not; both end in openFinished(false)
    // with the sheet and its path left alone.
    if (!job->opened) {
        if (!cancelled)
            emit problem(job->reason);
        emit openFinished(false);
        return;
    }
    m_sheet = std::move(job->sheet);
    if (restoring) {
        m_path = restoring->path;
        if (restoring->kept) {
            // The copy names a column without a heading "Column 1": the
            // headings come from the settings instead.
            for (int n = 0; n < MeasurementSheet::kColumns; ++n)
                m_sheet.setColumn(n, restoring->columns[n]);
        }
        // The sheet's own swap, not the session's: the functions and boxes were stored for the
        // axes as they should end up, so only the columns have to turn.
        if (restoring->across != m_sheet.acrossColumn())
            m_sheet.swap();
    } else {
        // An ordinary open starts with a clear graph. The model and the residual plot setting are
        // kept from the table before.
        m_path = job->path;
        m_studentLine = QLineF();
        m_vertical = boxes({});
        m_horizontal = boxes({});
        m_fitShown = false;
        m_across = m_up = ColumnTransform::None;
    }
    // Comes after setColumn() and swap(), so that changes made while restoring are not taken for
    // the student's. Only a copy that was noted as unsaved comes back unsaved.
    replaced(restoring && restoring->unsaved);
    emit axisTextsChanged();
    emit lineMoved();
    emit fitShown(m_fitShown);
    emit openFinished(true);
}

bool WorkspaceSession::save()
{
    if (m_path.isEmpty())
        return false;
    return saveAs(m_path);
}

bool WorkspaceSession::saveAs(const QString &path)
{
    QString message;
    if (!saveMeasurementSheet(m_sheet, path, &message)) {
        emit problem(message);
        return false;
    }
    // Noted only after the file was written; a failed save leaves the table unsaved, with its old
    // path.
    m_savedRevision = m_sheet.revision();
    if (m_path != path) {
        m_path = path;
        emit filePathChanged(m_path);
    }
    emit unsavedChanged(false);
    return true;
}

void WorkspaceSession::setTransforms(ColumnTransform across, ColumnTransform up)
{
    // Setting the same functions again must not cost the student the line.
    if (across == m_across && up == m_up)
        return;
    m_across = across;
    m_up = up;
    // The line was drawn over the points as they were shown.
    m_studentLine = QLineF();
    emit sheetChanged();
    emit lineMoved();
}

void WorkspaceSession::setStudentLine(const QLineF &line)
{
    m_studentLine = line;
    emit lineMoved();
}

void WorkspaceSession::setAxisTexts(const QStringList &vertical, const QStringList &horizontal)
{
    m_vertical = boxes(vertical);
    m_horizontal = boxes(horizontal);
    emit axisTextsChanged();
}

OwnScaleVerdict WorkspaceSession::checkScale()
{
    OwnScaleVerdict verdict = checkOwnScale(m_vertical, m_horizontal, points().points);
    emit scaleChecked(verdict.message);
    return verdict;
}

OwnScale WorkspaceSession::scaleForMe()
{
    const TransformedPoints points = this->points();
    // The leading colons reach the free function, which this method's name would hide. An axis for
    // which no scale was found keeps the texts typed there.
    OwnScale scale = ::scaleForMe(
        points.points, sheetHeading(points.across), sheetHeading(points.up), kOwnScaleBoxes);
    if (scale.across.found)
        m_horizontal = boxes(scale.across.texts);
    if (scale.up.found)
        m_vertical = boxes(scale.up.texts);
    emit axisTextsChanged();
    emit scaleChecked(scale.text);
    return scale;
}

void WorkspaceSession::showFit(bool show)
{
    m_fitShown = show;
    // The note asks for the fit to be shown, so it has no place once it is.
    if (show)
        m_note.clear();
    emit fitShown(show);
}

void WorkspaceSession::compareLine(const QLineF &line)
{
    const FitReport report = fitReport();
    if (!report.fitted) {
        emit lineCompared(report.reason);
        return;
    }
    if (!m_fitShown) {
        const QString note = tr("To compare your line with the best fit line, press \"Show best "
                                "fit\" first.");
        // Asking again with the note already in the results sends the answer but not
        // resultsChanged, as the results text is the same.
        if (m_note != note) {
            m_note = note;
            emit resultsChanged();
        }
        emit lineCompared(note);
        return;
    }
    if (line.isNull()) {
        emit lineCompared(tr("There is no line of yours on the graph to compare yet."));
        return;
    }
    // The line given is compared, not m_studentLine. Nothing comes back for an upright line, so
    // that case has its own answer.
    if (const auto comparison = compareWithFit(points().points, report, line))
        emit lineCompared(comparison->text);
    else
        emit lineCompared(tr("Your line stands upright: it has no slope to compare."));
}

void WorkspaceSession::showResidualPlot(bool show)
{
    if (m_residualPlot == show)
        return;
    m_residualPlot = show;
    emit fitShown(m_fitShown);
}

void WorkspaceSession::setModel(FitModel model)
{
    if (model == m_model)
        return;
    m_model = model;
    emit fitShown(m_fitShown);
}

QString WorkspaceSession::keepFolder() const
{
    if (!m_keepFolder.isEmpty())
        return m_keepFolder;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void WorkspaceSession::remember(bool keepChanges)
{
    QSettings &settings = workspaceSettings();
    settings.beginGroup(kGroup);
    // An empty key removes everything in the current group. Keys written only in some cases, such
    // as "kept", therefore cannot linger from an earlier run and mislead restore().
    settings.remove(QString());
    const QString kept = QDir(keepFolder()).filePath(u"workspace.csv"_s);
    const bool discard = !keepChanges && hasUnsavedChanges();
    if (discard && m_path.isEmpty()) {
        // A table never saved and let go: nothing comes back.
        if (QFileInfo(kept).isFile())
            QFile::remove(kept);
        settings.endGroup();
        settings.sync();
        return;
    }
    settings.setValue(u"path"_s, m_path);
    if (discard) {
        // The file as it is on disk, read afresh: no copy, and the columns
        // the way the file has them.
        if (QFileInfo(kept).isFile())
            QFile::remove(kept);
    } else if (m_path.isEmpty() || hasUnsavedChanges()) {
        QString message;
        // The folder is made first; if that fails, no save is tried and the message stays empty,
        // which is how the two failures are told apart below.
        if (!QDir().mkpath(keepFolder()) || !saveMeasurementSheet(m_sheet, kept, &message)) {
            emit problem(message.isEmpty()
                    ? tr("Plotwise could not keep the table: the folder %1 cannot be made.")
                          .arg(QDir::toNativeSeparators(keepFolder()))
                    : message);
        } else {
            // Written only once the copy exists. After a failure restore() finds no "kept" and
            // falls back on the path. An untouched new table is kept too, with "unsaved" false.
            settings.setValue(u"kept"_s, kept);
            settings.setValue(u"unsaved"_s, hasUnsavedChanges());
            for (int n = 0; n < MeasurementSheet::kColumns; ++n) {
                settings.setValue(u"quantity%1"_s.arg(n), m_sheet.column(n).quantity);
                settings.setValue(u"unit%1"_s.arg(n), m_sheet.column(n).unit);
            }
        }
    } else if (QFileInfo(kept).isFile()) {
        // Saved in its own file: the copy of an earlier run is of no use.
        QFile::remove(kept);
    }
    // Left out when changes are dropped; restore() then reads the missing value as 0.
    if (!discard)
        settings.setValue(u"across"_s, m_sheet.acrossColumn());
    settings.setValue(u"transformAcross"_s, int(m_across));
    settings.setValue(u"transformUp"_s, int(m_up));
    settings.setValue(u"vertical"_s, m_vertical);
    settings.setValue(u"horizontal"_s, m_horizontal);
    settings.setValue(u"fitShown"_s, m_fitShown);
    settings.setValue(u"throughOrigin"_s, m_model == FitModel::ThroughOrigin);
    settings.setValue(u"residualPlot"_s, m_residualPlot);
    settings.endGroup();
    settings.sync();
}

bool WorkspaceSession::restore()
{
    QSettings &settings = workspaceSettings();
    settings.beginGroup(kGroup);
    // remember() writes "path" even when it is empty, so its presence tells that a workspace was
    // stored. With an empty path and no copy, there is still no table to read.
    const bool any = settings.contains(u"path"_s);
    Restoring restoring;
    restoring.path = settings.value(u"path"_s).toString();
    const QString kept = settings.value(u"kept"_s).toString();
    restoring.kept = !kept.isEmpty();
    restoring.unsaved = settings.value(u"unsaved"_s).toBool();
    for (int n = 0; n < MeasurementSheet::kColumns; ++n) {
        restoring.columns[n].quantity = settings.value(u"quantity%1"_s.arg(n)).toString();
        restoring.columns[n].unit = settings.value(u"unit%1"_s.arg(n)).toString();
    }
    // Anything but 1 counts as column 0, so a damaged setting cannot name a column that does not
    // exist.
    restoring.across = settings.value(u"across"_s).toInt() == 1 ? 1 : 0;
    const ColumnTransform across = transformFrom(settings.value(u"transformAcross"_s).toInt());
    const ColumnTransform up = transformFrom(settings.value(u"transformUp"_s).toInt());
    const QStringList vertical = settings.value(u"vertical"_s).toStringList();
    const QStringList horizontal = settings.value(u"horizontal"_s).toStringList();
    const bool fit = settings.value(u"fitShown"_s).toBool();
    const bool origin = settings.value(u"throughOrigin"_s).toBool();
    const bool residual = settings.value(u"residualPlot"_s).toBool();
    settings.endGroup();
    if (!any || (!restoring.kept && restoring.path.isEmpty()))
        return false;

    // Has to come before the members are set: an earlier file taken in here would reset the boxes,
    // the functions and the fit.
    cancelOpen();
    waitForOpen();
    m_across = across;
    m_up = up;
    m_vertical = boxes(vertical);
    m_horizontal = boxes(horizontal);
    m_fitShown = fit;
    m_model = origin ? FitModel::ThroughOrigin : FitModel::WithIntercept;
    m_residualPlot = residual;
    m_studentLine = QLineF();
    open(restoring.kept ? kept : restoring.path);
    // Set after open(), because taking in an earlier job would use it up. The thread's finished
    // signal arrives through the event loop, so takeOpened() finds it in place.
    m_restoring = restoring;
    return true;
}
