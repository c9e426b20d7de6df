// SPDX-License-Identifier: MIT
#pragma once

#include "app/commands.h"

#include <QObject>
#include <map>

class FixedToolBar;
class LessonSession;
class MainFrame;
class QAction;
class QMenuBar;

// The main window's commands as actions: one QAction for every command of the
// menu, the toolbar and the accelerator table, made from the tables of
// app/commands.h, with its prompts and its shortcuts (the keypad's keys ride
// on the action for the window's key filter, since no shortcut of theirs
// fires under X11). Triggering an action runs its command (Run), which routes
// it to its handler: the lesson session for the lesson and navigation
// commands, the application for the about box
// and the print setup, the window for the rest. Whenever the session's
// screen or its commands' state changes, and after each command, Update sets
// each action's enabled and checked state from the session; a command that
// is disabled does not run.
class MainActions : public QObject
{
    Q_OBJECT

public:
    // The actions of a window and its session (null for a window without
    // one), both of which outlive them.
    MainActions(MainFrame &frame, LessonSession *session);

    // Makes the actions and puts them on the menu bar and the toolbar.
    // Returns false if a table names a command that has no action.
    bool build(QMenuBar &menuBar, FixedToolBar &toolBar);

    // The action of a command, or null before Build.
    QAction *actionFor(Command command) const;
    // Runs a command, unless it is disabled (Enabled).
    void Run(Command command);
    // Whether a command may run now, and whether its menu item carries a
    // check mark (false for a command that has none).
    bool enabled(Command command) const;
    bool isChecked(Command command) const;

public slots:
    // Brings every action's enabled and checked state up to date.
    void update();

private:
    QAction *make(Command command, const QString &text);

    MainFrame &m_frame;
    LessonSession *m_session;
    std::map<Command, QAction *> m_actions;
};
