// SPDX-License-Identifier: MIT
#pragma once

#include "platform/dialog.h"
#include "platform/ids.h"
#include "resource.h"

#include <QStringList>

// While it lives, every modal dialog is answered with OK at once and the text
// of each message dialog shown is kept, in order.
class FeedbackRecorder
{
public:
    FeedbackRecorder()
    {
        platform::CDialog::SetModalHook([this](platform::CDialog &dlg) {
            m_messages.append(dlg.GetDlgItem(IDC_MESSAGE_TEXT)
                    ? dlg.GetDlgItemText(IDC_MESSAGE_TEXT)
                    : QStringLiteral("<not a message dialog>"));
            return IDOK;
        });
    }
    ~FeedbackRecorder() { platform::CDialog::SetModalHook({}); }
    FeedbackRecorder(const FeedbackRecorder &) = delete;
    FeedbackRecorder &operator=(const FeedbackRecorder &) = delete;

    const QStringList &Messages() const { return m_messages; }
    QString Last() const { return m_messages.isEmpty() ? QString() : m_messages.last(); }
    void Clear() { m_messages.clear(); }

private:
    QStringList m_messages;
};
