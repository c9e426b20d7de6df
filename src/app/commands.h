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
std::span<const Command> AllCommands();

// The lesson (1 to 5) that a Lessons menu command starts, 0 for any other
// command; and the command of a lesson (none for any other number).
int LessonOfCommand(Command command);
std::optional<Command> LessonCommand(int nLesson);
// Whether the command's menu item carries a check mark: the lessons, the
// toolbar and the status bar.
bool IsCheckable(Command command);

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
std::span<const MenuEntry> MenuEntries();

// An entry's text as the menu shows it (translated); empty for a Separator.
QString MenuText(const MenuEntry &entry);
// The accelerator table.
std::span<const Accelerator> Accelerators();
// The commands of the toolbar, in order; empty where a separator stands.
std::span<const std::optional<Command>> ToolBarCommands();

// The prompt text of a command: the status bar text before the line feed,
// the tooltip text after it. Empty for a command without a prompt.
QString PromptText(Command command);
QString StatusPrompt(Command command);
QString ToolTipPrompt(Command command);

// The accelerator key of a command (the first one in the table), or an empty
// combination.
QKeyCombination AcceleratorKey(Command command);
// The accelerator keys of a command that its action's shortcuts hold (all
// but the keypad's), and those that the main window's key filter matches
// instead (the keypad's).
QList<QKeySequence> ShortcutKeys(Command command);
QList<QKeySequence> KeypadKeys(Command command);
// A readable name of an accelerator key: "Ctrl+P", "Num -".
QString KeyName(QKeyCombination key);

// The command that a key with exactly these modifiers issues through the
// accelerator table, if any.
std::optional<Command> AcceleratorCommand(QKeyCombination key);
// Whether a key press (key and modifiers as Qt reports them) is one of the
// keypad accelerators, and which command it issues. Qt's X11 key mapping
// loses the keypad modifier before shortcut matching, so these keys are
// matched by the main window's own key filter instead of by shortcuts.
std::optional<Command> KeypadAcceleratorCommand(int key, Qt::KeyboardModifiers modifiers);

// Texts of the string table.
QString AppTitle();
QString IdleStatusText();
