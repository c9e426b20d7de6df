// SPDX-License-Identifier: MIT
#pragma once

// The program's main window switched to the workspace of the student's own
// data, with its settings and files in a temporary folder, and what its tests
// share to drive it.
#include "app/printcommands.h"
#include "app/workspacepane.h"
#include "graph/graphexport.h"
#include "graph/owndatapage.h"
#include "graph/owndataview.h"
#include "platform/printers.h"
#include "session/workspacesession.h"
#include "shellharness.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;
using namespace shelltest;

class WorkspaceWindowFixture : public QObject
{
protected:
    QTemporaryDir m_settings;
    QTemporaryDir m_files;

    // Settings and files in folders of their own for the whole run; the
    // settings cleared before each test, and a printer test that answers at
    // once.
    void startTests()
    {
        QVERIFY(m_settings.isValid());
        QVERIFY(m_files.isValid());
        isolateSettings(m_settings.path());
    }
    static void startTest()
    {
        QSettings().clear();
        platform::setDefaultPrinterQuery([] { return true; });
    }

    QString writeCsv(const QString &name,
        const QByteArray &bytes = "Current (mA),Voltage (V)\n"
                                  "1,2.1\n2,3.9\n3,6.2\n")
    {
        const QString path = m_files.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(path));
        file.write(bytes);
        return path;
    }
    static WorkspacePane &Pane(RunningApp &run) { return *run.frame().workspacePane(); }
    static WorkspaceSession &Workspace(RunningApp &run) { return *run.frame().workspaceSession(); }
    static bool enabled(RunningApp &run, Command command)
    {
        run.frame().updateActions();
        QAction *action = run.frame().actionFor(command);
        return action && action->isEnabled();
    }
    static void Key(RunningApp &run, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &run.frame(), key, modifiers);
    }
    static bool waitForFile(RunningApp &run, const QString &path)
    {
        return QTest::qWaitFor(
            [&run, path] {
                return !Workspace(run).isOpening() && Workspace(run).filePath() == path;
            },
            10000);
    }
    // Types a row into the table by keys: a change not saved.
    static void typeRow(RunningApp &run)
    {
        QTableView *table = Pane(run).table();
        table->setFocus();
        QVERIFY(QTest::qWaitFor([table] { return table->hasFocus(); }));
        table->setCurrentIndex(table->model()->index(0, 0));
        QTest::keyClicks(table, u"4"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), u"8.1"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(Workspace(run).hasUnsavedChanges());
    }
    static ModalAnswers::Answer click(const QString &button, QString *message)
    {
        return [button, message](QDialog &dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(&dialog))
                *message = box->text();
            auto *pressed = dialog.findChild<QPushButton *>(button);
            QVERIFY2(pressed, qPrintable(button));
            QTest::mouseClick(pressed, Qt::LeftButton);
        };
    }
    static QString question() { return u"The table has changes that are not saved. Save them?"_s; }
};
