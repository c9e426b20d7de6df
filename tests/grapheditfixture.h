// SPDX-License-Identifier: MIT
#pragma once

// What tst_graphedit.cpp and tst_grapheditaccelerators.cpp share.
//
// The axis edit boxes of the scaling screens at work in a window: Tab and
// Shift+Tab around the boxes, typing and pasting that stop where a box is
// full, the window's accelerators acting as commands while a box has the
// focus, and boxes removed by the very key that a box is handling.
#include "exercise/graphaxes.h"
#include "graph/editboxplacement.h"
#include "graph/graphedit.h"
#include "graph/grapheditboxes.h"
#include "graph/graphview.h"
#include "lesson/plotwisedoc.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;

// A main window stand-in: the graph view of a real document beside a push
// button (another widget that Tab must not reach from the boxes).
struct Window
{
    explicit Window(int screen)
    {
        auto *layout = new QHBoxLayout(&frame);
        layout->setContentsMargins(0, 0, 0, 0);
        view = new GraphView(&doc, &frame);
        layout->addWidget(view);
        button = new QPushButton(u"Forward"_s, &frame);
        layout->addWidget(button);
        doc.enterScreen(screen);
        frame.resize(760, 480);
        frame.show();
    }
    ~Window()
    {
        delete view; // before the document it shows
    }

    QLineEdit *Y(int i) { return view->axisBox(Axis::Vertical, i); }
    QLineEdit *X(int i) { return view->axisBox(Axis::Horizontal, i); }
    GraphEdit *top()
    {
        return qobject_cast<GraphEdit *>(view->axisBox(Axis::Vertical, doc.graph().m_yEdits - 1));
    }

    PlotwiseDoc doc;
    QWidget frame;
    GraphView *view = nullptr;
    QPushButton *button = nullptr;
};

inline bool ready(Window &window)
{
    window.frame.activateWindow();
    if (!QTest::qWaitForWindowActive(&window.frame))
        return false;
    // As after every screen shown: laid out, the boxes at their ticks.
    window.view->onScreenShown(window.doc.currentScreen());
    window.view->repaint();
    return window.top() && QApplication::focusWidget() == window.top();
}

struct Accelerator
{
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const Accelerator kAccelerators[] = {
    { "Ctrl+P", Qt::Key_P, Qt::ControlModifier },
    { "keypad minus", Qt::Key_Minus, Qt::KeypadModifier },
    { "keypad plus", Qt::Key_Plus, Qt::KeypadModifier },
    { "F1", Qt::Key_F1, Qt::NoModifier },
    { "Ctrl+1", Qt::Key_1, Qt::ControlModifier },
    { "Ctrl+2", Qt::Key_2, Qt::ControlModifier },
    { "Ctrl+3", Qt::Key_3, Qt::ControlModifier },
    { "Ctrl+4", Qt::Key_4, Qt::ControlModifier },
    { "Ctrl+S", Qt::Key_S, Qt::ControlModifier },
    { "Ctrl+T", Qt::Key_T, Qt::ControlModifier },
};

// One action per accelerator on the window, as the main frame has them.
inline std::vector<QAction *> addAccelerators(QWidget &frame)
{
    std::vector<QAction *> actions;
    for (const Accelerator &accelerator : kAccelerators) {
        auto *action = new QAction(QString::fromLatin1(accelerator.name), &frame);
        action->setShortcut(QKeySequence(accelerator.modifiers | accelerator.key));
        action->setShortcutContext(Qt::WindowShortcut);
        frame.addAction(action);
        actions.push_back(action);
    }
    return actions;
}
