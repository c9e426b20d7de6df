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
// Builds the own-data pane's controls and ties them to the workspace session, which holds the
// sheet, the transforms and the fit. Clicks and edits go to the session or the table model, and
// the session's signals come back to handlers that redraw from what it now holds. Reading a file
// runs from openStarted, which locks editing, through openProgress, which makes the progress
// dialog when first needed, to openEnded, which undoes both. Opening a file, by menu or drop, and
// leaving for the lessons pass through mayDiscardChanges first.
QString upName(ColumnTransform transform)
{
    // The names are written in x, so the vertical axis gets them with y: "1/x" becomes "1/y".
    // Every x in the name is replaced.
    return transformName(transform).replace(u'x', u'y');
}

QPushButton *makeButton(const QString &strText, const QString &strName, QWidget *parent)
{
    auto *button = new QPushButton(strText, parent);
    button->setObjectName(strName);
    // Keeps Enter from pressing the button when the pane stands inside a dialog.
    button->setAutoDefault(false);
    return button;
}
} // namespace

bool isMeasurementFileName(const QString &path)
{
    // Only the part after the last dot counts, in either case: "run.1.CSV" passes as "csv", and a
    // name without a dot gives an empty suffix and is refused. The contents are not looked at.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"csv"_s || suffix == u"tsv"_s || suffix == u"txt"_s;
}

WorkspacePane::WorkspacePane(WorkspaceSession &session, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
{
    // Without this Qt sends the pane no drag or drop events.
    setAcceptDrops(true);
    m_model = new MeasurementModel(m_session.sheet(), this);

    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(tr("My own data"), this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);
    layout->addWidget(title);

    auto *headings = new QFormLayout;
    for (int n = 0; n < 2; ++n) {
        m_heading[n] = new QLineEdit(this);
        m_heading[n]->setObjectName(u"heading%1"_s.arg(n + 1));
        m_heading[n]->setPlaceholderText(n == 0 ? tr("Current (mA)") : tr("Voltage (V)"));
        const QString name = tr("Column %1 heading").arg(n + 1);
        m_heading[n]->setAccessibleName(name);
        m_heading[n]->setAccessibleDescription(tr("A quantity and its unit in brackets"));
        headings->addRow(name + u':', m_heading[n]);
        // editingFinished comes on Enter or when the box loses the focus, so the model gets a
        // whole heading, not one per keystroke. The setText in showHeadings does not raise it, so
        // no loop arises.
        connect(m_heading[n], &QLineEdit::editingFinished, this,
            [this, n] { m_model->setHeaderData(n, Qt::Horizontal, m_heading[n]->text()); });
    }
    layout->addLayout(headings);

    m_table = new MeasurementTableView(*m_model, this);
    m_table->setObjectName(u"dataTable"_s);
    m_table->setAccessibleName(tr("Measurements"));
    m_table->setAccessibleDescription(
        tr("Type a value into a cell, Enter for the cell below; Ctrl+V pastes rows from a "
           "spreadsheet, Delete empties the cells chosen, Ctrl+Insert inserts a row and "
           "Ctrl+Delete removes the rows chosen."));
    layout->addWidget(m_table, 1);

    auto *axes = new QHBoxLayout;
    m_axes = new QLabel(this);
    m_axes->setObjectName(u"axesLabel"_s);
    m_axes->setWordWrap(true);
    axes->addWidget(m_axes, 1);
    m_swap = makeButton(tr("Swap axes"), u"swapButton"_s, this);
    m_swap->setAccessibleName(tr("Swap axes"));
    m_swap->setAccessibleDescription(tr("Puts the other column across the graph"));
    axes->addWidget(m_swap);
    layout->addLayout(axes);

    auto *shown = new QFormLayout;
    m_across = new QComboBox(this);
    m_across->setObjectName(u"acrossTransform"_s);
    m_up = new QComboBox(this);
    m_up->setObjectName(u"upTransform"_s);
    // Counts through the enum, so None must stay first, Log10 last and the values between them
    // without gaps. Each item carries its value as data, which is what transformChosen and
    // showHeadings go by, not the position in the list.
    for (int n = int(ColumnTransform::None); n <= int(ColumnTransform::Log10); ++n) {
        m_across->addItem(transformName(ColumnTransform(n)), n);
        m_up->addItem(upName(ColumnTransform(n)), n);
    }
    m_across->setAccessibleName(tr("Across shown as"));
    m_up->setAccessibleName(tr("Up shown as"));
    shown->addRow(tr("Across shown as:"), m_across);
    shown->addRow(tr("Up shown as:"), m_up);
    layout->addLayout(shown);
    // The session takes both transforms together, so choosing one sends the other again as it
    // stands.
    const auto transformChosen = [this] {
        m_session.setTransforms(ColumnTransform(m_across->currentData().toInt()),
            ColumnTransform(m_up->currentData().toInt()));
    };
    // activated is raised by the student's choice only, not by setCurrentIndex, so showHeadings
    // can set the boxes without calling the session back.
    connect(m_across, &QComboBox::activated, this, transformChosen);
    connect(m_up, &QComboBox::activated, this, transformChosen);

    auto *buttons = new QGridLayout;
    m_checkScale = makeButton(tr("Check my scale"), u"checkScaleButton"_s, this);
    m_scaleForMe = makeButton(tr("Scale for me"), u"scaleForMeButton"_s, this);
    m_showFit = makeButton(tr("Show best fit"), u"showFitButton"_s, this);
    m_showFit->setCheckable(true);
    m_origin = new QCheckBox(tr("through the origin"), this);
    m_origin->setObjectName(u"throughOriginBox"_s);
    m_residualPlot = new QCheckBox(tr("Residual plot"), this);
    m_residualPlot->setObjectName(u"residualPlotBox"_s);
    m_residualPlot->setEnabled(false);
    // The casts give the list a single element type, which the loop needs, as the controls are of
    // two classes.
    for (QAbstractButton *button : { (QAbstractButton *)m_checkScale,
             (QAbstractButton *)m_scaleForMe, (QAbstractButton *)m_showFit,
             (QAbstractButton *)m_origin, (QAbstractButton *)m_residualPlot })
        button->setAccessibleName(button->text());
    buttons->addWidget(m_checkScale, 0, 0);
    buttons->addWidget(m_scaleForMe, 0, 1);
    buttons->addWidget(m_showFit, 1, 0);
    buttons->addWidget(m_origin, 1, 1);
    buttons->addWidget(m_residualPlot, 2, 1);
    layout->addLayout(buttons);

    m_results = new QPlainTextEdit(this);
    m_results->setObjectName(u"resultsText"_s);
    m_results->setReadOnly(true);
    // The text can be reached and selected from the keyboard although it is read-only, and Tab
    // moves on to the next control.
    m_results->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_results->setFocusPolicy(Qt::StrongFocus);
    m_results->setTabChangesFocus(true);
    m_results->setAccessibleName(tr("Results"));
    layout->addWidget(m_results, 1);

    auto *bottom = new QHBoxLayout;
    m_copy = makeButton(tr("Copy results"), u"copyResultsButton"_s, this);
    m_copy->setAccessibleName(m_copy->text());
    m_back = makeButton(tr("< Back to lessons"), u"backButton"_s, this);
    m_back->setAccessibleName(tr("Back to lessons"));
    bottom->addWidget(m_copy);
    bottom->addStretch(1);
    bottom->addWidget(m_back);
    layout->addLayout(bottom);

    connect(m_swap, &QPushButton::clicked, &m_session, &WorkspaceSession::swap);
    connect(m_checkScale, &QPushButton::clicked, this, [this] { m_session.checkScale(); });
    connect(m_scaleForMe, &QPushButton::clicked, this, [this] { m_session.scaleForMe(); });
    // toggled also fires when code changes the check state, which is why the fitShown handler
    // below blocks the signals of these three controls.
    connect(m_showFit, &QPushButton::toggled, &m_session, &WorkspaceSession::showFit);
    connect(m_origin, &QCheckBox::toggled, this, [this](bool origin) {
        m_session.setModel(origin ? FitModel::ThroughOrigin : FitModel::WithIntercept);
    });
    connect(m_residualPlot, &QCheckBox::toggled, &m_session, &WorkspaceSession::showResidualPlot);
    connect(m_copy, &QPushButton::clicked, this, &WorkspacePane::copyResults);
    connect(m_back, &QPushButton::clicked, this, &WorkspacePane::askBackToLessons);

    connect(
        m_model, &MeasurementModel::sheetEdited, &m_session, &WorkspaceSession::noteSheetEdited);
    // The kept scale text was about the old table, so it is dropped here; the results box is
    // rewritten by the next showResults.
    connect(&m_session, &WorkspaceSession::sheetReplaced, this, [this] {
        m_model->reset();
        m_scaleText.clear();
        showHeadings();
    });
    connect(&m_session, &WorkspaceSession::sheetChanged, this, [this] {
        showHeadings();
        showResults();
    });
    connect(&m_session, &WorkspaceSession::fitShown, this, [this](bool bShown) {
        // Setting the check states below would raise toggled and send the session the state it has
        // just reported. The blockers end with this scope.
        const QSignalBlocker blockFit(m_showFit);
        const QSignalBlocker blockOrigin(m_origin);
        const QSignalBlocker blockResiduals(m_residualPlot);
        m_showFit->setChecked(bShown);
        // The residuals are from the fit: there is a plot of them only while
        // the fit is shown.
        m_residualPlot->setEnabled(bShown);
        m_residualPlot->setChecked(m_session.residualPlot());
        m_origin->setChecked(m_session.model() == FitModel::ThroughOrigin);
        showResults();
    });
    connect(&m_session, &WorkspaceSession::lineMoved, this, &WorkspacePane::showResults);
    connect(&m_session, &WorkspaceSession::resultsChanged, this, &WorkspacePane::showResults);
    connect(&m_session, &WorkspaceSession::scaleChecked, this, [this](const QString &strText) {
        // Kept, since showResults builds its text afresh each time and would otherwise lose this
        // part at the next call.
        m_scaleText = strText;
        showResults();
    });
    connect(&m_session, &WorkspaceSession::problem, this, &WorkspacePane::showProblem);
    connect(&m_session, &WorkspaceSession::openProgress, this, [this](double fraction) {
        // Called at each report, but it makes the dialog only when there is none. The fraction is
        // scaled to the dialog's 0 to 1000: 0.25 shows as 250.
        onOpenStarted();
        m_progress->setValue(int(fraction * 1000.0));
    });
    connect(&m_session, &WorkspaceSession::openStarted, this, [this] { setEditable(false); });
    connect(&m_session, &WorkspaceSession::openFinished, this, &WorkspacePane::openEnded);

    m_askOpen = [](QWidget *pParent) {
        return QFileDialog::getOpenFileName(pParent, tr("Open data"), QString(),
            tr("Measurements (*.csv *.tsv *.txt);;All files (*)"));
    };
    m_askSave = [](QWidget *pParent) {
        QString path = QFileDialog::getSaveFileName(
            pParent, tr("Save data as"), QString(), tr("CSV files (*.csv)"));
        // A cancelled dialog must stay empty, or it would turn into a file called ".csv". "run"
        // becomes "run.csv", while "run.txt" keeps its ending.
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += u".csv"_s;
        return path;
    };
    // No signal has come from the session yet, so the first state is fetched by hand.
    showHeadings();
    showResults();
}

WorkspacePane::~WorkspacePane()
{
    // The controls go after the pane's own part: a heading box that loses
    // the focus then must not reach it.
    for (QObject *child : findChildren<QObject *>())
        disconnect(child, nullptr, this, nullptr);
    // The session lives on after the pane; a signal from it while the base class is being
    // destroyed would run handlers that use members already gone.
    disconnect(&m_session, nullptr, this, nullptr);
}

// Brings the heading boxes, the axes line and both transform boxes into step with the session. It
// only reads the session, so it may be called after any change.
void WorkspacePane::showHeadings()
{
    for (int n = 0; n < 2; ++n) {
        const QString heading = m_session.sheet().heading(n);
        // Setting the same text again would move the cursor and drop the selection in a box being
        // edited.
        if (m_heading[n]->text() != heading)
            m_heading[n]->setText(heading);
    }
    // The headings as the graph shows them, each through its function.
    const MeasurementSheet &sheet = m_session.sheet();
    // Gives the column's heading after its transform, or "column 1" for column 0 when that heading
    // is empty.
    const auto name = [&sheet](ColumnTransform transform, int nColumn) {
        const QString heading = sheetHeading(transformedColumn(transform, sheet.column(nColumn)));
        return heading.isEmpty() ? tr("column %1").arg(nColumn + 1) : heading;
    };
    m_axes->setText(tr("Across: %1. Up: %2.")
                        .arg(name(m_session.acrossTransform(), sheet.acrossColumn()),
                            name(m_session.upTransform(), sheet.upColumn())));
    // The swap button's description repeats the axes line, so that a screen reader on the button
    // also tells how the axes stand now.
    m_swap->setAccessibleDescription(
        tr("Puts the other column across the graph. %1").arg(m_axes->text()));
    m_across->setCurrentIndex(m_across->findData(int(m_session.acrossTransform())));
    m_up->setCurrentIndex(m_up->findData(int(m_session.upTransform())));
}

// Puts the results together in a fixed order: cells with problems, the scale text, the fit. Empty
// parts are left out, so the blank lines stand only between parts that are there.
void WorkspacePane::showResults()
{
    QStringList parts;
    const MeasurementSheet &sheet = m_session.sheet();
    const qsizetype nProblems = sheet.problemCount();
    if (nProblems > 0) {
        // At most five problems are spelled out and the rest counted: 8 problems give five lines
        // and "3 more cells".
        constexpr qsizetype kShown = 5;
        QStringList lines;
        for (const SheetProblem &problem : sheet.problems(kShown))
            lines.append(problem.text);
        if (nProblems > kShown)
            lines.append(
                tr("%1 more cells are left out of the graph and the fit.").arg(nProblems - kShown));
        parts.append(lines.join(u'\n'));
    }
    if (!m_scaleText.isEmpty())
        parts.append(m_scaleText);
    const QString fit = m_session.resultsText();
    if (!fit.isEmpty())
        parts.append(fit);
    const QString strText = parts.join(u"\n\n"_s);
    // Left alone when nothing changed, so that the reader's selection and place in the text
    // survive repeated signals.
    if (m_results->toPlainText() != strText)
        m_results->setPlainText(strText);
    m_copy->setEnabled(!strText.isEmpty());
}

void WorkspacePane::showProblem(const QString &text)
{
    // exec returns only when the student closes the message, so the session's signal waits here
    // until then.
    MessageDialog dlg(this);
    dlg.setMessage(text);
    dlg.exec();
}

void WorkspacePane::onOpenStarted()
{
    // One dialog serves a whole open; openEnded sets the pointer to null, so the next open makes a
    // new one.
    if (m_progress)
        return;
    m_progress = new QProgressDialog(tr("Opening the data…"), tr("Cancel"), 0, 1000, this);
    m_progress->setObjectName(u"openProgress"_s);
    m_progress->setWindowTitle(tr("Open data"));
    m_progress->setWindowModality(Qt::WindowModal);
    // By default the dialog would reset and close itself on reaching 1000. Both are off so that
    // openEnded alone takes it away.
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    // A file that opens quickly shows no dialog: it appears only when the work is expected to last
    // longer than half a second.
    m_progress->setMinimumDuration(500);
    connect(m_progress, &QProgressDialog::canceled, &m_session, &WorkspaceSession::cancelOpen);
}

// Turning a control off takes the focus from it, so the focus is noted before that and given back
// after the controls are on again.
void WorkspacePane::setEditable(bool editable)
{
    // The focus, taken from a control turned off, goes back to it.
    if (!editable && m_table->isEnabled())
        m_refocus
            = isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : nullptr;
    // The enabled state of the table was tested above: a second call with false must not replace
    // the noted widget by wherever the focus went since.
    m_table->setEnabled(editable);
    for (QLineEdit *heading : m_heading)
        heading->setEnabled(editable);
    m_swap->setEnabled(editable);
    // Nothing is noted when the focus was outside the pane, and the QPointer is null if the widget
    // has been deleted meanwhile. In both cases the focus stays where it is.
    if (editable && m_refocus) {
        m_refocus->setFocus();
        m_refocus = nullptr;
    }
}

void WorkspacePane::openEnded()
{
    // The progress goes first, so that the pane's window is active again
    // when the focus comes back.
    if (m_progress) {
        m_progress->hide();
        // Deleted later rather than at once, in case this is reached while the dialog is still
        // sending a signal or inside its setValue. The pointer is cleared now, so that a new open
        // does not take up the old dialog.
        m_progress->deleteLater();
        m_progress = nullptr;
    }
    setEditable(true);
}

void WorkspacePane::copyResults()
{
    const QString text = m_results->toPlainText();
    // With no results, what is on the clipboard is kept.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

bool WorkspacePane::mayDiscardChanges()
{
    if (!m_session.hasUnsavedChanges())
        return true;
    QMessageBox box(QMessageBox::Question, appTitle(),
        tr("The table has changes that are not saved. Save them?"), QMessageBox::NoButton, this);
    QPushButton *save = box.addButton(tr("Save"), QMessageBox::AcceptRole);
    save->setObjectName(u"saveButton"_s);
    QPushButton *discard = box.addButton(tr("Don't save"), QMessageBox::DestructiveRole);
    discard->setObjectName(u"discardButton"_s);
    QPushButton *cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    cancel->setObjectName(u"cancelButton"_s);
    box.setDefaultButton(save);
    // Escape and closing the box count as Cancel, so neither loses changes.
    box.setEscapeButton(cancel);
    box.exec();
    // The answer is that of the save itself: when the student cancels the file name or the save
    // fails, the result is false and the caller stops.
    if (box.clickedButton() == save)
        return saveData();
    // Whatever is not an outright "Don't save" leaves the table as it is.
    if (box.clickedButton() != discard)
        return false;
    m_session.declineUnsavedChanges();
    return true;
}

void WorkspacePane::openData(const QString &path)
{
    // An empty path is dropped before the question, so nobody is asked about changes for nothing.
    if (path.isEmpty() || !mayDiscardChanges())
        return;
    // How the reading goes is told by the session's signals, not here.
    m_session.open(path);
}

void WorkspacePane::askOpenData()
{
    // Asked before the file dialog, so a student who chooses to stay does not pick a file in vain.
    if (!mayDiscardChanges())
        return;
    const QString path = m_askOpen ? m_askOpen(this) : QString();
    // Goes to the session directly, since openData would pass through mayDiscardChanges a second
    // time.
    if (!path.isEmpty())
        m_session.open(path);
}

bool WorkspacePane::saveData()
{
    // A table that has no file yet needs a name first.
    if (m_session.filePath().isEmpty())
        return saveDataAs();
    return m_session.save();
}

bool WorkspacePane::saveDataAs()
{
    // A missing asker counts as a cancelled one: the path is empty and nothing is written.
    const QString path = m_askSave ? m_askSave(this) : QString();
    if (path.isEmpty())
        return false;
    return m_session.saveAs(path);
}

void WorkspacePane::askBackToLessons()
{
    if (mayDiscardChanges())
        emit backToLessons();
}

void WorkspacePane::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Takes exactly one local file with a known ending. Otherwise the event is not accepted, and
    // the drop is not offered.
    if (urls.size() == 1 && urls.first().isLocalFile()
        && isMeasurementFileName(urls.first().toLocalFile()))
        event->acceptProposedAction();
}

void WorkspacePane::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Tested again on the data that is actually dropped, by the same rule as on entering.
    if (urls.size() != 1 || !urls.first().isLocalFile()
        || !isMeasurementFileName(urls.first().toLocalFile()))
        return;
    event->acceptProposedAction();
    // Asked after the drop has ended, not inside it.
    const QString path = urls.first().toLocalFile();
    // The path is captured by value, as the event is gone when the call runs. With the pane as
    // context, the call is dropped if the pane is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, path] { openData(path); }, Qt::QueuedConnection);
}
