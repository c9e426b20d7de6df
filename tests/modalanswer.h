// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Answers the next modal dialog for real: polls the event loop until a modal
// widget is active, then hands it to the answer, which presses its keys or
// buttons. Returns at once; the answer runs inside the dialog's own loop.
inline void AnswerNextModal(std::function<void(QWidget *)> answer, int nTriesLeft = 200)
{
    QTimer::singleShot(0, [answer = std::move(answer), nTriesLeft]() mutable {
        if (QWidget *pModal = QApplication::activeModalWidget()) {
            answer(pModal);
            return;
        }
        if (nTriesLeft > 0)
            AnswerNextModal(std::move(answer), nTriesLeft - 1);
    });
}
