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

PlotwiseApp *g_pApp = nullptr;

// The window icon's sizes: what title bars, task bars and window lists draw.
// Every size given goes to the X server with the window (decoded and sent as
// it is first shown, 360 KB with 128 and 256 against 33 KB without: a few
// milliseconds of start-up); the desktop's menus and docks take the large
// ones from the installed icon theme (share/icons/hicolor) instead.
constexpr int kIconSizes[] = { 16, 24, 32, 48, 64 };

void writeTo(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// A program without its screen files still runs (every text is empty), but
// says where it looked, on the terminal and in a message.
void warnIfScreensMissing(QWidget *owner)
{
    if (QFileInfo::exists(screenFilePath(0)))
        return;
    const QString folder = QDir::toNativeSeparators(screenFolder(platform::moduleFolder()));
    const QString text = PlotwiseApp::tr("Plotwise cannot find its screen files in %1. The lessons "
                                         "will show no text; reinstalling Plotwise may help.")
                             .arg(folder);
    writeTo(stderr, QStringLiteral("Plotwise: ") + text + u'\n');
    auto *box = new QMessageBox(QMessageBox::Warning, appTitle(), text, QMessageBox::Ok, owner);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// Runs `action` once, as soon as `window` has painted for the first time
// (after that paint), or after a second should it not paint (a minimised
// start): work that can wait then does not compete with the first paint for
// the processor.
class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget *window, std::function<void()> action)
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

void afterFirstPaint(QWidget *window, std::function<void()> action)
{
    new FirstPaintWatch(window, std::move(action));
}

struct CommandLineOptions
{
    QCommandLineOption help;
    QCommandLineOption version;
};

CommandLineOptions setUpParser(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        PlotwiseApp::tr("Plotwise: a tutorial on graphing laboratory data and fitting a line."));
    return { parser.addHelpOption(), parser.addVersionOption() };
}

// Writes the help or the version when asked for; true if it did.
bool answerInformationOption(const QCommandLineParser &parser, const CommandLineOptions &options)
{
    if (parser.isSet(options.help)) {
        writeTo(stdout, parser.helpText());
        return true;
    }
    if (parser.isSet(options.version)) {
        writeTo(stdout, appTitle() + u' ' + QCoreApplication::applicationVersion() + u'\n');
        return true;
    }
    return false;
}

void nameApplication()
{
    // The settings (window placement, the bars) live under this organisation.
    QCoreApplication::setOrganizationName(QStringLiteral("Halverton"));
    QCoreApplication::setApplicationName(appTitle());
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
}

} // namespace

bool PlotwiseApp::answerInformationOnly(const QStringList &arguments)
{
    nameApplication();
    QCommandLineParser parser;
    const CommandLineOptions options = setUpParser(parser);
    // Qt's own options (-platform, -display...) are not known here: errors
    // are left to initInstance, which sees the line without them.
    parser.parse(arguments);
    return answerInformationOption(parser, options);
}

PlotwiseApp::PlotwiseApp()
{
    g_pApp = this;
}

PlotwiseApp::~PlotwiseApp()
{
    // A printer test still asking the printer system ends first: Qt's
    // printing support goes with the QApplication.
    platform::waitForPrinterQuery();
    // The window and its views go before the session they show.
    m_mainWnd.reset();
    m_session.reset();
    m_student.reset();
    if (g_pApp == this)
        g_pApp = nullptr;
}

PlotwiseApp *PlotwiseApp::instance()
{
    return g_pApp;
}

PlotwiseDoc *PlotwiseApp::document() const
{
    return m_session ? &m_session->document() : nullptr;
}

QIcon PlotwiseApp::programIcon()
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

bool PlotwiseApp::initInstance(const QStringList &arguments)
{
    m_exitCode = 1;
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app) {
        writeTo(stderr,
            QStringLiteral("Plotwise: ") + tr("the program needs a running QApplication.") + u'\n');
        return false;
    }
    nameApplication();
    QGuiApplication::setDesktopFileName(QStringLiteral("plotwise"));
    QApplication::setWindowIcon(programIcon());

    // The command line: Qt's own options are taken by QApplication; the
    // program adds none beyond --help and --version, and opens a data file
    // it is given in the own-data workspace.
    QCommandLineParser parser;
    DataFileArgument dataFile;
    const CommandLineOptions options = setUpParser(parser);
    if (!arguments.isEmpty()) {
        if (!parser.parse(arguments)) {
            writeTo(stderr, QStringLiteral("Plotwise: ") + parser.errorText() + u'\n');
            m_exitCode = 2;
            return false;
        }
        if (answerInformationOption(parser, options)) {
            m_exitCode = 0;
            return false;
        }
        dataFile = dataFileFromArguments(parser.positionalArguments(), QDir::currentPath());
        if (!dataFile.problem.isEmpty())
            writeTo(stderr, QStringLiteral("Plotwise: ") + dataFile.problem + u'\n');
    }

    // The checks and the navigation ask the student through dialogs owned by
    // the main window.
    m_student = std::make_unique<DialogStudent>();
    m_session = std::make_unique<LessonSession>(*m_student);
    m_session->start();
    m_mainWnd = std::make_unique<MainFrame>(m_session.get());
    m_student->setOwner(m_mainWnd.get());
    if (!m_mainWnd->createWindow()) {
        m_mainWnd.reset();
        m_session.reset();
        m_student.reset();
        return false;
    }
    m_mainWnd->loadFrameSettings();
    m_mainWnd->show();
    // The student's progress from earlier runs, kept in the user's data folder.
    m_mainWnd->openProgress(Progress::defaultFilePath());
    // A data file on the command line opens in the workspace; without one the
    // workspace comes back if the student was in it when the program closed.
    if (!dataFile.path.isEmpty())
        m_mainWnd->openDataFile(dataFile.path);
    else
        m_mainWnd->restoreWorkspaceIfShown();
    // The printer test runs once the window has painted: the print commands
    // stay off until it answers, then follow its answer.
    MainFrame *frame = m_mainWnd.get();
    LessonSession *session = m_session.get();
    afterFirstPaint(frame, [this, frame, session] {
        testForPrinter(*session, frame, [this] { m_printerKnown = true; });
    });
    warnIfScreensMissing(m_mainWnd.get());
    m_exitCode = 0;
    return true;
}

void PlotwiseApp::showAbout(QWidget *owner)
{
    AboutDialog dlg(owner);
    dlg.exec();
}

void PlotwiseApp::printSetup(QWidget *owner)
{
    platform::printSetup(owner);
}
