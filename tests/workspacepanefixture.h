// SPDX-License-Identifier: MIT
#pragma once

// The own-data pane in a window of its own, with a session and settings in a
// temporary folder, and the ways its tests type into the table and read it
// back.
#include "app/workspacepane.h"
#include "exercise/measurementmodel.h"
#include "modalanswer.h"
#include "session/workspacesession.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>
#include <set>

using namespace Qt::StringLiterals;

// Builds the own-data pane on a real session and settings file, and works it through the keyboard
// focus as a user would. A test makes a pane with makePane(), puts the focus in the table with
// startTable(), and then types; fill() does the last two with a ready set of values. The typing
// helpers send keys to whatever has the focus, so a step that moves the focus has to be finished
// before the next key.
class WorkspacePaneFixture : public QObject
{
protected:
    // One folder for the whole test object: each pane made from it uses the same settings.ini, so
    // a later pane can find what an earlier one stored.
    QTemporaryDir m_dir;

    struct Pane
    {
        explicit Pane(const QString &ini)
            : settings(ini, QSettings::IniFormat)
            , session(&settings)
            , pane(session)
        {
            pane.resize(420, 760);
            pane.show();
            pane.activateWindow();
        }
        // The order of these three matters. The session is built on the settings and the pane on
        // the session, and they are destroyed in reverse.
        QSettings settings;
        WorkspaceSession session;
        WorkspacePane pane;
        template <typename T> T *find(const QString &name)
        {
            // A missing widget ends the program with its name, so callers can use the result
            // without a null check.
            T *widget = pane.findChild<T *>(name);
            if (!widget)
                qFatal("no widget %s", qPrintable(name));
            return widget;
        }
        QTableView *table() { return pane.table(); }
        QString results() { return pane.results()->toPlainText(); }
    };
    std::unique_ptr<Pane> makePane()
    {
        auto pane = std::make_unique<Pane>(m_dir.filePath(u"settings.ini"_s));
        if (!QTest::qWaitForWindowExposed(&pane->pane))
            qFatal("the pane was not shown");
        return pane;
    }
    // Keys into whatever has the focus: "\t" is Tab, "\n" Enter, the rest
    // typed as they are.
    static void Type(const QString &text)
    {
        for (const QChar c : text) {
            // Looked up again for each character, because Tab and Enter can move the focus to
            // another editor in mid-text.
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            if (c == u'\t')
                QTest::keyClick(focus, Qt::Key_Tab);
            else if (c == u'\n') {
                QTest::keyClick(focus, Qt::Key_Return);
                // A cell's editor commits on Enter by a queued call.
                QCoreApplication::processEvents();
            } else
                QTest::keyClicks(focus, QString(c));
        }
    }
    static void startTable(Pane &p, int row = 0, int nColumn = 0)
    {
        p.table()->setFocus();
        p.table()->setCurrentIndex(p.table()->model()->index(row, nColumn));
        QVERIFY(QTest::qWaitFor([&p] { return p.table()->hasFocus(); }));
    }
    static void fill(Pane &p)
    {
        p.session.sheet().setColumn(0, { u"Current"_s, u"mA"_s });
        p.session.sheet().setColumn(1, { u"Voltage"_s, u"V"_s });
        startTable(p);
        // Read in pairs, from 1 and 2.1 to 5 and 10.1: five rows, relying on Tab to go from the
        // second column to the next row's first. The closing Enter commits the last cell.
        Type(u"1\t2.1\t2\t3.9\t3\t6.2\t4\t7.8\t5\t10.1\n"_s);
    }
    static void press(QWidget *widget)
    {
        widget->setFocus();
        QVERIFY(QTest::qWaitFor([widget] { return widget->hasFocus(); }));
        QTest::keyClick(widget, Qt::Key_Space);
    }
    static ModalAnswers::Answer click(const QString &button, QString *message = nullptr)
    {
        // The message pointer is kept in the returned answer, so the string it points to must live
        // until the dialog has been answered.
        return [button, message](QDialog &dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(&dialog); box && message)
                *message = box->text();
            QPushButton *pButton = dialog.findChild<QPushButton *>(button);
            if (pButton)
                QTest::mouseClick(pButton, Qt::LeftButton);
        };
    }
};
