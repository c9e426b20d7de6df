// SPDX-License-Identifier: MIT
#pragma once

#include <QKeySequence>
#include <QString>

#include <span>

// The program's command vocabulary: the menu, the accelerator table and the
// prompt texts of every command, by command number (resource.h).

// One entry of the menu. A menu starts with an entry whose id is kMenuPopup
// and whose text is the menu's title; a separator has id kMenuSeparator.
struct MenuEntry
{
    int id;
    const char16_t *text;
};
constexpr int kMenuPopup = -1;
constexpr int kMenuSeparator = 0;

// One accelerator: a key (with its modifiers) and the command it issues.
struct Accelerator
{
    QKeyCombination key;
    int id;
};

// The menu, resource 1024, in menu order.
std::span<const MenuEntry> MenuEntries();
// The accelerator table, resource 1024.
std::span<const Accelerator> Accelerators();
// The commands of the toolbar, in order; kMenuSeparator where a separator
// stands.
std::span<const int> ToolBarCommands();

// The prompt text of a command: the status bar text before the line feed,
// the tooltip text after it. Empty for a command without a prompt.
QString PromptText(int id);
QString StatusPrompt(int id);
QString ToolTipPrompt(int id);

// The accelerator key of a command (the first one in the table), or an empty
// combination.
QKeyCombination AcceleratorKey(int id);
// A readable name of an accelerator key: "Ctrl+P", "Num -".
QString KeyName(QKeyCombination key);

// The command that a key with exactly these modifiers issues through the
// accelerator table, or 0 if the table has no such key.
int AcceleratorCommand(QKeyCombination key);
// Whether a key press (key and modifiers as Qt reports them) is one of the
// keypad accelerators, and which command it issues (0 if none). Qt's X11 key
// mapping loses the keypad modifier before shortcut matching, so these keys
// are matched by the main frame's own filter instead of by shortcuts.
int KeypadAcceleratorCommand(int key, Qt::KeyboardModifiers modifiers);

// Texts of the string table.
QString AppTitle(); // 57344
QString IdleStatusText(); // 57345
