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

class WorkspacePaneFixture : public QObject
{
protected:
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
        QSettings settings;
        CWorkspaceSession session;
        CWorkspacePane pane;
        template <typename T> T *Find(const QString &name)
        {
            T *pWidget = pane.findChild<T *>(name);
            if (!pWidget)
                qFatal("no widget %s", qPrintable(name));
            return pWidget;
        }
        QTableView *Table() { return pane.Table(); }
        QString Results() { return pane.Results()->toPlainText(); }
    };
    std::unique_ptr<Pane> MakePane()
    {
        auto pPane = std::make_unique<Pane>(m_dir.filePath(u"settings.ini"_s));
        if (!QTest::qWaitForWindowExposed(&pPane->pane))
            qFatal("the pane was not shown");
        return pPane;
    }
    // Keys into whatever has the focus: "\t" is Tab, "\n" Enter, the rest
    // typed as they are.
    static void Type(const QString &text)
    {
        for (const QChar c : text) {
            QWidget *pFocus = QApplication::focusWidget();
            QVERIFY(pFocus);
            if (c == u'\t')
                QTest::keyClick(pFocus, Qt::Key_Tab);
            else if (c == u'\n') {
                QTest::keyClick(pFocus, Qt::Key_Return);
                // A cell's editor commits on Enter by a queued call.
                QCoreApplication::processEvents();
            } else
                QTest::keyClicks(pFocus, QString(c));
        }
    }
    static void StartTable(Pane &p, int nRow = 0, int nColumn = 0)
    {
        p.Table()->setFocus();
        p.Table()->setCurrentIndex(p.Table()->model()->index(nRow, nColumn));
        QVERIFY(QTest::qWaitFor([&p] { return p.Table()->hasFocus(); }));
    }
    static void Fill(Pane &p)
    {
        p.session.Sheet().SetColumn(0, { u"Current"_s, u"mA"_s });
        p.session.Sheet().SetColumn(1, { u"Voltage"_s, u"V"_s });
        StartTable(p);
        Type(u"1\t2.1\t2\t3.9\t3\t6.2\t4\t7.8\t5\t10.1\n"_s);
    }
    static void Press(QWidget *pWidget)
    {
        pWidget->setFocus();
        QVERIFY(QTest::qWaitFor([pWidget] { return pWidget->hasFocus(); }));
        QTest::keyClick(pWidget, Qt::Key_Space);
    }
    static ModalAnswers::Answer Click(const QString &button, QString *pMessage = nullptr)
    {
        return [button, pMessage](QDialog &dialog) {
            if (auto *pBox = qobject_cast<QMessageBox *>(&dialog); pBox && pMessage)
                *pMessage = pBox->text();
            QPushButton *pButton = dialog.findChild<QPushButton *>(button);
            if (pButton)
                QTest::mouseClick(pButton, Qt::LeftButton);
        };
    }
};
