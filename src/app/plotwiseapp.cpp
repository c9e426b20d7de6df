// SPDX-License-Identifier: MIT
#include "app/plotwiseapp.h"

#include "app/aboutdlg.h"
#include "app/commands.h"
#include "app/mainframe.h"
#include "dialogs/studentdialogs.h"
#include "graph/graphprinting.h"
#include "lesson/plotwisedoc.h"
#include "lesson/progress.h"
#include "lesson/screenloader.h"
#include "platform/modulefolder.h"
#include "platform/printers.h"
#include "session/dataargument.h"
#include "session/lessonsession.h"
#include "version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

CPlotwiseApp *g_pApp = nullptr;

// The window icon's sizes: what title bars, task bars and window lists draw.
// Every size given goes to the X server with the window (decoded and sent as
// it is first shown, 360 KB with 128 and 256 against 33 KB without: a few
// milliseconds of start-up); the desktop's menus and docks take the large
// ones from the installed icon theme (share/icons/hicolor) instead.
constexpr int kIconSizes[] = { 16, 24, 32, 48, 64 };

void WriteTo(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// A program without its screen files still runs (every text is empty), but
// says where it looked, on the terminal and in a message.
void WarnIfScreensMissing(QWidget *owner)
{
    if (QFileInfo::exists(ScreenFilePath(0)))
        return;
    const QString folder = QDir::toNativeSeparators(ScreenFolder(platform::GetModuleFolder()));
    const QString text
        = CPlotwiseApp::tr("Plotwise cannot find its screen files in %1. The lessons "
                           "will show no text; reinstalling Plotwise may help.")
              .arg(folder);
    WriteTo(stderr, QStringLiteral("Plotwise: ") + text + u'\n');
    auto *box = new QMessageBox(QMessageBox::Warning, AppTitle(), text, QMessageBox::Ok, owner);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// Runs `action` once, as soon as `window` has painted for the first time
// (after that paint), or after a second should it not paint (a minimised
// start): work that can wait then does not compete with the first paint for
// the processor.
class CFirstPaintWatch : public QObject
{
public:
    CFirstPaintWatch(QWidget *window, std::function<void()> action)
        : QObject(window)
        , m_action(std::move(action))
    {
        window->installEventFilter(this);
        QTimer::singleShot(kLongestWaitMs, this, [this] { Run(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, [this] { Run(); });
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr int kLongestWaitMs = 1000;

    void Run()
    {
        if (!m_action)
            return;
        parent()->removeEventFilter(this);
        const std::function<void()> action = std::move(m_action);
        m_action = nullptr;
        action();
        deleteLater();
    }

    std::function<void()> m_action;
};

void AfterFirstPaint(QWidget *window, std::function<void()> action)
{
    new CFirstPaintWatch(window, std::move(action));
}

struct CommandLineOptions
{
    QCommandLineOption help;
    QCommandLineOption version;
};

CommandLineOptions SetUpParser(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        CPlotwiseApp::tr("Plotwise: a tutorial on graphing laboratory data and fitting a line."));
    return { parser.addHelpOption(), parser.addVersionOption() };
}

// Writes the help or the version when asked for; true if it did.
bool AnswerInformationOption(const QCommandLineParser &parser, const CommandLineOptions &options)
{
    if (parser.isSet(options.help)) {
        WriteTo(stdout, parser.helpText());
        return true;
    }
    if (parser.isSet(options.version)) {
        WriteTo(stdout, AppTitle() + u' ' + QCoreApplication::applicationVersion() + u'\n');
        return true;
    }
    return false;
}

void NameApplication()
{
    // The settings (window placement, the bars) live under this organisation.
    QCoreApplication::setOrganizationName(QStringLiteral("Halverton"));
    QCoreApplication::setApplicationName(AppTitle());
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
}

} // namespace

bool CPlotwiseApp::AnswerInformationOnly(const QStringList &arguments)
{
    NameApplication();
    QCommandLineParser parser;
    const CommandLineOptions options = SetUpParser(parser);
    // Qt's own options (-platform, -display...) are not known here: errors
    // are left to InitInstance, which sees the line without them.
    parser.parse(arguments);
    return AnswerInformationOption(parser, options);
}

CPlotwiseApp::CPlotwiseApp()
{
    g_pApp = this;
}

CPlotwiseApp::~CPlotwiseApp()
{
    // A printer test still asking the printer system ends first: Qt's
    // printing support goes with the QApplication.
    platform::WaitForPrinterQuery();
    // The window and its views go before the session they show.
    m_pMainWnd.reset();
    m_pSession.reset();
    m_pStudent.reset();
    if (g_pApp == this)
        g_pApp = nullptr;
}

CPlotwiseApp *CPlotwiseApp::Instance()
{
    return g_pApp;
}

CPlotwiseDoc *CPlotwiseApp::Document() const
{
    return m_pSession ? &m_pSession->Document() : nullptr;
}

QIcon CPlotwiseApp::ProgramIcon()
{
    // Read once (the application, the main window, the about box and the
    // help window all show it); let go with the application, before the
    // platform's pixmaps go.
    static std::optional<QIcon> icon;
    if (!icon) {
        icon.emplace();
        for (int size : kIconSizes)
            icon->addFile(
                QStringLiteral(":/plotwise/icons/plotwise-%1.png").arg(size), QSize(size, size));
        qAddPostRoutine([] { icon.reset(); });
    }
    return *icon;
}

bool CPlotwiseApp::InitInstance(const QStringList &arguments)
{
    m_nExitCode = 1;
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app) {
        WriteTo(stderr,
            QStringLiteral("Plotwise: ") + tr("the program needs a running QApplication.") + u'\n');
        return false;
    }
    NameApplication();
    QGuiApplication::setDesktopFileName(QStringLiteral("plotwise"));
    QApplication::setWindowIcon(ProgramIcon());

    // The command line: Qt's own options are taken by QApplication; the
    // program adds none beyond --help and --version, and opens a data file
    // it is given in the own-data workspace.
    QCommandLineParser parser;
    DataFileArgument dataFile;
    const CommandLineOptions options = SetUpParser(parser);
    if (!arguments.isEmpty()) {
        if (!parser.parse(arguments)) {
            WriteTo(stderr, QStringLiteral("Plotwise: ") + parser.errorText() + u'\n');
            m_nExitCode = 2;
            return false;
        }
        if (AnswerInformationOption(parser, options)) {
            m_nExitCode = 0;
            return false;
        }
        dataFile = DataFileFromArguments(parser.positionalArguments(), QDir::currentPath());
        if (!dataFile.problem.isEmpty())
            WriteTo(stderr, QStringLiteral("Plotwise: ") + dataFile.problem + u'\n');
    }

    // The checks and the navigation ask the student through dialogs owned by
    // the main window.
    m_pStudent = std::make_unique<CDialogStudent>();
    m_pSession = std::make_unique<CLessonSession>(*m_pStudent);
    m_pSession->Start();
    m_pMainWnd = std::make_unique<CMainFrame>(m_pSession.get());
    m_pStudent->SetOwner(m_pMainWnd.get());
    if (!m_pMainWnd->Create()) {
        m_pMainWnd.reset();
        m_pSession.reset();
        m_pStudent.reset();
        return false;
    }
    m_pMainWnd->LoadFrameSettings();
    m_pMainWnd->show();
    // The student's progress from earlier runs, kept in the user's data folder.
    m_pMainWnd->OpenProgress(CProgress::DefaultFilePath());
    // A data file on the command line opens in the workspace; without one the
    // workspace comes back if the student was in it when the program closed.
    if (!dataFile.path.isEmpty())
        m_pMainWnd->OpenDataFile(dataFile.path);
    else
        m_pMainWnd->RestoreWorkspaceIfShown();
    // The printer test runs once the window has painted: the print commands
    // stay off until it answers, then follow its answer.
    CMainFrame *frame = m_pMainWnd.get();
    CLessonSession *session = m_pSession.get();
    AfterFirstPaint(frame, [this, frame, session] {
        TestForPrinter(*session, frame, [this] { m_bPrinterKnown = true; });
    });
    WarnIfScreensMissing(m_pMainWnd.get());
    m_nExitCode = 0;
    return true;
}

void CPlotwiseApp::OnAppAbout(QWidget *owner)
{
    CAboutDlg dlg(owner);
    dlg.exec();
}

void CPlotwiseApp::OnFilePrintSetup(QWidget *owner)
{
    platform::PrintSetup(owner);
}
