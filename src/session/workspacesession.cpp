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

const QString kGroup = u"Workspace"_s;

QStringList Boxes(const QStringList &texts)
{
    QStringList boxes = texts.mid(0, kOwnScaleBoxes);
    while (boxes.size() < kOwnScaleBoxes)
        boxes.append(QString());
    return boxes;
}

ColumnTransform TransformFrom(int nValue)
{
    if (nValue < int(ColumnTransform::None) || nValue > int(ColumnTransform::Log10))
        return ColumnTransform::None;
    return ColumnTransform(nValue);
}
} // namespace

// What the thread that opens a file and the session share.
struct CWorkspaceSession::OpenJob
{
    QString path;
    std::atomic<bool> bCancel = false;
    // Written by the thread, read once it has finished.
    CMeasurementSheet sheet;
    bool bOpened = false;
    bool bCancelled = false;
    QString reason;
};

CWorkspaceSession::CWorkspaceSession(QSettings *pSettings, QObject *parent)
    : QObject(parent)
    , m_vertical(Boxes({}))
    , m_horizontal(Boxes({}))
    , m_pSettings(pSettings)
{
}

CWorkspaceSession::~CWorkspaceSession()
{
    if (m_pThread) {
        m_pJob->bCancel = true;
        m_pThread->wait();
        delete m_pThread;
    }
}

QSettings &CWorkspaceSession::Settings()
{
    if (m_pSettings)
        return *m_pSettings;
    if (!m_pOwnSettings)
        m_pOwnSettings = std::make_unique<QSettings>();
    return *m_pOwnSettings;
}

TransformedPoints CWorkspaceSession::Points() const
{
    return TransformPoints(m_sheet, m_across, m_up);
}

LiveLineFigures CWorkspaceSession::LineFigures() const
{
    return MeasureLine(Points().points, m_studentLine);
}

FitReport CWorkspaceSession::Report() const
{
    return ReportSheetFit(m_sheet, m_model, m_across, m_up);
}

std::optional<OwnLineComparison> CWorkspaceSession::Comparison() const
{
    if (m_studentLine.isNull())
        return std::nullopt;
    return CompareWithFit(Points().points, Report(), m_studentLine);
}

QString CWorkspaceSession::ResultsText() const
{
    const FitReport report = Report();
    if (!report.bFitted)
        return report.reason;
    if (!m_bFitShown)
        return m_strNote;
    QString text = report.text;
    if (const auto comparison = Comparison())
        text += u"\n\n"_s + comparison->text;
    return text;
}

void CWorkspaceSession::NoteSheetEdited()
{
    emit sheetChanged();
    emit unsavedChanged(HasUnsavedChanges());
}

void CWorkspaceSession::Replaced(bool bUnsaved)
{
    m_nSavedRevision = bUnsaved ? kNeverSaved : m_sheet.Revision();
    m_strNote.clear();
    emit sheetReplaced();
    emit sheetChanged();
    emit unsavedChanged(HasUnsavedChanges());
    emit filePathChanged(m_path);
}

void CWorkspaceSession::NewSheet()
{
    CancelOpen();
    WaitForOpen();
    m_sheet = CMeasurementSheet();
    m_path.clear();
    m_studentLine = QLineF();
    m_vertical = Boxes({});
    m_horizontal = Boxes({});
    m_bFitShown = false;
    m_across = m_up = ColumnTransform::None;
    Replaced(false);
    emit axisTextsChanged();
    emit lineMoved();
    emit fitShown(false);
}

void CWorkspaceSession::Swap()
{
    m_sheet.Swap();
    // The line and the boxes belonged to the axes as they were.
    std::swap(m_across, m_up);
    std::swap(m_vertical, m_horizontal);
    m_studentLine = QLineF();
    NoteSheetEdited();
    emit axisTextsChanged();
    emit lineMoved();
}

void CWorkspaceSession::Open(const QString &path)
{
    if (m_pThread) {
        CancelOpen();
        WaitForOpen();
    }
    auto pJob = std::make_shared<OpenJob>();
    pJob->path = path;
    m_pJob = pJob;
    m_pThread = QThread::create([this, pJob] {
        const QFileInfo info(pJob->path);
        if (info.isDir()) {
            pJob->reason = tr("Plotwise could not open “%1”. It is a folder, not a file.")
                               .arg(info.fileName());
            return;
        }
        // Only a regular file is read: a named pipe or a device would hold
        // the reading up for ever.
        if (info.isFile() && info.size() > kMaxMeasurementBytes) {
            pJob->reason
                = tr("Plotwise could not open “%1”. The file is larger than %2 MB.")
                      .arg(info.fileName(), QString::number(kMaxMeasurementBytes / (1024 * 1024)));
            return;
        }
        QByteArray bytes;
        QString reason;
        if (!platform::ReadRegularFile(pJob->path, kMaxMeasurementBytes, &bytes, &reason)) {
            if (!reason.isEmpty())
                reason[0] = reason[0].toUpper();
            pJob->reason = tr("Plotwise could not open “%1”. %2.").arg(info.fileName(), reason);
            return;
        }
        if (pJob->bCancel) {
            pJob->bCancelled = true;
            return;
        }
        double lastSent = -1.0;
        const auto progress = [this, pJob, &lastSent](double fraction) {
            if (pJob->bCancel)
                return false;
            if (fraction - lastSent >= 0.01 || fraction >= 1.0) {
                lastSent = fraction;
                QMetaObject::invokeMethod(
                    this, [this, fraction] { emit openProgress(fraction); }, Qt::QueuedConnection);
            }
            return true;
        };
        pJob->bOpened = pJob->sheet.LoadFile(bytes, &reason, progress);
        pJob->bCancelled = !pJob->bOpened && pJob->bCancel;
        if (!pJob->bOpened)
            pJob->reason = tr("Plotwise could not open “%1”. %2").arg(info.fileName(), reason);
    });
    // A finished signal still queued for a job already taken (by
    // WaitForOpen) finds another job or none, and does nothing.
    const std::weak_ptr<OpenJob> pWeak = pJob;
    connect(m_pThread, &QThread::finished, this, [this, pWeak] {
        if (m_pJob && pWeak.lock() == m_pJob)
            TakeOpened();
    });
    m_pThread->start();
    emit openStarted();
}

void CWorkspaceSession::CancelOpen()
{
    if (m_pJob)
        m_pJob->bCancel = true;
}

void CWorkspaceSession::WaitForOpen()
{
    if (!m_pThread)
        return;
    m_pThread->wait();
    TakeOpened();
}

void CWorkspaceSession::TakeOpened()
{
    // Called by the thread's finished signal, or at once by WaitForOpen:
    // whichever comes first takes the result.
    if (!m_pThread)
        return;
    m_pThread->wait();
    delete m_pThread;
    m_pThread = nullptr;
    const std::shared_ptr<OpenJob> pJob = std::move(m_pJob);
    const std::optional<Restoring> restoring = std::exchange(m_restoring, std::nullopt);
    const bool bCancelled = pJob->bCancelled || pJob->bCancel;
    if (restoring && restoring->bKept && !pJob->bOpened && !bCancelled) {
        // A kept table without a value in it reads as no table: its
        // headings come back all the same.
        pJob->sheet = CMeasurementSheet();
        pJob->bOpened = true;
    }
    if (!pJob->bOpened) {
        if (!bCancelled)
            emit problem(pJob->reason);
        emit openFinished(false);
        return;
    }
    m_sheet = std::move(pJob->sheet);
    if (restoring) {
        m_path = restoring->path;
        if (restoring->bKept) {
            // The copy names a column without a heading "Column 1": the
            // headings come from the settings instead.
            for (int n = 0; n < CMeasurementSheet::kColumns; ++n)
                m_sheet.SetColumn(n, restoring->columns[n]);
        }
        if (restoring->nAcross != m_sheet.AcrossColumn())
            m_sheet.Swap();
    } else {
        m_path = pJob->path;
        m_studentLine = QLineF();
        m_vertical = Boxes({});
        m_horizontal = Boxes({});
        m_bFitShown = false;
        m_across = m_up = ColumnTransform::None;
    }
    Replaced(restoring && restoring->bUnsaved);
    emit axisTextsChanged();
    emit lineMoved();
    emit fitShown(m_bFitShown);
    emit openFinished(true);
}

bool CWorkspaceSession::Save()
{
    if (m_path.isEmpty())
        return false;
    return SaveAs(m_path);
}

bool CWorkspaceSession::SaveAs(const QString &path)
{
    QString message;
    if (!SaveMeasurementSheet(m_sheet, path, &message)) {
        emit problem(message);
        return false;
    }
    m_nSavedRevision = m_sheet.Revision();
    if (m_path != path) {
        m_path = path;
        emit filePathChanged(m_path);
    }
    emit unsavedChanged(false);
    return true;
}

void CWorkspaceSession::SetTransforms(ColumnTransform across, ColumnTransform up)
{
    if (across == m_across && up == m_up)
        return;
    m_across = across;
    m_up = up;
    // The line was drawn over the points as they were shown.
    m_studentLine = QLineF();
    emit sheetChanged();
    emit lineMoved();
}

void CWorkspaceSession::SetStudentLine(const QLineF &line)
{
    m_studentLine = line;
    emit lineMoved();
}

void CWorkspaceSession::SetAxisTexts(const QStringList &vertical, const QStringList &horizontal)
{
    m_vertical = Boxes(vertical);
    m_horizontal = Boxes(horizontal);
    emit axisTextsChanged();
}

OwnScaleVerdict CWorkspaceSession::CheckScale()
{
    OwnScaleVerdict verdict = CheckOwnScale(m_vertical, m_horizontal, Points().points);
    emit scaleChecked(verdict.message);
    return verdict;
}

OwnScale CWorkspaceSession::ScaleForMe()
{
    const TransformedPoints points = Points();
    OwnScale scale = ::ScaleForMe(
        points.points, SheetHeading(points.across), SheetHeading(points.up), kOwnScaleBoxes);
    if (scale.across.bFound)
        m_horizontal = Boxes(scale.across.texts);
    if (scale.up.bFound)
        m_vertical = Boxes(scale.up.texts);
    emit axisTextsChanged();
    emit scaleChecked(scale.text);
    return scale;
}

void CWorkspaceSession::ShowFit(bool bShow)
{
    m_bFitShown = bShow;
    if (bShow)
        m_strNote.clear();
    emit fitShown(bShow);
}

void CWorkspaceSession::CompareLine(const QLineF &line)
{
    const FitReport report = Report();
    if (!report.bFitted) {
        emit lineCompared(report.reason);
        return;
    }
    if (!m_bFitShown) {
        const QString note = tr("To compare your line with the best fit line, press \"Show best "
                                "fit\" first.");
        if (m_strNote != note) {
            m_strNote = note;
            emit resultsChanged();
        }
        emit lineCompared(note);
        return;
    }
    if (line.isNull()) {
        emit lineCompared(tr("There is no line of yours on the graph to compare yet."));
        return;
    }
    if (const auto comparison = CompareWithFit(Points().points, report, line))
        emit lineCompared(comparison->text);
    else
        emit lineCompared(tr("Your line stands upright: it has no slope to compare."));
}

void CWorkspaceSession::ShowResidualPlot(bool bShow)
{
    if (m_bResidualPlot == bShow)
        return;
    m_bResidualPlot = bShow;
    emit fitShown(m_bFitShown);
}

void CWorkspaceSession::SetModel(FitModel model)
{
    if (model == m_model)
        return;
    m_model = model;
    emit fitShown(m_bFitShown);
}

QString CWorkspaceSession::KeepFolder() const
{
    if (!m_keepFolder.isEmpty())
        return m_keepFolder;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void CWorkspaceSession::Remember(bool bKeepChanges)
{
    QSettings &settings = Settings();
    settings.beginGroup(kGroup);
    settings.remove(QString());
    const QString kept = QDir(KeepFolder()).filePath(u"workspace.csv"_s);
    const bool bDiscard = !bKeepChanges && HasUnsavedChanges();
    if (bDiscard && m_path.isEmpty()) {
        // A table never saved and let go: nothing comes back.
        if (QFileInfo(kept).isFile())
            QFile::remove(kept);
        settings.endGroup();
        settings.sync();
        return;
    }
    settings.setValue(u"path"_s, m_path);
    if (bDiscard) {
        // The file as it is on disk, read afresh: no copy, and the columns
        // the way the file has them.
        if (QFileInfo(kept).isFile())
            QFile::remove(kept);
    } else if (m_path.isEmpty() || HasUnsavedChanges()) {
        QString message;
        if (!QDir().mkpath(KeepFolder()) || !SaveMeasurementSheet(m_sheet, kept, &message)) {
            emit problem(message.isEmpty()
                    ? tr("Plotwise could not keep the table: the folder %1 cannot be made.")
                          .arg(QDir::toNativeSeparators(KeepFolder()))
                    : message);
        } else {
            settings.setValue(u"kept"_s, kept);
            settings.setValue(u"unsaved"_s, HasUnsavedChanges());
            for (int n = 0; n < CMeasurementSheet::kColumns; ++n) {
                settings.setValue(u"quantity%1"_s.arg(n), m_sheet.Column(n).quantity);
                settings.setValue(u"unit%1"_s.arg(n), m_sheet.Column(n).unit);
            }
        }
    } else if (QFileInfo(kept).isFile()) {
        // Saved in its own file: the copy of an earlier run is of no use.
        QFile::remove(kept);
    }
    if (!bDiscard)
        settings.setValue(u"across"_s, m_sheet.AcrossColumn());
    settings.setValue(u"transformAcross"_s, int(m_across));
    settings.setValue(u"transformUp"_s, int(m_up));
    settings.setValue(u"vertical"_s, m_vertical);
    settings.setValue(u"horizontal"_s, m_horizontal);
    settings.setValue(u"fitShown"_s, m_bFitShown);
    settings.setValue(u"throughOrigin"_s, m_model == FitModel::ThroughOrigin);
    settings.setValue(u"residualPlot"_s, m_bResidualPlot);
    settings.endGroup();
    settings.sync();
}

bool CWorkspaceSession::Restore()
{
    QSettings &settings = Settings();
    settings.beginGroup(kGroup);
    const bool bAny = settings.contains(u"path"_s);
    Restoring restoring;
    restoring.path = settings.value(u"path"_s).toString();
    const QString kept = settings.value(u"kept"_s).toString();
    restoring.bKept = !kept.isEmpty();
    restoring.bUnsaved = settings.value(u"unsaved"_s).toBool();
    for (int n = 0; n < CMeasurementSheet::kColumns; ++n) {
        restoring.columns[n].quantity = settings.value(u"quantity%1"_s.arg(n)).toString();
        restoring.columns[n].unit = settings.value(u"unit%1"_s.arg(n)).toString();
    }
    restoring.nAcross = settings.value(u"across"_s).toInt() == 1 ? 1 : 0;
    const ColumnTransform across = TransformFrom(settings.value(u"transformAcross"_s).toInt());
    const ColumnTransform up = TransformFrom(settings.value(u"transformUp"_s).toInt());
    const QStringList vertical = settings.value(u"vertical"_s).toStringList();
    const QStringList horizontal = settings.value(u"horizontal"_s).toStringList();
    const bool bFit = settings.value(u"fitShown"_s).toBool();
    const bool bOrigin = settings.value(u"throughOrigin"_s).toBool();
    const bool bResidual = settings.value(u"residualPlot"_s).toBool();
    settings.endGroup();
    if (!bAny || (!restoring.bKept && restoring.path.isEmpty()))
        return false;

    CancelOpen();
    WaitForOpen();
    m_across = across;
    m_up = up;
    m_vertical = Boxes(vertical);
    m_horizontal = Boxes(horizontal);
    m_bFitShown = bFit;
    m_model = bOrigin ? FitModel::ThroughOrigin : FitModel::WithIntercept;
    m_bResidualPlot = bResidual;
    m_studentLine = QLineF();
    Open(restoring.bKept ? kept : restoring.path);
    m_restoring = restoring;
    return true;
}
