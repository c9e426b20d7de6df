// SPDX-License-Identifier: MIT
#pragma once
// The one way the widget tests answer a modal dialog: for real, with its keys
// or buttons, from within the dialog's own event loop, and never waiting for
// ever. An answer that meets no dialog within the deadline, a dialog still
// open when the deadline has passed after its answer, and a dialog that opens
// when no answer is left each fail the test with a message that names the
// dialog and the line that gave the answer; the dialog is closed (rejected)
// so that the test goes on instead of hanging.

#include "dialogs/messagedlg.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <concepts>
#include <deque>
#include <functional>
#include <memory>
#include <source_location>
#include <type_traits>
#include <vector>

// How long an answer waits for its dialog, and how long a dialog may stay
// open after its answer, unless a test gives another time.
constexpr int kModalDeadlineMs = 5000;

// The modal widget as a failure message names it: its class, its caption
// and, for a message, the start of the text.
inline QString describeModal(const QWidget *modal)
{
    if (!modal)
        return QStringLiteral("no dialog");
    QString text = QString::fromLatin1(modal->metaObject()->className());
    if (!modal->windowTitle().isEmpty())
        text += QStringLiteral(" \"%1\"").arg(modal->windowTitle());
    if (const auto *pMessage = qobject_cast<const MessageDialog *>(modal)) {
        QString strMessage = pMessage->message().simplified();
        if (strMessage.size() > 60)
            strMessage = strMessage.left(57) + QStringLiteral("...");
        text += QStringLiteral(" (%1)").arg(strMessage);
    }
    return text;
}

// The one argument of a callable with one parameter: a lambda, a function
// or a function pointer.
template <typename F> struct AnswerParameter : AnswerParameter<decltype(&F::operator())>
{
};
template <typename R, typename A> struct AnswerParameter<R (*)(A)>
{
    using Type = A;
};
template <typename C, typename R, typename A> struct AnswerParameter<R (C::*)(A)>
{
    using Type = A;
};
template <typename C, typename R, typename A> struct AnswerParameter<R (C::*)(A) const>
{
    using Type = A;
};

// What an answer is made from: a callable that takes the modal widget, or one
// that takes a dialog of a given kind by reference (QDialog & for any
// dialog, MessageDialog & for a message, ...).
template <typename F>
concept WidgetAnswer = std::invocable<F &, QWidget *>;
template <typename F>
concept DialogAnswer
    = !WidgetAnswer<
          F> && std::is_lvalue_reference_v<typename AnswerParameter<std::decay_t<F>>::Type> && std::derived_from<std::remove_cvref_t<typename AnswerParameter<std::decay_t<F>>::Type>, QDialog>;
template <DialogAnswer F>
using AnswerDialog = std::remove_cvref_t<typename AnswerParameter<std::decay_t<F>>::Type>;

// Answers the modal dialogs that open next, in order, as a student would:
// each answer is given the dialog once it is the active modal widget, and
// runs inside the dialog's own loop. A dialog that an answer opens (a print
// dialog from a preview's button) is the next dialog and gets the next
// answer. Message texts and the captions of the other dialogs are kept in
// m_shown for the test to read.
//
// Of several helpers alive at once, the youngest answers; the older ones wait
// until it is gone.
class ModalAnswers
{
public:
    // One answer: presses keys or buttons of the dialog given to it. Made from
    // a callable that takes the modal QWidget *, or one that takes a dialog of
    // one kind (ErrorTypeDialog &, say, or QDialog &) and refuses any other
    // modal widget.
    class Answer
    {
    public:
        template <WidgetAnswer F>
        Answer(F answer)
            : m_answer([answer = std::move(answer)](QWidget *modal) mutable {
                answer(modal);
                return true;
            })
        {
        }
        template <DialogAnswer F>
        Answer(F answer)
            : m_for(QString::fromLatin1(AnswerDialog<F>::staticMetaObject.className()))
            , m_answer([answer = std::move(answer)](QWidget *modal) mutable {
                auto *pDialog = qobject_cast<AnswerDialog<F> *>(modal);
                if (!pDialog)
                    return false;
                answer(*pDialog);
                return true;
            })
        {
        }

        // Answers modal; false when it is not the kind of dialog the answer
        // is for (and nothing was pressed).
        bool give(QWidget *modal) const { return m_answer(modal); }
        // An answer may be part of another answer.
        void operator()(QDialog &dialog) const { give(&dialog); }
        // The kind of dialog the answer is for; empty for any modal widget.
        const QString &forWhat() const { return m_for; }

    private:
        QString m_for;
        std::function<bool(QWidget *)> m_answer;
    };

    explicit ModalAnswers(int deadlineMs = kModalDeadlineMs,
        std::source_location where = std::source_location::current())
        : m_deadlineMs(deadlineMs)
        , m_whereText(describeWhere(where))
        , m_where(where)
    {
        live().push_back(this);
        m_waiting.start();
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { poll(); });
        m_timer.start(5);
    }
    // With its first answer (answerNextModal).
    ModalAnswers(Answer first, int deadlineMs, std::source_location where)
        : ModalAnswers(deadlineMs, where)
    {
        then(std::move(first), where);
    }

    // An answer never used fails the test, unless the test has failed
    // already (it may have stopped before the dialog was due).
    ~ModalAnswers()
    {
        live().erase(std::find(live().begin(), live().end(), this));
        for (const Pending &pending : m_answers)
            fault(QStringLiteral("the answer given at %1 met no dialog").arg(pending.whereText),
                pending.where, true);
        for (const auto &given : m_given)
            QObject::disconnect(given->finished);
    }
    ModalAnswers(const ModalAnswers &) = delete;
    ModalAnswers &operator=(const ModalAnswers &) = delete;

    ModalAnswers &then(Answer answer, std::source_location where = std::source_location::current())
    {
        if (m_answers.empty())
            m_waiting.restart();
        m_answers.push_back({ std::move(answer), describeWhere(where), where });
        return *this;
    }

    // The answers not given yet.
    int remaining() const { return static_cast<int>(m_answers.size()); }
    // The dialogs that opened when no answer was left.
    int unexpected() const { return m_unexpected; }
    // Every fault found so far, in the words of the failure message.
    const QStringList &faults() const { return m_faults; }
    // While set, faults are added to *faults and fail no test: for the
    // helper's own test, which checks that a fault is found and reported.
    void keepFaultsIn(QStringList *faults) { m_keptFaults = faults; }

    // The texts of the message dialogs answered so far, and the captions of
    // the other dialogs.
    QStringList m_shown;

private:
    struct Pending
    {
        Answer answer;
        QString whereText;
        std::source_location where;
    };
    // A dialog that has been given its answer, watched until it closes.
    struct Given
    {
        QPointer<QWidget> dialog;
        QString dialogText;
        QString whereText;
        std::source_location where;
        bool returned = false; // the answer has run to its end
        bool hasFinished = false; // the dialog has ended its run
        QElapsedTimer since; // since the answer returned
        QMetaObject::Connection finished;

        bool closed() const { return !dialog || hasFinished || !dialog->isVisible(); }
    };

    static std::vector<ModalAnswers *> &live()
    {
        static std::vector<ModalAnswers *> live;
        return live;
    }

    static QString describeWhere(const std::source_location &where)
    {
        return QStringLiteral("%1:%2")
            .arg(QFileInfo(QString::fromUtf8(where.file_name())).fileName())
            .arg(where.line());
    }

    static QString shown(QWidget *modal)
    {
        if (auto *pMessage = qobject_cast<MessageDialog *>(modal))
            return pMessage->message();
        return modal->windowTitle();
    }

    static void close(QWidget *modal)
    {
        if (auto *pDialog = qobject_cast<QDialog *>(modal))
            pDialog->reject();
        else if (modal)
            modal->close();
    }

    void fault(
        const QString &strMessage, const std::source_location &where, bool unlessFailed = false)
    {
        m_faults << strMessage;
        if (m_keptFaults)
            m_keptFaults->append(strMessage);
        else if (!unlessFailed || !QTest::currentTestFailed())
            QTest::qFail(qPrintable(strMessage), where.file_name(), int(where.line()));
    }

    void poll()
    {
        if (live().back() != this) {
            // A younger helper answers; time spent waiting for it is not
            // counted against this one's answers.
            m_waiting.restart();
            return;
        }
        // The dialogs answered: gone, or closed when they outstay the
        // deadline after their answer.
        for (auto it = m_given.begin(); it != m_given.end();) {
            Given &given = **it;
            if (given.closed()) {
                QObject::disconnect(given.finished);
                it = m_given.erase(it);
                continue;
            }
            if (given.returned && given.since.elapsed() > m_deadlineMs) {
                fault(QStringLiteral("%1 was still open %2 ms after the answer given at %3; "
                                     "closed it")
                          .arg(given.dialogText)
                          .arg(m_deadlineMs)
                          .arg(given.whereText),
                    given.where);
                close(given.dialog);
                QObject::disconnect(given.finished);
                it = m_given.erase(it);
                continue;
            }
            ++it;
        }

        QWidget *modal = QApplication::activeModalWidget();
        const bool answered = modal
            && std::any_of(m_given.begin(), m_given.end(),
                [modal](const auto &given) { return given->dialog == modal; });
        if (answered) {
            // The next dialog cannot be late while the last one is still up.
            m_waiting.restart();
            return;
        }
        if (modal) {
            m_shown << shown(modal);
            if (m_answers.empty()) {
                ++m_unexpected;
                fault(QStringLiteral("%1 opened when no answer was left (answers from %2); "
                                     "closed it")
                          .arg(describeModal(modal), m_whereText),
                    m_where);
                close(modal);
                return;
            }
            Pending pending = std::move(m_answers.front());
            m_answers.pop_front();
            m_waiting.restart();
            give(modal, std::move(pending));
            return;
        }
        if (!m_answers.empty() && m_waiting.elapsed() > m_deadlineMs) {
            const Pending &pending = m_answers.front();
            fault(QStringLiteral("no dialog opened within %1 ms for the answer given at %2")
                      .arg(m_deadlineMs)
                      .arg(pending.whereText),
                pending.where);
            m_answers.pop_front();
            m_waiting.restart();
        }
    }

    // Runs the answer from a timer of its own, so that this helper keeps
    // watching while the answer waits (for a dialog it opens, say).
    void give(QWidget *modal, Pending pending)
    {
        auto given = std::make_shared<Given>();
        given->dialog = modal;
        given->dialogText = describeModal(modal);
        given->whereText = pending.whereText;
        given->where = pending.where;
        if (auto *pDialog = qobject_cast<QDialog *>(modal))
            given->finished = QObject::connect(
                pDialog, &QDialog::finished, &m_timer, [given](int) { given->hasFinished = true; });
        m_given.push_back(given);
        QTimer::singleShot(0, &m_timer, [this, given, answer = std::move(pending.answer)] {
            if (given->dialog && !answer.give(given->dialog)) {
                fault(QStringLiteral("the answer given at %1 is for a %2, not for %3; closed it")
                          .arg(given->whereText, answer.forWhat(), given->dialogText),
                    given->where);
                close(given->dialog);
            }
            given->returned = true;
            given->since.start();
        });
    }

    int m_deadlineMs;
    QString m_whereText;
    std::source_location m_where;
    QTimer m_timer;
    QElapsedTimer m_waiting; // since the first answer left became the first
    std::deque<Pending> m_answers;
    std::vector<std::shared_ptr<Given>> m_given;
    int m_unexpected = 0;
    QStringList m_faults;
    QStringList *m_keptFaults = nullptr;
};

// Answers the next modal dialog, for a test that expects just one: keep the
// result alive until the dialog has come and gone.
[[nodiscard]] inline ModalAnswers answerNextModal(ModalAnswers::Answer answer,
    int deadlineMs = kModalDeadlineMs, std::source_location where = std::source_location::current())
{
    return ModalAnswers(std::move(answer), deadlineMs, where);
}
