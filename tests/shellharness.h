// SPDX-License-Identifier: MIT
#pragma once
// Helpers of the tests that run the whole program: the application started as
// main() starts it, and the answers a student gives to the dialogs it shows
// (given through ModalAnswers, modalanswer.h).

#include "app/controlview.h"
#include "app/mainframe.h"
#include "app/plotwiseapp.h"
#include "dialogs/errortypedlg.h"
#include "dialogs/exponentdlg.h"
#include "dialogs/messagedlg.h"
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "graph/graphedit.h"
#include "graph/grapheditboxes.h"
#include "graph/graphview.h"
#include "lesson/plotwisedoc.h"
#include "modalanswer.h"
#include "scalevalues.h"
#include "session/lessonsession.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>

namespace shelltest {

// Keeps the settings of a test run away from the user's own.
inline void isolateSettings(const QString &folder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

// The running program: its application object started with the command
// line given (none by default), and its shown main window. Its record of progress lives in
// `dataFolder` (the user's data folder, XDG_DATA_HOME, while it runs), by default a temporary
// folder of its own, so that every run starts afresh and the user's own record is never touched.
class RunningApp
{
public:
    explicit RunningApp(const QString &dataFolder = QString(), const QStringList &arguments = {})
        : m_oldDataHome(qgetenv("XDG_DATA_HOME"))
        , m_hadDataHome(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME",
            (dataFolder.isEmpty() ? m_dataFolder.path() : dataFolder).toLocal8Bit());
        m_started = m_app.initInstance(arguments);
        if (m_started)
            m_started = QTest::qWaitForWindowExposed(m_app.mainFrame());
    }
    bool started() const { return m_started; }
    // Waits for the printer test the start began to answer, so that a test
    // may set the printer flag itself afterwards.
    bool awaitPrinterTest()
    {
        return QTest::qWaitFor([this] { return m_app.printerKnown(); }, 10000);
    }
    PlotwiseApp &app() { return m_app; }
    MainFrame &frame() { return *m_app.mainFrame(); }
    LessonSession &session() { return *m_app.session(); }
    PlotwiseDoc &doc() { return *m_app.document(); }
    GraphView &graph() { return *frame().graphView(); }
    ControlView &control() { return *frame().controlView(); }
    int screen() { return doc().currentScreen(); }
    // Shows the window the screen the test has entered in the document
    // itself, as the session shows a screen after a move: every view
    // follows its screenShown.
    void showScreen(int n) { emit session().screenShown(n); }

    ~RunningApp()
    {
        if (m_hadDataHome)
            qputenv("XDG_DATA_HOME", m_oldDataHome);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    RunningApp(const RunningApp &) = delete;
    RunningApp &operator=(const RunningApp &) = delete;

private:
    QTemporaryDir m_dataFolder;
    QByteArray m_oldDataHome;
    bool m_hadDataHome = false;
    PlotwiseApp m_app;
    bool m_started = false;
};

// A click on the dialog's OK button (on a question, its positive answer).
inline void pressOk(QDialog &dialog)
{
    auto *ok = dialog.findChild<QAbstractButton *>(QStringLiteral("okButton"));
    if (!ok)
        ok = dialog.findChild<QAbstractButton *>(QStringLiteral("positiveButton"));
    QVERIFY2(ok, qPrintable(describeModal(&dialog) + QStringLiteral(" has no OK button")));
    QTest::mouseClick(ok, Qt::LeftButton);
}

inline void pressEsc(QDialog &dialog)
{
    QTest::keyClick(&dialog, Qt::Key_Escape);
}

// Enter, where the keyboard focus is in the dialog (on a question, the
// default answer's button when it opens).
inline void pressEnter(QDialog &dialog)
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == &dialog ? focus : &dialog, Qt::Key_Return);
}

inline ModalAnswers::Answer chooseExponent(int exponent)
{
    return [exponent](ExponentDialog &dialog) {
        auto *choice = dialog.findChild<QAbstractButton *>(ExponentDialog::buttonName(exponent));
        QVERIFY(choice);
        QTest::mouseClick(choice, Qt::LeftButton);
        pressOk(dialog);
    };
}

inline ModalAnswers::Answer chooseErrorType(bool randomOnly)
{
    return [randomOnly](ErrorTypeDialog &dialog) {
        auto *choice = dialog.findChild<QAbstractButton *>(randomOnly
                ? QStringLiteral("randomErrorButton")
                : QStringLiteral("randomSystematicErrorButton"));
        QVERIFY(choice);
        QTest::mouseClick(choice, Qt::LeftButton);
        pressOk(dialog);
    };
}

// Types the right scaling for the current scaling exercise into its boxes,
// the horizontal values in the units of the data's own exponent, which it
// returns in `exponent` (for the exponents exercise's dialog). Returns whether
// every box holds the text typed.
inline bool typeCorrectScaling(RunningApp &run, int *exponent = nullptr)
{
    const DataSet &data = run.doc().dataSet();
    const GraphAxes &axes = run.doc().graph();
    const GraphView &view = run.graph();
    if (view.axisBoxes(Axis::Horizontal).empty() || view.axisBoxes(Axis::Vertical).empty())
        return false;
    auto *sample = qobject_cast<GraphEdit *>(view.axisBoxes(Axis::Horizontal).front().data());
    const auto fits = [sample](const QString &text) { return !sample || sample->fits(text); };
    const auto [x, y] = correctScaling(data, fits);
    if (x.size() != axes.m_xEdits || y.size() != axes.m_yEdits)
        return false;
    bool complete = true;
    const auto type = [&complete](QLineEdit *box, double value) {
        box->clear();
        QTest::keyClicks(box, QString::number(value));
        complete = complete && box->text() == QString::number(value);
    };
    for (int i = 0; i < axes.m_xEdits; ++i)
        type(view.axisBoxes(Axis::Horizontal)[i].data(), x[i]);
    for (int i = 0; i < axes.m_yEdits; ++i)
        type(view.axisBoxes(Axis::Vertical)[i].data(), y[i]);
    if (exponent)
        *exponent = data.m_exponent;
    return complete;
}

// Lays the student's line onto the line the check compares it with: the
// correct line, the points' own line (with any systematic offset in it).
inline void fitLineExactly(PlotwiseDoc &doc)
{
    DataSet &data = doc.dataSet();
    data.setStudentLine(data.m_correctLine);
}

} // namespace shelltest
