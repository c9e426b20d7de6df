// SPDX-License-Identifier: MIT
#include "dialogs/messagedlg.h"

#include "dialogs/dialogparts.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The width the text wraps at, in average characters.
constexpr int kTextWidthChars = 44;
} // namespace

MessageDialog::MessageDialog(QWidget *parent)
    : QDialog(parent)
{
    dialogparts::setUpDialog(this, tr("Message"));
    makeLayout(dialogparts::makeOk(this));
}

MessageDialog::MessageDialog(
    QWidget *parent, const QString &positive, const QString &negative, DefaultAnswer defaultAnswer)
    : QDialog(parent)
    , m_question(true)
{
    dialogparts::setUpDialog(this, tr("Message"));
    auto *buttons = new QDialogButtonBox(Qt::Horizontal, this);
    // Enter gives the answer whose button has the focus, shown as the
    // default: the caller's default when the dialog opens.
    QPushButton *pPositive = buttons->addButton(positive, QDialogButtonBox::AcceptRole);
    pPositive->setObjectName(QStringLiteral("positiveButton"));
    QPushButton *pNegative = buttons->addButton(negative, QDialogButtonBox::RejectRole);
    pNegative->setObjectName(QStringLiteral("negativeButton"));
    for (QPushButton *button : { pPositive, pNegative })
        button->setAutoDefault(true);
    QPushButton *pDefault = defaultAnswer == DefaultAnswer::Positive ? pPositive : pNegative;
    pDefault->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    makeLayout(buttons);
    pDefault->setFocus(Qt::OtherFocusReason);
}

void MessageDialog::makeLayout(QWidget *buttons)
{
    m_text = new DialogText(QStringLiteral("messageText"), tr("Message"), kTextWidthChars, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(dialogparts::makeSeparator(this));
    layout->addWidget(buttons);
}

void MessageDialog::setMessage(const QString &message)
{
    m_message = message;
    m_text->setText(message);
    // A screen reader reads the caption as the dialog's name and the message
    // as its description.
    setAccessibleDescription(message);
}
