// SPDX-License-Identifier: MIT
#include "app/workspacepane.h"

#include "app/commands.h"
#include "app/measurementtable.h"
#include "dialogs/messagedlg.h"
#include "exercise/columntransform.h"
#include "exercise/measurementmodel.h"
#include "session/workspacesession.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
QString UpName(ColumnTransform transform)
{
    return TransformName(transform).replace(u'x', u'y');
}

QPushButton *MakeButton(const QString &strText, const QString &strName, QWidget *parent)
{
    auto *pButton = new QPushButton(strText, parent);
    pButton->setObjectName(strName);
    pButton->setAutoDefault(false);
    return pButton;
}
} // namespace

bool IsMeasurementFileName(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"csv"_s || suffix == u"tsv"_s || suffix == u"txt"_s;
}

CWorkspacePane::CWorkspacePane(CWorkspaceSession &session, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
{
    setAcceptDrops(true);
    m_pModel = new CMeasurementModel(m_session.Sheet(), this);

    auto *pLayout = new QVBoxLayout(this);
    auto *pTitle = new QLabel(tr("My own data"), this);
    QFont titleFont = pTitle->font();
    titleFont.setBold(true);
    pTitle->setFont(titleFont);
    pLayout->addWidget(pTitle);

    auto *pHeadings = new QFormLayout;
    for (int n = 0; n < 2; ++n) {
        m_pHeading[n] = new QLineEdit(this);
        m_pHeading[n]->setObjectName(u"heading%1"_s.arg(n + 1));
        m_pHeading[n]->setPlaceholderText(n == 0 ? tr("Current (mA)") : tr("Voltage (V)"));
        const QString strName = tr("Column %1 heading").arg(n + 1);
        m_pHeading[n]->setAccessibleName(strName);
        m_pHeading[n]->setAccessibleDescription(tr("A quantity and its unit in brackets"));
        pHeadings->addRow(strName + u':', m_pHeading[n]);
        connect(m_pHeading[n], &QLineEdit::editingFinished, this,
            [this, n] { m_pModel->setHeaderData(n, Qt::Horizontal, m_pHeading[n]->text()); });
    }
    pLayout->addLayout(pHeadings);

    m_pTable = new CMeasurementTable(*m_pModel, this);
    m_pTable->setObjectName(u"dataTable"_s);
    m_pTable->setAccessibleName(tr("Measurements"));
    m_pTable->setAccessibleDescription(
        tr("Type a value into a cell, Enter for the cell below; Ctrl+V pastes rows from a "
           "spreadsheet, Delete empties the cells chosen, Ctrl+Insert inserts a row and "
           "Ctrl+Delete removes the rows chosen."));
    pLayout->addWidget(m_pTable, 1);

    auto *pAxes = new QHBoxLayout;
    m_pAxes = new QLabel(this);
    m_pAxes->setObjectName(u"axesLabel"_s);
    m_pAxes->setWordWrap(true);
    pAxes->addWidget(m_pAxes, 1);
    m_pSwap = MakeButton(tr("Swap axes"), u"swapButton"_s, this);
    m_pSwap->setAccessibleName(tr("Swap axes"));
    m_pSwap->setAccessibleDescription(tr("Puts the other column across the graph"));
    pAxes->addWidget(m_pSwap);
    pLayout->addLayout(pAxes);

    auto *pShown = new QFormLayout;
    m_pAcross = new QComboBox(this);
    m_pAcross->setObjectName(u"acrossTransform"_s);
    m_pUp = new QComboBox(this);
    m_pUp->setObjectName(u"upTransform"_s);
    for (int n = int(ColumnTransform::None); n <= int(ColumnTransform::Log10); ++n) {
        m_pAcross->addItem(TransformName(ColumnTransform(n)), n);
        m_pUp->addItem(UpName(ColumnTransform(n)), n);
    }
    m_pAcross->setAccessibleName(tr("Across shown as"));
    m_pUp->setAccessibleName(tr("Up shown as"));
    pShown->addRow(tr("Across shown as:"), m_pAcross);
    pShown->addRow(tr("Up shown as:"), m_pUp);
    pLayout->addLayout(pShown);
    const auto transformChosen = [this] {
        m_session.SetTransforms(ColumnTransform(m_pAcross->currentData().toInt()),
            ColumnTransform(m_pUp->currentData().toInt()));
    };
    connect(m_pAcross, &QComboBox::activated, this, transformChosen);
    connect(m_pUp, &QComboBox::activated, this, transformChosen);

    auto *pButtons = new QGridLayout;
    m_pCheckScale = MakeButton(tr("Check my scale"), u"checkScaleButton"_s, this);
    m_pScaleForMe = MakeButton(tr("Scale for me"), u"scaleForMeButton"_s, this);
    m_pShowFit = MakeButton(tr("Show best fit"), u"showFitButton"_s, this);
    m_pShowFit->setCheckable(true);
    m_pOrigin = new QCheckBox(tr("through the origin"), this);
    m_pOrigin->setObjectName(u"throughOriginBox"_s);
    m_pResidualPlot = new QCheckBox(tr("Residual plot"), this);
    m_pResidualPlot->setObjectName(u"residualPlotBox"_s);
    m_pResidualPlot->setEnabled(false);
    for (QAbstractButton *pButton : { (QAbstractButton *)m_pCheckScale,
             (QAbstractButton *)m_pScaleForMe, (QAbstractButton *)m_pShowFit,
             (QAbstractButton *)m_pOrigin, (QAbstractButton *)m_pResidualPlot })
        pButton->setAccessibleName(pButton->text());
    pButtons->addWidget(m_pCheckScale, 0, 0);
    pButtons->addWidget(m_pScaleForMe, 0, 1);
    pButtons->addWidget(m_pShowFit, 1, 0);
    pButtons->addWidget(m_pOrigin, 1, 1);
    pButtons->addWidget(m_pResidualPlot, 2, 1);
    pLayout->addLayout(pButtons);

    m_pResults = new QPlainTextEdit(this);
    m_pResults->setObjectName(u"resultsText"_s);
    m_pResults->setReadOnly(true);
    m_pResults->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_pResults->setFocusPolicy(Qt::StrongFocus);
    m_pResults->setTabChangesFocus(true);
    m_pResults->setAccessibleName(tr("Results"));
    pLayout->addWidget(m_pResults, 1);

    auto *pBottom = new QHBoxLayout;
    m_pCopy = MakeButton(tr("Copy results"), u"copyResultsButton"_s, this);
    m_pCopy->setAccessibleName(m_pCopy->text());
    m_pBack = MakeButton(tr("< Back to lessons"), u"backButton"_s, this);
    m_pBack->setAccessibleName(tr("Back to lessons"));
    pBottom->addWidget(m_pCopy);
    pBottom->addStretch(1);
    pBottom->addWidget(m_pBack);
    pLayout->addLayout(pBottom);

    connect(m_pSwap, &QPushButton::clicked, &m_session, &CWorkspaceSession::Swap);
    connect(m_pCheckScale, &QPushButton::clicked, this, [this] { m_session.CheckScale(); });
    connect(m_pScaleForMe, &QPushButton::clicked, this, [this] { m_session.ScaleForMe(); });
    connect(m_pShowFit, &QPushButton::toggled, &m_session, &CWorkspaceSession::ShowFit);
    connect(m_pOrigin, &QCheckBox::toggled, this, [this](bool bOrigin) {
        m_session.SetModel(bOrigin ? FitModel::ThroughOrigin : FitModel::WithIntercept);
    });
    connect(m_pResidualPlot, &QCheckBox::toggled, &m_session, &CWorkspaceSession::ShowResidualPlot);
    connect(m_pCopy, &QPushButton::clicked, this, &CWorkspacePane::CopyResults);
    connect(m_pBack, &QPushButton::clicked, this, &CWorkspacePane::BackToLessons);

    connect(
        m_pModel, &CMeasurementModel::sheetEdited, &m_session, &CWorkspaceSession::NoteSheetEdited);
    connect(&m_session, &CWorkspaceSession::sheetReplaced, this, [this] {
        m_pModel->Reset();
        m_strScaleText.clear();
        ShowHeadings();
    });
    connect(&m_session, &CWorkspaceSession::sheetChanged, this, [this] {
        ShowHeadings();
        ShowResults();
    });
    connect(&m_session, &CWorkspaceSession::fitShown, this, [this](bool bShown) {
        const QSignalBlocker blockFit(m_pShowFit);
        const QSignalBlocker blockOrigin(m_pOrigin);
        const QSignalBlocker blockResiduals(m_pResidualPlot);
        m_pShowFit->setChecked(bShown);
        // The residuals are from the fit: there is a plot of them only while
        // the fit is shown.
        m_pResidualPlot->setEnabled(bShown);
        m_pResidualPlot->setChecked(m_session.ResidualPlot());
        m_pOrigin->setChecked(m_session.Model() == FitModel::ThroughOrigin);
        ShowResults();
    });
    connect(&m_session, &CWorkspaceSession::lineMoved, this, &CWorkspacePane::ShowResults);
    connect(&m_session, &CWorkspaceSession::resultsChanged, this, &CWorkspacePane::ShowResults);
    connect(&m_session, &CWorkspaceSession::scaleChecked, this, [this](const QString &strText) {
        m_strScaleText = strText;
        ShowResults();
    });
    connect(&m_session, &CWorkspaceSession::problem, this, &CWorkspacePane::ShowProblem);
    connect(&m_session, &CWorkspaceSession::openProgress, this, [this](double fraction) {
        OpenStarted();
        m_pProgress->setValue(int(fraction * 1000.0));
    });
    connect(&m_session, &CWorkspaceSession::openStarted, this, [this] { SetEditable(false); });
    connect(&m_session, &CWorkspaceSession::openFinished, this, &CWorkspacePane::OpenEnded);

    m_fnAskOpen = [](QWidget *pParent) {
        return QFileDialog::getOpenFileName(pParent, tr("Open data"), QString(),
            tr("Measurements (*.csv *.tsv *.txt);;All files (*)"));
    };
    m_fnAskSave = [](QWidget *pParent) {
        QString path = QFileDialog::getSaveFileName(
            pParent, tr("Save data as"), QString(), tr("CSV files (*.csv)"));
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += u".csv"_s;
        return path;
    };
    ShowHeadings();
    ShowResults();
}

CWorkspacePane::~CWorkspacePane()
{
    // The controls go after the pane's own part: a heading box that loses
    // the focus then must not reach it.
    for (QObject *pChild : findChildren<QObject *>())
        disconnect(pChild, nullptr, this, nullptr);
    disconnect(&m_session, nullptr, this, nullptr);
}

void CWorkspacePane::ShowHeadings()
{
    for (int n = 0; n < 2; ++n) {
        const QString heading = m_session.Sheet().Heading(n);
        if (m_pHeading[n]->text() != heading)
            m_pHeading[n]->setText(heading);
    }
    // The headings as the graph shows them, each through its function.
    const CMeasurementSheet &sheet = m_session.Sheet();
    const auto name = [&sheet](ColumnTransform transform, int nColumn) {
        const QString heading = SheetHeading(TransformedColumn(transform, sheet.Column(nColumn)));
        return heading.isEmpty() ? tr("column %1").arg(nColumn + 1) : heading;
    };
    m_pAxes->setText(tr("Across: %1. Up: %2.")
                         .arg(name(m_session.AcrossTransform(), sheet.AcrossColumn()),
                             name(m_session.UpTransform(), sheet.UpColumn())));
    m_pSwap->setAccessibleDescription(
        tr("Puts the other column across the graph. %1").arg(m_pAxes->text()));
    m_pAcross->setCurrentIndex(m_pAcross->findData(int(m_session.AcrossTransform())));
    m_pUp->setCurrentIndex(m_pUp->findData(int(m_session.UpTransform())));
}

void CWorkspacePane::ShowResults()
{
    QStringList parts;
    const CMeasurementSheet &sheet = m_session.Sheet();
    const qsizetype nProblems = sheet.ProblemCount();
    if (nProblems > 0) {
        constexpr qsizetype kShown = 5;
        QStringList lines;
        for (const SheetProblem &problem : sheet.Problems(kShown))
            lines.append(problem.text);
        if (nProblems > kShown)
            lines.append(
                tr("%1 more cells are left out of the graph and the fit.").arg(nProblems - kShown));
        parts.append(lines.join(u'\n'));
    }
    if (!m_strScaleText.isEmpty())
        parts.append(m_strScaleText);
    const QString strFit = m_session.ResultsText();
    if (!strFit.isEmpty())
        parts.append(strFit);
    const QString strText = parts.join(u"\n\n"_s);
    if (m_pResults->toPlainText() != strText)
        m_pResults->setPlainText(strText);
    m_pCopy->setEnabled(!strText.isEmpty());
}

void CWorkspacePane::ShowProblem(const QString &strText)
{
    CMessageDlg dlg(this);
    dlg.SetMessage(strText);
    dlg.exec();
}

void CWorkspacePane::OpenStarted()
{
    if (m_pProgress)
        return;
    m_pProgress = new QProgressDialog(tr("Opening the data…"), tr("Cancel"), 0, 1000, this);
    m_pProgress->setObjectName(u"openProgress"_s);
    m_pProgress->setWindowTitle(tr("Open data"));
    m_pProgress->setWindowModality(Qt::WindowModal);
    m_pProgress->setAutoClose(false);
    m_pProgress->setAutoReset(false);
    m_pProgress->setMinimumDuration(500);
    connect(m_pProgress, &QProgressDialog::canceled, &m_session, &CWorkspaceSession::CancelOpen);
}

void CWorkspacePane::SetEditable(bool bEditable)
{
    // The focus, taken from a control turned off, goes back to it.
    if (!bEditable && m_pTable->isEnabled())
        m_pRefocus
            = isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : nullptr;
    m_pTable->setEnabled(bEditable);
    for (QLineEdit *pHeading : m_pHeading)
        pHeading->setEnabled(bEditable);
    m_pSwap->setEnabled(bEditable);
    if (bEditable && m_pRefocus) {
        m_pRefocus->setFocus();
        m_pRefocus = nullptr;
    }
}

void CWorkspacePane::OpenEnded()
{
    // The progress goes first, so that the pane's window is active again
    // when the focus comes back.
    if (m_pProgress) {
        m_pProgress->hide();
        m_pProgress->deleteLater();
        m_pProgress = nullptr;
    }
    SetEditable(true);
}

void CWorkspacePane::CopyResults()
{
    const QString strText = m_pResults->toPlainText();
    if (!strText.isEmpty())
        QGuiApplication::clipboard()->setText(strText);
}

bool CWorkspacePane::MayDiscardChanges()
{
    if (!m_session.HasUnsavedChanges())
        return true;
    QMessageBox box(QMessageBox::Question, AppTitle(),
        tr("The table has changes that are not saved. Save them?"), QMessageBox::NoButton, this);
    QPushButton *pSave = box.addButton(tr("Save"), QMessageBox::AcceptRole);
    pSave->setObjectName(u"saveButton"_s);
    QPushButton *pDiscard = box.addButton(tr("Don't save"), QMessageBox::DestructiveRole);
    pDiscard->setObjectName(u"discardButton"_s);
    QPushButton *pCancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    pCancel->setObjectName(u"cancelButton"_s);
    box.setDefaultButton(pSave);
    box.setEscapeButton(pCancel);
    box.exec();
    if (box.clickedButton() == pSave)
        return SaveData();
    if (box.clickedButton() != pDiscard)
        return false;
    m_session.DeclineUnsavedChanges();
    return true;
}

void CWorkspacePane::OpenData(const QString &path)
{
    if (path.isEmpty() || !MayDiscardChanges())
        return;
    m_session.Open(path);
}

void CWorkspacePane::AskOpenData()
{
    if (!MayDiscardChanges())
        return;
    const QString path = m_fnAskOpen ? m_fnAskOpen(this) : QString();
    if (!path.isEmpty())
        m_session.Open(path);
}

bool CWorkspacePane::SaveData()
{
    if (m_session.FilePath().isEmpty())
        return SaveDataAs();
    return m_session.Save();
}

bool CWorkspacePane::SaveDataAs()
{
    const QString path = m_fnAskSave ? m_fnAskSave(this) : QString();
    if (path.isEmpty())
        return false;
    return m_session.SaveAs(path);
}

void CWorkspacePane::BackToLessons()
{
    if (MayDiscardChanges())
        emit backToLessons();
}

void CWorkspacePane::dragEnterEvent(QDragEnterEvent *pEvent)
{
    const QList<QUrl> urls = pEvent->mimeData()->urls();
    if (urls.size() == 1 && urls.first().isLocalFile()
        && IsMeasurementFileName(urls.first().toLocalFile()))
        pEvent->acceptProposedAction();
}

void CWorkspacePane::dropEvent(QDropEvent *pEvent)
{
    const QList<QUrl> urls = pEvent->mimeData()->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile()
        || !IsMeasurementFileName(urls.first().toLocalFile()))
        return;
    pEvent->acceptProposedAction();
    // Asked after the drop has ended, not inside it.
    const QString path = urls.first().toLocalFile();
    QMetaObject::invokeMethod(
        this, [this, path] { OpenData(path); }, Qt::QueuedConnection);
}
