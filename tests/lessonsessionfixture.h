// SPDX-License-Identifier: MIT
#pragma once

// What tst_lessonsession.cpp and tst_lessonsessionchecks.cpp share.
//
// The lesson session without a window: what it tells its views, and when.
// The checks run for real on the screens' own data, answered by a recording
// student.
#include "exercise/dataset.h"
#include "exercise/graphaxes.h"
#include "grading/feedback.h"
#include "grading/linefitcheck.h"
#include "lesson/plotwisedoc.h"
#include "lesson/progress.h"
#include "lesson/screentable.h"
#include "recordingstudent.h"
#include "scalevalues.h"
#include "session/lessonsession.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

// A recording student that also runs a test's own code whenever it is shown
// a message or offered a repeat, before it answers.
class WatchingStudent : public RecordingStudent
{
public:
    void showMessage(const QString &message) override
    {
        RecordingStudent::showMessage(message);
        if (m_onMessage)
            m_onMessage(message);
    }
    bool offerRepeat(const QString &offer) override
    {
        if (m_onOffer)
            m_onOffer();
        return RecordingStudent::offerRepeat(offer);
    }

    std::function<void(const QString &)> m_onMessage;
    std::function<void()> m_onOffer;
};

// A line far too steep for any exercise's points.
const QLineF kSteepLine(0, 0, 0.001, 1000);

// The signals of a session in the order they came, each by its name.
class SignalLog
{
public:
    explicit SignalLog(LessonSession &session)
    {
        QObject::connect(&session, &LessonSession::screenShown, &m_context,
            [this](int n) { m_events << QStringLiteral("screenShown %1").arg(n); });
        QObject::connect(&session, &LessonSession::commandsChanged, &m_context,
            [this] { m_events << QStringLiteral("commandsChanged"); });
        QObject::connect(&session, &LessonSession::graphChanged, &m_context,
            [this] { m_events << QStringLiteral("graphChanged"); });
        QObject::connect(&session, &LessonSession::lineMoved, &m_context,
            [this] { m_events << QStringLiteral("lineMoved"); });
        QObject::connect(
            &session, &LessonSession::checked, &m_context, [this](int n, ResultCode r) {
                m_events << QStringLiteral("checked %1 %2").arg(n).arg(int(r));
            });
    }
    void note(const QString &what) { m_events << what; }

    QStringList m_events;

private:
    QObject m_context;
};
