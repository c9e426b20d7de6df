// SPDX-License-Identifier: MIT
#pragma once

#include "dialogs/messagedlg.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

// While it lives, every modal dialog that opens is answered with Enter (OK on
// a message) from within its own loop, and the text of each message dialog
// shown is kept, in order.
class FeedbackRecorder
{
public:
    FeedbackRecorder()
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { poll(); });
        m_timer.start(5);
    }
    FeedbackRecorder(const FeedbackRecorder &) = delete;
    FeedbackRecorder &operator=(const FeedbackRecorder &) = delete;

    const QStringList &messages() const { return m_messages; }
    QString last() const { return m_messages.isEmpty() ? QString() : m_messages.last(); }
    void clear() { m_messages.clear(); }

private:
    void poll()
    {
        auto *pDialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!pDialog || pDialog == m_answered)
            return;
        m_answered = pDialog;
        const auto *pMessage = qobject_cast<const MessageDialog *>(pDialog);
        m_messages.append(
            pMessage ? pMessage->message() : QStringLiteral("<not a message dialog>"));
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == pDialog ? focus : pDialog, Qt::Key_Return);
        // A dialog that Enter does not close (none of the program's) is
        // closed, so that the test goes on.
        if (pDialog->isVisible())
            pDialog->reject();
    }

    QTimer m_timer;
    QPointer<QDialog> m_answered;
    QStringList m_messages;
};
