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
#include <QSignalSpy>
#include <QSplitterHandle>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QToolTip>

using namespace shelltest;
using namespace Qt::StringLiterals;
