// SPDX-License-Identifier: MIT
#include "app/aboutdlg.h"

#include "app/commands.h"
#include "app/plotwiseapp.h"
#include "dialogs/dialogparts.h"
#include "version.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The width of the texts beside the icon, in average characters.
constexpr int kTextWidthChars = 54;
// The icon is as high as this many lines of text.
constexpr int kIconLines = 2;
} // namespace

CAboutDlg::CAboutDlg(QWidget *pParent)
    : QDialog(pParent)
{
    dialogparts::SetUpDialog(this, tr("About Plotwise"));
    using dialogparts::MakeHeading;
    // OK comes first in the tab order, the mail link after it.
    QDialogButtonBox *pButtons = dialogparts::MakeOk(this);

    auto *pIcon = new QLabel(this);
    pIcon->setObjectName(QStringLiteral("programIcon"));
    const int nIconSize = kIconLines * fontMetrics().height();
    pIcon->setPixmap(CPlotwiseApp::ProgramIcon().pixmap(QSize(nIconSize, nIconSize)));
    pIcon->setFixedSize(nIconSize, nIconSize);

    auto *pTexts = new QVBoxLayout;
    pTexts->addWidget(MakeHeading(AppTitle(), this));
    pTexts->addWidget(
        MakeHeading(tr("Version %1").arg(QString::fromLatin1(kProgramVersion)), this));
    pTexts->addWidget(MakeHeading(tr("Copyright \u00A9 2026 The Plotwise developers"), this));
    pTexts->addSpacing(fontMetrics().height());
    pTexts->addWidget(
        MakeHeading(tr("Please send questions, comments, and suggestions to:"), this));
    pTexts->addWidget(MakeHeading(AuthorName(), this));

    auto *pLink = new QLabel(this);
    pLink->setObjectName(QStringLiteral("mailLink"));
    pLink->setTextFormat(Qt::RichText);
    pLink->setTextInteractionFlags(Qt::TextBrowserInteraction);
    pLink->setOpenExternalLinks(true);
    const QString address = AuthorAddress();
    pLink->setText(QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(address.toHtmlEscaped()));
    pLink->setToolTip(tr("Send e-mail to %1").arg(AuthorName()));
    pTexts->addWidget(pLink);
    pTexts->addSpacing(fontMetrics().height());

    QLabel *pLicence
        = MakeHeading(tr("Plotwise is free software, released under the MIT License; see the "
                         "LICENSE file that comes with the program."),
            this);
    pLicence->setWordWrap(true);
    const int nTextWidth = kTextWidthChars * fontMetrics().averageCharWidth();
    pLicence->setFixedSize(nTextWidth, pLicence->heightForWidth(nTextWidth));
    pTexts->addWidget(pLicence);
    pTexts->addWidget(dialogparts::MakeSeparator(this));

    auto *pLayout = new QGridLayout(this);
    pLayout->addWidget(pIcon, 0, 0, Qt::AlignTop);
    pLayout->addLayout(pTexts, 0, 1);
    pLayout->addWidget(pButtons, 1, 0, 1, 2);
}

QString CAboutDlg::AuthorName()
{
    return tr("The Plotwise developers");
}

QString CAboutDlg::AuthorAddress()
{
    return QStringLiteral("plotwise@example.org");
}
