// SPDX-License-Identifier: MIT
#include "app/helpwindow.h"

#include "app/plotwiseapp.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr QSize kHelpSize(640, 600);
} // namespace

CHelpWindow::CHelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setWindowTitle(tr("Plotwise Help"));
    setWindowIcon(CPlotwiseApp::ProgramIcon());
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_pBrowser = new QTextBrowser(this);
    // Links inside the document move within it; a link out of the program
    // (the web, mail) goes to the desktop's own program.
    m_pBrowser->setOpenExternalLinks(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pBrowser);
    resize(kHelpSize);
}

QUrl CHelpWindow::ContentsUrl()
{
    return QUrl(QStringLiteral("qrc:/plotwise/help/plotwise-help.html"));
}

void CHelpWindow::ShowContents()
{
    if (m_pBrowser->source() != ContentsUrl())
        m_pBrowser->setSource(ContentsUrl());
    else
        m_pBrowser->scrollToAnchor(QStringLiteral("contents"));
    show();
    raise();
    activateWindow();
}
