// SPDX-License-Identifier: MIT
#pragma once

// What the tests of the main window share: the running program from
// shellharness.h and the headers of the window's parts.
#include "app/aboutdlg.h"
#include "app/commands.h"
#include "app/fixedsplitterwnd.h"
#include "app/fixedtoolbar.h"
#include "app/helpwindow.h"
#include "platform/printers.h"
#include "shellharness.h"
#include "version.h"

#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitterHandle>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QToolTip>

using namespace shelltest;
using namespace Qt::StringLiterals;

// The window's settings in a folder of their own for the whole run, cleared
// before each test, and a printer test that answers at once.
class MainFrameFixture : public QObject
{
protected:
    QTemporaryDir m_settings;

    void startTests()
    {
        QVERIFY(m_settings.isValid());
        isolateSettings(m_settings.path());
    }
    static void startTest()
    {
        QSettings().clear();
        platform::setDefaultPrinterQuery([] { return true; });
    }
};
