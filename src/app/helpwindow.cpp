// SPDX-License-Identifier: MIT
#include "app/helpwindow.h"

#include "app/plotwiseapp.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr QSize kHelpSize(640, 600);
} // namespace

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setWindowTitle(tr("Plotwise Help"));
    setWindowIcon(PlotwiseApp::programIcon());
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_browser = new QTextBrowser(this);
    // Links inside the document move within it; a link out of the program
    // (the web, mail) goes to the desktop's own program.
    m_browser->setOpenExternalLinks(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(kHelpSize);
}

QUrl HelpWindow::contentsUrl()
{
    return QUrl(QStringLiteral("qrc:/plotwise/help/plotwise-help.html"));
}

void HelpWindow::showContents()
{
    if (m_browser->source() != contentsUrl())
        m_browser->setSource(contentsUrl());
    else
        m_browser->scrollToAnchor(QStringLiteral("contents"));
    show();
    raise();
    activateWindow();
}
