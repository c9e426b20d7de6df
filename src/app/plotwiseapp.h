// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <memory>

class DialogStudent;
class LessonSession;
class MainFrame;
class PlotwiseDoc;
class QIcon;
class QWidget;

// The application: starts the program on a running QApplication, owns the
// lesson session (with its document), the student it asks through dialogs
// and the main window, and handles the application's own
// commands (the about box and the print setup). Exactly one exists while the
// program runs.
class PlotwiseApp
{
    Q_DECLARE_TR_FUNCTIONS(PlotwiseApp)

public:
    PlotwiseApp();
    ~PlotwiseApp();
    PlotwiseApp(const PlotwiseApp &) = delete;
    PlotwiseApp &operator=(const PlotwiseApp &) = delete;

    // --help and --version, answered on any QCoreApplication, before a
    // window (and so a display) is needed: writes the help or the version
    // and returns true when the command line asks for one of them.
    static bool answerInformationOnly(const QStringList &arguments);

    // The one application object, or null.
    static PlotwiseApp *instance();

    // Start-up: names the application for its settings ("Halverton"),
    // processes the command line, creates the session (which enters screen
    // 0) and the main window with its panes, and shows the window. Returns
    // false when the program is to end at once; exitCode() then says with
    // which status (0 after --help or --version).
    bool initInstance(const QStringList &arguments);
    int exitCode() const { return m_exitCode; }

    MainFrame *mainFrame() const { return m_mainWnd.get(); }
    // Whether the printer test, which starts once the main window has
    // painted, has answered (the print commands follow it from then on).
    bool printerKnown() const { return m_printerKnown; }
    LessonSession *session() const { return m_session.get(); }
    // The session's document, or null.
    PlotwiseDoc *document() const;

    // Command 57664: the about box, modal over `owner`.
    static void showAbout(QWidget *owner);
    // Command 57606: the print setup.
    static void printSetup(QWidget *owner);

    // The program's icon, from its resources.
    static QIcon programIcon();

private:
    std::unique_ptr<DialogStudent> m_student;
    std::unique_ptr<LessonSession> m_session;
    std::unique_ptr<MainFrame> m_mainWnd;
    int m_exitCode = 1;
    bool m_printerKnown = false;
};
