// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QStringList>

#include <memory>

class CDialogStudent;
class CLessonSession;
class CMainFrame;
class CPlotwiseDoc;
class QIcon;
class QWidget;

// The application: starts the program on a running QApplication, owns the
// lesson session (with its document), the student it asks through dialogs
// and the main window, and handles the application's own
// commands (the about box and the print setup). Exactly one exists while the
// program runs.
class CPlotwiseApp
{
    Q_DECLARE_TR_FUNCTIONS(CPlotwiseApp)

public:
    CPlotwiseApp();
    ~CPlotwiseApp();
    CPlotwiseApp(const CPlotwiseApp &) = delete;
    CPlotwiseApp &operator=(const CPlotwiseApp &) = delete;

    // --help and --version, answered on any QCoreApplication, before a
    // window (and so a display) is needed: writes the help or the version
    // and returns true when the command line asks for one of them.
    static bool AnswerInformationOnly(const QStringList &arguments);

    // The one application object, or null.
    static CPlotwiseApp *Instance();

    // Start-up: names the application for its settings ("Halverton"),
    // processes the command line, creates the session (which enters screen
    // 0) and the main window with its panes, and shows the window. Returns
    // false when the program is to end at once; ExitCode() then says with
    // which status (0 after --help or --version).
    bool InitInstance(const QStringList &arguments);
    int ExitCode() const { return m_nExitCode; }

    CMainFrame *MainFrame() const { return m_pMainWnd.get(); }
    // Whether the printer test, which starts once the main window has
    // painted, has answered (the print commands follow it from then on).
    bool PrinterKnown() const { return m_bPrinterKnown; }
    CLessonSession *Session() const { return m_pSession.get(); }
    // The session's document, or null.
    CPlotwiseDoc *Document() const;

    // Command 57664: the about box, modal over `owner`.
    static void OnAppAbout(QWidget *owner);
    // Command 57606: the print setup.
    static void OnFilePrintSetup(QWidget *owner);

    // The program's icon, from its resources.
    static QIcon ProgramIcon();

private:
    std::unique_ptr<CDialogStudent> m_pStudent;
    std::unique_ptr<CLessonSession> m_pSession;
    std::unique_ptr<CMainFrame> m_pMainWnd;
    int m_nExitCode = 1;
    bool m_bPrinterKnown = false;
};
