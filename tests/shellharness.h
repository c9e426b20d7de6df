// SPDX-License-Identifier: MIT
#pragma once
// Helpers of the tests that run the whole program: the application started as
// main() starts it, and the answers a student gives to the dialogs it shows
// (given through ModalAnswers, modalanswer.h).

#include "app/mainframe.h"
#include "app/plotwiseapp.h"
#include "dialogs/messagedlg.h"
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "graph/graphedit.h"
#include "graph/grapheditboxes.h"
#include "graph/graphview.h"
#include "lesson/controlview.h"
#include "lesson/plotwisedoc.h"
#include "modalanswer.h"
#include "platform/dialog.h"
#include "platform/ids.h"
#include "resource.h"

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
inline void IsolateSettings(const QString &folder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

// The running program: its application object started with no arguments,
// and its shown main window. Its record of progress lives in `dataFolder`
// (the user's data folder, XDG_DATA_HOME, while it runs), by default a
// temporary folder of its own, so that every run starts afresh and the
// user's own record is never touched.
class RunningApp
{
public:
    explicit RunningApp(const QString &dataFolder = QString())
        : m_oldDataHome(qgetenv("XDG_DATA_HOME"))
        , m_bHadDataHome(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME",
            (dataFolder.isEmpty() ? m_dataFolder.path() : dataFolder).toLocal8Bit());
        m_bStarted = m_app.InitInstance({});
        if (m_bStarted)
            m_bStarted = QTest::qWaitForWindowExposed(m_app.MainFrame());
    }
    bool Started() const { return m_bStarted; }
    // Waits for the printer test the start began to answer, so that a test
    // may set the printer flag itself afterwards.
    bool AwaitPrinterTest()
    {
        return QTest::qWaitFor([this] { return m_app.PrinterKnown(); }, 10000);
    }
    CPlotwiseApp &App() { return m_app; }
    CMainFrame &Frame() { return *m_app.MainFrame(); }
    CPlotwiseDoc &Doc() { return *m_app.Document(); }
    CGraphView &Graph() { return *Frame().GetGraphView(); }
    CControlView &Control() { return *Frame().GetControlView(); }
    int Screen() { return Doc().m_nScreen; }

    ~RunningApp()
    {
        if (m_bHadDataHome)
            qputenv("XDG_DATA_HOME", m_oldDataHome);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    RunningApp(const RunningApp &) = delete;
    RunningApp &operator=(const RunningApp &) = delete;

private:
    QTemporaryDir m_dataFolder;
    QByteArray m_oldDataHome;
    bool m_bHadDataHome = false;
    CPlotwiseApp m_app;
    bool m_bStarted = false;
};

inline void PressOk(platform::CDialog &dialog)
{
    QTest::mouseClick(dialog.GetButton(IDOK), Qt::LeftButton);
}

inline void PressEsc(platform::CDialog &dialog)
{
    QTest::keyClick(&dialog, Qt::Key_Escape);
}

// Enter, where the keyboard focus is in the dialog (on a question, the
// default answer's button when it opens).
inline void PressEnter(platform::CDialog &dialog)
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == &dialog ? focus : &dialog, Qt::Key_Return);
}

inline ModalAnswers::Answer ChooseExponent(int exponent)
{
    return [exponent](platform::CDialog &dialog) {
        QTest::mouseClick(dialog.GetButton(IDC_EXPONENT_FIRST + exponent + 7), Qt::LeftButton);
        PressOk(dialog);
    };
}

inline ModalAnswers::Answer ChooseErrorType(bool randomOnly)
{
    return [randomOnly](platform::CDialog &dialog) {
        QTest::mouseClick(
            dialog.GetButton(randomOnly ? IDC_RANDOM_ERROR : IDC_RANDOM_SYSTEMATIC_ERROR),
            Qt::LeftButton);
        PressOk(dialog);
    };
}

// Five evenly spaced scale values that a student would choose for data from
// lo to hi: the smallest step of 1, 2, 2.5, 3 or 5 times a power of ten whose
// four steps from a multiple of it at or below lo reach hi without leaving
// more than half the data's span over at either end, and whose values fit in
// the boxes.
inline QList<double> ScaleValues(
    double lo, double hi, const std::function<bool(const QString &)> &fits)
{
    const double span = hi - lo;
    const int decade = static_cast<int>(std::floor(std::log10(span / 4))) - 1;
    for (int k = decade; k < decade + 4; ++k) {
        for (double m : { 1.0, 2.0, 2.5, 3.0, 5.0 }) {
            const double step = m * std::pow(10.0, k);
            const double start = std::floor(lo / step) * step;
            const double end = start + 4 * step;
            if (end < hi || lo - start > 0.5 * span || end - hi > 0.5 * span)
                continue;
            const QList<double> values { start, start + step, start + 2 * step, start + 3 * step,
                end };
            bool allFit = true;
            for (double value : values)
                allFit = allFit && fits(QString::number(value));
            if (allFit)
                return values;
        }
    }
    return {};
}

// Types the right scaling for the current scaling exercise into its boxes,
// the horizontal values in the units of the data's own exponent, which it
// returns in `exponent` (for the exponents exercise's dialog). Returns whether
// every box holds the text typed.
inline bool TypeCorrectScaling(CPlotwiseDoc &doc, int *exponent = nullptr)
{
    const CDataSet &data = doc.m_dataSet;
    const QList<QPointF> &points
        = (data.m_nScreen == 9 ? data.m_savedPoints : data.m_points).points;
    // The data's extent over all points.
    double xLo = points[0].x(), xHi = xLo, yLo = points[0].y(), yHi = yLo;
    for (int i = 1; i < points.size(); ++i) {
        xLo = qMin(xLo, points[i].x());
        xHi = qMax(xHi, points[i].x());
        yLo = qMin(yLo, points[i].y());
        yHi = qMax(yHi, points[i].y());
    }
    CGraphAxes &axes = doc.m_graph;
    if (AxisBoxes(axes, Axis::Horizontal).empty() || AxisBoxes(axes, Axis::Vertical).empty())
        return false;
    auto *sample = qobject_cast<CGraphEdit *>(AxisBoxes(axes, Axis::Horizontal).front().data());
    const auto fits = [sample](const QString &text) { return !sample || sample->Fits(text); };
    const QList<double> x = ScaleValues(xLo, xHi, fits);
    const QList<double> y = ScaleValues(yLo, yHi, fits);
    if (x.size() != axes.m_nXEdits || y.size() != axes.m_nYEdits)
        return false;
    bool complete = true;
    const auto type = [&complete](QLineEdit *box, double value) {
        box->clear();
        QTest::keyClicks(box, QString::number(value));
        complete = complete && box->text() == QString::number(value);
    };
    for (int i = 0; i < axes.m_nXEdits; ++i)
        type(AxisBoxes(axes, Axis::Horizontal)[i].data(), x[i]);
    for (int i = 0; i < axes.m_nYEdits; ++i)
        type(AxisBoxes(axes, Axis::Vertical)[i].data(), y[i]);
    if (exponent)
        *exponent = data.m_nExponent;
    return complete;
}

// Lays the student's line onto the line the check compares it with: the
// correct line, the points' own line (with any systematic offset in it).
inline void FitLineExactly(CPlotwiseDoc &doc)
{
    CDataSet &data = doc.m_dataSet;
    data.SetStudentLine(data.m_correctLine);
}

} // namespace shelltest
