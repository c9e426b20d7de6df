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

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
{
    dialogparts::setUpDialog(this, tr("About Plotwise"));
    using dialogparts::makeHeading;
    // OK comes first in the tab order, the mail link after it.
    QDialogButtonBox *buttons = dialogparts::makeOk(this);

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("programIcon"));
    const int iconSize = kIconLines * fontMetrics().height();
    icon->setPixmap(PlotwiseApp::programIcon().pixmap(QSize(iconSize, iconSize)));
    icon->setFixedSize(iconSize, iconSize);

    auto *texts = new QVBoxLayout;
    texts->addWidget(makeHeading(appTitle(), this));
    texts->addWidget(makeHeading(tr("Version %1").arg(QString::fromLatin1(kProgramVersion)), this));
    texts->addWidget(makeHeading(tr("Copyright \u00A9 2026 The Plotwise developers"), this));
    texts->addSpacing(fontMetrics().height());
    texts->addWidget(makeHeading(tr("Please send questions, comments, and suggestions to:"), this));
    texts->addWidget(makeHeading(authorName(), this));

    auto *link = new QLabel(this);
    link->setObjectName(QStringLiteral("mailLink"));
    link->setTextFormat(Qt::RichText);
    link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    link->setOpenExternalLinks(true);
    const QString address = authorAddress();
    link->setText(QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(address.toHtmlEscaped()));
    link->setToolTip(tr("Send e-mail to %1").arg(authorName()));
    texts->addWidget(link);
    texts->addSpacing(fontMetrics().height());

    QLabel *licence
        = makeHeading(tr("Plotwise is free software, released under the MIT License; see the "
                         "LICENSE file that comes with the program."),
            this);
    licence->setWordWrap(true);
    const int textWidth = kTextWidthChars * fontMetrics().averageCharWidth();
    licence->setFixedSize(textWidth, licence->heightForWidth(textWidth));
    texts->addWidget(licence);
    texts->addWidget(dialogparts::makeSeparator(this));

    auto *layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
    layout->addLayout(texts, 0, 1);
    layout->addWidget(buttons, 1, 0, 1, 2);
}

QString AboutDialog::authorName()
{
    return tr("The Plotwise developers");
}

QString AboutDialog::authorAddress()
{
    return QStringLiteral("plotwise@example.org");
}
