// SPDX-License-Identifier: MIT
#include "app/aboutdlg.h"

#include "app/plotwiseapp.h"
#include "platform/ids.h"
#include "resource.h"
#include "version.h"

#include <QIcon>
#include <QLabel>

using platform::DialogControl;

namespace {
constexpr int kIconId = IDR_MAINFRAME;
constexpr QRect kIconRect(7, 7, 20, 20);
constexpr QRect kLinkRect(34, 90, 110, 14);
} // namespace

const platform::DialogTemplate &CAboutDlg::Template()
{
    static const platform::DialogTemplate kTemplate {
        QStringLiteral("About Plotwise"),
        256,
        186,
        {
            { IDOK, DialogControl::DefaultButton, QStringLiteral("OK"), 199, 165, 50, 14 },
            { -1, DialogControl::Static, QStringLiteral("Plotwise"), 34, 7, 36, 8 },
            { -1, DialogControl::Static,
                QStringLiteral("Version ") + QString::fromLatin1(kProgramVersion), 34, 22, 41, 8 },
            { -1, DialogControl::Static,
                QStringLiteral("Copyright \u00A9 2026 The Plotwise developers"), 34, 37, 215, 16 },
            { -1, DialogControl::Static,
                QStringLiteral("Please send questions, comments, and suggestions to:"), 34, 67, 180,
                8 },
            { -1, DialogControl::Static, AuthorName(), 34, 82, 84, 8 },
            { -1, DialogControl::Static,
                QStringLiteral("Plotwise is free software, released under the MIT License; see the "
                               "LICENSE file that comes with the program."),
                34, 118, 215, 32 },
            { -1, DialogControl::Separator, QString(), 34, 157, 215, 1 },
        },
    };
    return kTemplate;
}

CAboutDlg::CAboutDlg(QWidget *pParent)
    : CDialog(Template(), pParent)
{
}

QString CAboutDlg::AuthorName()
{
    return QStringLiteral("The Plotwise developers");
}

QString CAboutDlg::AuthorAddress()
{
    return QStringLiteral("plotwise@example.org");
}

bool CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    // The program's icon (1024).
    auto *icon = new QLabel(this);
    icon->setObjectName(QString::number(kIconId));
    const QRect iconRect
        = Units().ToPixels(kIconRect.x(), kIconRect.y(), kIconRect.width(), kIconRect.height());
    icon->setGeometry(iconRect);
    icon->setPixmap(CPlotwiseApp::ProgramIcon().pixmap(iconRect.size()));
    icon->show();

    // The mail link: the address as its text, sized to it.
    m_btnUrl = new QLabel(this);
    m_btnUrl->setObjectName(QString::number(IDC_MAIL_LINK));
    m_btnUrl->setTextFormat(Qt::RichText);
    m_btnUrl->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_btnUrl->setOpenExternalLinks(true);
    const QString address = AuthorAddress();
    m_btnUrl->setText(QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(address.toHtmlEscaped()));
    m_btnUrl->setToolTip(QStringLiteral("Send e-mail to ") + AuthorName());
    m_btnUrl->move(
        Units()
            .ToPixels(kLinkRect.x(), kLinkRect.y(), kLinkRect.width(), kLinkRect.height())
            .topLeft());
    m_btnUrl->adjustSize();
    m_btnUrl->show();

    CenterWindow();
    return true;
}
