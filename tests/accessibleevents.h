// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QList>
#include <QString>

// The events Qt sent to assistive technology while a test's recorder (an
// update handler that calls RecordEvent) was on.
struct RecordedEvent
{
    QObject *object;
    QAccessible::Event type;
    // The interface the event is about (a child's for an event with a
    // child), as it was when sent.
    QAccessible::Role role;
    QString name;
};

inline QList<RecordedEvent> &Recorded()
{
    static QList<RecordedEvent> events;
    return events;
}

inline void RecordEvent(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    Recorded().append({ event->object(), event->type(), iface ? iface->role() : QAccessible::NoRole,
        iface ? iface->text(QAccessible::Name) : QString() });
}
