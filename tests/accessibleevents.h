// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QTest>
#include <QtGlobal>

// The events Qt sent to assistive technology while a test's recorder (an
// update handler that calls recordEvent) was on.
struct RecordedEvent
{
    QObject *object;
    QAccessible::Event type;
    // The interface the event is about (a child's for an event with a
    // child), as it was when sent.
    QAccessible::Role role;
    QString name;
};

inline QList<RecordedEvent> &recorded()
{
    static QList<RecordedEvent> events;
    return events;
}

inline void recordEvent(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    recorded().append({ event->object(), event->type(), iface ? iface->role() : QAccessible::NoRole,
        iface ? iface->text(QAccessible::Name) : QString() });
}

// Installs recordEvent as Qt's update handler. Qt hands events on only while
// assistive technology listens: never under the offscreen platform, always
// in the private accessibility sessions of the atspi_ tests that run the
// test programs (tests/CMakeLists.txt), which require it by
// PLOTWISE_REQUIRE_ACCESSIBILITY; there it waits until Qt believes a screen
// reader listens, and says whether one did.
inline bool startRecordingEvents()
{
    QAccessible::installUpdateHandler(recordEvent);
    if (!qEnvironmentVariableIsSet("PLOTWISE_REQUIRE_ACCESSIBILITY"))
        return true;
    return QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000);
}

// Why a test that needs the events themselves stops here without a listener:
// the program's run in a private accessibility session, atspi_ and its name
// without tst_ (tests/CMakeLists.txt), checks them.
inline QString listenerSkipMessage()
{
    QString program = QCoreApplication::applicationName();
    if (program.startsWith(QLatin1String("tst_")))
        program.replace(0, 4, QLatin1String("atspi_"));
    return QLatin1String("No accessibility events without a listener: %1 checks them").arg(program);
}

// The events reach a recorder only while Qt believes a screen reader
// listens; without one, the rest of the test is skipped.
#define REQUIRE_LISTENER()                                                                         \
    do {                                                                                           \
        if (!QAccessible::isActive())                                                              \
            QSKIP(qPrintable(listenerSkipMessage()));                                              \
    } while (false)
