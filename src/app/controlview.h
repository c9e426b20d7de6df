// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>

class LessonSession;
class PlotwiseDoc;
class QPlainTextEdit;
class QPushButton;

// The control pane: the narrow right-hand pane of the main window. It shows
// the current screen's text in a read-only box and carries "< &Back" and
// "For&ward >" beneath it, which call the lesson session's Back and Forward.
// It follows the session: each screen shown puts its text in the box and
// sets the buttons.
//
// The pane is laid out by its layouts: the text box above, at least 41
// average characters of the dialog font wide and 16 lines high (the pane
// keeps about the size it always had), and beneath it Back and Forward
// at the right. The main frame keeps the pane at the width of its layout;
// when its height changes the buttons stay at the bottom and the box follows.
// Where the keyboard focus is always shows: the focused button has a dashed
// frame inside it, and the text box a frame around it.
// Clicking into it never takes the commands away: the main frame routes them
// to the session and the graph view whatever has the focus. Enter,
// while the focus is in the pane, presses Forward, the form's default button
// (or Back, while Back itself has the focus).
class ControlView : public QWidget
{
    Q_OBJECT

public:
    explicit ControlView(QWidget *parent = nullptr);
    ~ControlView() override;

    // Called once after the pane and the session exist: binds the session
    // that Back and Forward call and whose screens the pane shows, lays out
    // the controls and shows the session's current screen. A pane without a
    // session shows no text and its buttons do nothing.
    void initialUpdate(LessonSession *session);
    // Puts screen n on display: enables the buttons for the screen and shows
    // its text (a text the box already shows keeps its scroll position), on
    // the welcome screen with the line that says how to continue when the
    // session has a place to continue on. Numbers outside 0 to 54 leave the
    // pane alone. The session's screenShown calls it.
    void showScreen(int n);

    // The pane's controls, for the window that moves the focus among them.
    QPushButton *backButton() const { return m_backButton; }
    QPushButton *forwardButton() const { return m_forwardButton; }
    QPlainTextEdit *textBox() const { return m_textBox; }

    // The colour of the focus marks: a dashed frame inside the focused
    // button (the default button has none), and a frame around the text box
    // while it has the focus (textFocusFrame, the box's rectangle widened).
    static QColor focusMarkColor(const QPalette &palette);
    QRect textFocusFrame() const;

    // The least size of the pane's layout: the width the main frame keeps
    // the pane at.
    QSize formSize() const;

    // The current screen's text as its file gives it (the box may show a
    // line more), and whether the screen lets the student go back and on.
    const QString &text() const { return m_text; }
    bool backEnabled() const { return m_backEnabled; }
    bool forwardEnabled() const { return m_forwardEnabled; }

    // The line the welcome screen's text gains while the session has a screen
    // from an earlier run to continue on.
    static QString continueHint();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void back();
    void forward();
    void layOut();
    bool pressDefaultButton();

    QPlainTextEdit *m_textBox = nullptr;
    QString m_text;
    QPushButton *m_backButton = nullptr;
    QPushButton *m_forwardButton = nullptr;
    LessonSession *m_session = nullptr;
    bool m_backEnabled = false;
    bool m_forwardEnabled = false;
};
