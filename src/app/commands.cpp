// SPDX-License-Identifier: MIT
#include "app/commands.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// clang-format off
constexpr MenuEntry kMenu[] = {
    { MenuEntry::Kind::Popup, Command::FilePrint, QT_TRANSLATE_NOOP("Commands", "&File"), "fileMenu" },
    { MenuEntry::Kind::Item, Command::FileOpenData, QT_TRANSLATE_NOOP("Commands", "&Open data...\tCtrl+O") },
    { MenuEntry::Kind::Item, Command::FileSaveData, QT_TRANSLATE_NOOP("Commands", "&Save data") },
    { MenuEntry::Kind::Item, Command::FileSaveDataAs, QT_TRANSLATE_NOOP("Commands", "Save data &as...\tCtrl+Shift+S") },
    { MenuEntry::Kind::Separator, Command::FilePrint, nullptr },
    { MenuEntry::Kind::Item, Command::FilePrint, QT_TRANSLATE_NOOP("Commands", "&Print...\tCtrl+P") },
    { MenuEntry::Kind::Item, Command::FilePrintPreview, QT_TRANSLATE_NOOP("Commands", "Print pre&view") },
    { MenuEntry::Kind::Item, Command::FilePrintSetup, QT_TRANSLATE_NOOP("Commands", "Print set&up...") },
    { MenuEntry::Kind::Separator, Command::FilePrint, nullptr },
    { MenuEntry::Kind::Item, Command::FileExportGraph, QT_TRANSLATE_NOOP("Commands", "&Export graph...") },
    { MenuEntry::Kind::Item, Command::FileProgressReport, QT_TRANSLATE_NOOP("Commands", "Progress &report...") },
    { MenuEntry::Kind::Separator, Command::FilePrint, nullptr },
    { MenuEntry::Kind::Item, Command::AppExit, QT_TRANSLATE_NOOP("Commands", "E&xit") },
    { MenuEntry::Kind::Popup, Command::FilePrint, QT_TRANSLATE_NOOP("Commands", "&View"), "viewMenu" },
    { MenuEntry::Kind::Item, Command::ViewToolBar, QT_TRANSLATE_NOOP("Commands", "&Toolbar\tCtrl+T") },
    { MenuEntry::Kind::Item, Command::ViewStatusBar, QT_TRANSLATE_NOOP("Commands", "&Status bar\tCtrl+S") },
    { MenuEntry::Kind::Popup, Command::FilePrint, QT_TRANSLATE_NOOP("Commands", "&Lessons"), "lessonsMenu" },
    { MenuEntry::Kind::Item, Command::LessonScaling, QT_TRANSLATE_NOOP("Commands", "&1 Scaling\tCtrl+1") },
    { MenuEntry::Kind::Item, Command::LessonBestFit, QT_TRANSLATE_NOOP("Commands", "&2 Best Fit Line\tCtrl+2") },
    { MenuEntry::Kind::Item, Command::LessonErrors, QT_TRANSLATE_NOOP("Commands", "&3 Errors\tCtrl+3") },
    { MenuEntry::Kind::Item, Command::LessonLeastSquares, QT_TRANSLATE_NOOP("Commands", "&4 Least Squares Fit\tCtrl+4") },
    { MenuEntry::Kind::Item, Command::LessonLineQuality, QT_TRANSLATE_NOOP("Commands", "&5 How Good Is the Line?\tCtrl+5") },
    { MenuEntry::Kind::Popup, Command::FilePrint, QT_TRANSLATE_NOOP("Commands", "&Go"), "goMenu" },
    { MenuEntry::Kind::Item, Command::GoBack, QT_TRANSLATE_NOOP("Commands", "&Back\tAlt+Left") },
    { MenuEntry::Kind::Item, Command::GoForward, QT_TRANSLATE_NOOP("Commands", "&Forward\tAlt+Right") },
    { MenuEntry::Kind::Separator, Command::FilePrint, nullptr },
    { MenuEntry::Kind::Item, Command::GoContinue, QT_TRANSLATE_NOOP("Commands", "&Continue where I left off") },
    { MenuEntry::Kind::Item, Command::GoStartOver, QT_TRANSLATE_NOOP("Commands", "&Start over...") },
    { MenuEntry::Kind::Separator, Command::FilePrint, nullptr },
    { MenuEntry::Kind::Item, Command::GoOwnData, QT_TRANSLATE_NOOP("Commands", "&My own data\tCtrl+D") },
    { MenuEntry::Kind::Popup, Command::FilePrint, QT_TRANSLATE_NOOP("Commands", "&Help"), "helpMenu" },
    { MenuEntry::Kind::Item, Command::HelpFinder, QT_TRANSLATE_NOOP("Commands", "Help &topics\tF1") },
    { MenuEntry::Kind::Separator, Command::FilePrint, nullptr },
    { MenuEntry::Kind::Item, Command::AppAbout, QT_TRANSLATE_NOOP("Commands", "&About Plotwise") },
};
// clang-format on

// Backspace and Enter are not accelerators: Enter presses Forward only in the
// control pane and the graph pane, Backspace goes back outside the fields the
// student types into (the main frame's key filter). Alt+Left and Alt+Right,
// which the Go menu names, are the keys a screen reader leaves alone (it takes
// the keypad's plus and minus for its own commands).
const Accelerator kAccelerators[] = {
    { Qt::CTRL | Qt::Key_P, Command::FilePrint },
    { Qt::KeypadModifier | Qt::Key_Minus, Command::GoBack },
    { Qt::KeypadModifier | Qt::Key_Plus, Command::GoForward },
    { Qt::ALT | Qt::Key_Left, Command::GoBack },
    { Qt::ALT | Qt::Key_Right, Command::GoForward },
    { QKeyCombination(Qt::Key_F1), Command::Help },
    { Qt::CTRL | Qt::Key_2, Command::LessonBestFit },
    { Qt::CTRL | Qt::Key_3, Command::LessonErrors },
    { Qt::CTRL | Qt::Key_4, Command::LessonLeastSquares },
    { Qt::CTRL | Qt::Key_5, Command::LessonLineQuality },
    { Qt::CTRL | Qt::Key_1, Command::LessonScaling },
    { Qt::CTRL | Qt::Key_S, Command::ViewStatusBar },
    { Qt::CTRL | Qt::Key_T, Command::ViewToolBar },
    { Qt::CTRL | Qt::Key_D, Command::GoOwnData },
    { Qt::CTRL | Qt::Key_O, Command::FileOpenData },
    { Qt::CTRL | Qt::SHIFT | Qt::Key_S, Command::FileSaveDataAs },
};

constexpr std::optional<Command> kToolBar[] = {
    Command::FilePrint,
    Command::FilePrintPreview,
    std::nullopt,
    Command::LessonScaling,
    Command::LessonBestFit,
    Command::LessonErrors,
    Command::LessonLeastSquares,
    Command::LessonLineQuality,
    std::nullopt,
    Command::GoBack,
    Command::GoForward,
    std::nullopt,
    Command::HelpFinder,
};

struct Prompt
{
    Command command;
    const char *text; // as written; translated where shown
};

constexpr Prompt kPrompts[] = {
    { Command::LessonScaling,
        QT_TRANSLATE_NOOP("Commands", "Starts Lesson 1, a lesson on scaling.\nLesson 1: Scaling") },
    { Command::LessonBestFit,
        QT_TRANSLATE_NOOP(
            "Commands", "Starts Lesson 2, a lesson on line fitting.\nLesson 2: Best Fit Line") },
    { Command::LessonErrors,
        QT_TRANSLATE_NOOP("Commands",
            "Starts Lesson 3, a lesson on random and systematic errors.\nLesson 3: Errors") },
    { Command::LessonLeastSquares,
        QT_TRANSLATE_NOOP("Commands",
            "Starts Lesson 4, a lesson on least-squares line fitting.\nLesson 4: Least Squares "
            "Fit") },
    { Command::LessonLineQuality,
        QT_TRANSLATE_NOOP("Commands",
            "Starts Lesson 5, a lesson on residuals, the slope's uncertainty and straightening "
            "curves.\nLesson 5: How Good Is the Line?") },
    { Command::GoBack, QT_TRANSLATE_NOOP("Commands", "Goes back to the previous screen.\nBack") },
    { Command::GoForward,
        QT_TRANSLATE_NOOP("Commands", "Goes forward to the next screen.\nForward") },
    { Command::FilePrintSetup,
        QT_TRANSLATE_NOOP("Commands", "Change the printer and printing options.\nPrint setup") },
    { Command::FilePrint, QT_TRANSLATE_NOOP("Commands", "Print the active document.\nPrint") },
    { Command::FilePrintPreview,
        QT_TRANSLATE_NOOP("Commands", "Display full pages.\nPrint preview") },
    { Command::AppAbout,
        QT_TRANSLATE_NOOP("Commands",
            "Display the program’s version number and copyright notice.\nAbout Plotwise") },
    { Command::AppExit,
        QT_TRANSLATE_NOOP("Commands", "Close the program’s window and quit the program.\nExit") },
    { Command::HelpFinder,
        QT_TRANSLATE_NOOP("Commands", "Display the program’s Help topics.\nHelp topics") },
    { Command::ViewToolBar, QT_TRANSLATE_NOOP("Commands", "Show the toolbar.\nShow toolbar") },
    { Command::ViewStatusBar,
        QT_TRANSLATE_NOOP("Commands", "Show the status bar.\nShow status bar") },
    { Command::FileExportGraph,
        QT_TRANSLATE_NOOP("Commands",
            "Save the graph as a PNG image, a PDF page or an SVG drawing.\nExport graph") },
    { Command::FileProgressReport,
        QT_TRANSLATE_NOOP(
            "Commands", "Show the student’s progress, to print or save as PDF.\nProgress report") },
    { Command::GoContinue,
        QT_TRANSLATE_NOOP("Commands",
            "Go back to the screen you were on last time.\nContinue where I left off") },
    { Command::GoStartOver,
        QT_TRANSLATE_NOOP(
            "Commands", "Forget the progress kept so far and begin again.\nStart over") },
    { Command::GoOwnData,
        QT_TRANSLATE_NOOP("Commands",
            "Work with your own measurements: type or open them, scale the graph and fit a "
            "line.\nMy own data") },
    { Command::FileOpenData,
        QT_TRANSLATE_NOOP("Commands",
            "Open a file of your own measurements (CSV or TSV) in My own data.\nOpen data") },
    { Command::FileSaveData,
        QT_TRANSLATE_NOOP("Commands", "Save the table of your own measurements.\nSave data") },
    { Command::FileSaveDataAs,
        QT_TRANSLATE_NOOP(
            "Commands", "Save the table of your own measurements in a new file.\nSave data as") },
};

constexpr Command kCommands[] = {
    Command::FileOpenData,
    Command::FileSaveData,
    Command::FileSaveDataAs,
    Command::FilePrint,
    Command::FilePrintPreview,
    Command::FilePrintSetup,
    Command::FileExportGraph,
    Command::FileProgressReport,
    Command::AppExit,
    Command::ViewToolBar,
    Command::ViewStatusBar,
    Command::LessonScaling,
    Command::LessonBestFit,
    Command::LessonErrors,
    Command::LessonLeastSquares,
    Command::LessonLineQuality,
    Command::GoBack,
    Command::GoForward,
    Command::GoContinue,
    Command::GoStartOver,
    Command::GoOwnData,
    Command::HelpFinder,
    Command::Help,
    Command::AppAbout,
};

// The Lessons menu's commands, lesson 1 first.
constexpr Command kLessonCommands[] = {
    Command::LessonScaling,
    Command::LessonBestFit,
    Command::LessonErrors,
    Command::LessonLeastSquares,
    Command::LessonLineQuality,
};

bool isKeypadKey(QKeyCombination key)
{
    return (key.keyboardModifiers() & Qt::KeypadModifier) != 0;
}

} // namespace

std::span<const Command> allCommands()
{
    return kCommands;
}

int lessonOfCommand(Command command)
{
    for (std::size_t i = 0; i < std::size(kLessonCommands); ++i)
        if (kLessonCommands[i] == command)
            return int(i) + 1;
    return 0;
}

std::optional<Command> lessonCommand(int lesson)
{
    if (lesson < 1 || lesson > int(std::size(kLessonCommands)))
        return std::nullopt;
    return kLessonCommands[std::size_t(lesson - 1)];
}

bool isCheckable(Command command)
{
    return lessonOfCommand(command) > 0 || command == Command::ViewToolBar
        || command == Command::ViewStatusBar;
}

QString menuText(const MenuEntry &entry)
{
    return entry.text ? QCoreApplication::translate("Commands", entry.text) : QString();
}

std::span<const MenuEntry> menuEntries()
{
    return kMenu;
}

std::span<const Accelerator> accelerators()
{
    return kAccelerators;
}

std::span<const std::optional<Command>> toolBarCommands()
{
    return kToolBar;
}

QString promptText(Command command)
{
    for (const Prompt &prompt : kPrompts) {
        if (prompt.command == command)
            return QCoreApplication::translate("Commands", prompt.text);
    }
    return {};
}

QString statusPrompt(Command command)
{
    return promptText(command).section(u'\n', 0, 0);
}

QString toolTipPrompt(Command command)
{
    return promptText(command).section(u'\n', 1, 1);
}

QKeyCombination acceleratorKey(Command command)
{
    for (const Accelerator &accelerator : kAccelerators) {
        if (accelerator.command == command)
            return accelerator.key;
    }
    return QKeyCombination();
}

QList<QKeySequence> shortcutKeys(Command command)
{
    QList<QKeySequence> keys;
    for (const Accelerator &accelerator : kAccelerators)
        if (accelerator.command == command && !isKeypadKey(accelerator.key))
            keys << QKeySequence(accelerator.key);
    return keys;
}

QList<QKeySequence> keypadKeys(Command command)
{
    QList<QKeySequence> keys;
    for (const Accelerator &accelerator : kAccelerators)
        if (accelerator.command == command && isKeypadKey(accelerator.key))
            keys << QKeySequence(accelerator.key);
    return keys;
}

QString keyName(QKeyCombination key)
{
    if (key.toCombined() == 0)
        return {};
    if (isKeypadKey(key)) {
        const QString rest = QKeySequence(
            QKeyCombination(key.keyboardModifiers() & ~Qt::KeypadModifier, key.key()))
                                 .toString(QKeySequence::NativeText);
        return QCoreApplication::translate("Commands", "Num %1").arg(rest);
    }
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

std::optional<Command> acceleratorCommand(QKeyCombination key)
{
    for (const Accelerator &accelerator : kAccelerators) {
        if (accelerator.key == key)
            return accelerator.command;
    }
    return std::nullopt;
}

std::optional<Command> keypadAcceleratorCommand(int key, Qt::KeyboardModifiers modifiers)
{
    if (!(modifiers & Qt::KeypadModifier))
        return std::nullopt;
    // Shift, Ctrl or Alt with a keypad key is no accelerator.
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    for (const Accelerator &accelerator : kAccelerators) {
        if (isKeypadKey(accelerator.key) && accelerator.key.key() == key)
            return accelerator.command;
    }
    return std::nullopt;
}

QString appTitle()
{
    return QStringLiteral("Plotwise");
}

QString idleStatusText()
{
    return QCoreApplication::translate("Commands", "For Help, press F1.");
}
