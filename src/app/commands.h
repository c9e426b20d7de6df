// SPDX-License-Identifier: MIT
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <optional>
#include <span>

// The program's command vocabulary: the commands of the main window, and the
// menu, the accelerator table, the toolbar and the prompt texts of every
// command, keyed by the command.

enum class Command {
    FileOpenData,
    FileSaveData,
    FileSaveDataAs,
    FilePrint,
    FilePrintPreview,
    FilePrintSetup,
    FileExportGraph,
    FileProgressReport,
    AppExit,
    ViewToolBar,
    ViewStatusBar,
    LessonScaling,
    LessonBestFit,
    LessonErrors,
    LessonLeastSquares,
    LessonLineQuality,
    GoBack,
    GoForward,
    GoContinue,
    GoStartOver,
    GoOwnData,
    HelpFinder,
    // F1, which opens the help as "Help topics" does; it has no menu item.
    Help,
    AppAbout,
};

// Every command, in the order of the enumeration.
std::span<const Command> allCommands();

// The lesson (1 to 5) that a Lessons menu command starts, 0 for any other
// command; and the command of a lesson (none for any other number).
int lessonOfCommand(Command command);
std::optional<Command> lessonCommand(int lesson);
// Whether the command's menu item carries a check mark: the lessons, the
// toolbar and the status bar.
bool isCheckable(Command command);

// One entry of the menu. A menu starts with a Popup entry whose text is the
// menu's title; a Separator stands between groups of items.
struct MenuEntry
{
    enum class Kind { Popup, Separator, Item };
    Kind kind;
    Command command; // for an Item
    const char *text; // as written in the source, null for a Separator
    const char *name = nullptr; // a Popup's object name
};

// One accelerator: a key (with its modifiers) and the command it issues.
struct Accelerator
{
    QKeyCombination key;
    Command command;
};

// The menu, in menu order.
std::span<const MenuEntry> menuEntries();

// An entry's text as the menu shows it (translated); empty for a Separator.
QString menuText(const MenuEntry &entry);
// The accelerator table.
std::span<const Accelerator> accelerators();
// The commands of the toolbar, in order; empty where a separator stands.
std::span<const std::optional<Command>> toolBarCommands();

// The prompt text of a command: the status bar text before the line feed,
// the tooltip text after it. Empty for a command without a prompt.
QString promptText(Command command);
QString statusPrompt(Command command);
QString toolTipPrompt(Command command);

// The accelerator key of a command (the first one in the table), or an empty
// combination.
QKeyCombination acceleratorKey(Command command);
// The accelerator keys of a command that its action's shortcuts hold (all
// but the keypad's), and those that the main window's key filter matches
// instead (the keypad's).
QList<QKeySequence> shortcutKeys(Command command);
QList<QKeySequence> keypadKeys(Command command);
// A readable name of an accelerator key: "Ctrl+P", "Num -".
QString keyName(QKeyCombination key);

// The command that a key with exactly these modifiers issues through the
// accelerator table, if any.
std::optional<Command> acceleratorCommand(QKeyCombination key);
// Whether a key press (key and modifiers as Qt reports them) is one of the
// keypad accelerators, and which command it issues. Qt's X11 key mapping
// loses the keypad modifier before shortcut matching, so these keys are
// matched by the main window's own key filter instead of by shortcuts.
std::optional<Command> keypadAcceleratorCommand(int key, Qt::KeyboardModifiers modifiers);

// Texts of the string table.
QString appTitle();
QString idleStatusText();
