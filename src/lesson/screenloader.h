// SPDX-License-Identifier: MIT
#pragma once

#include "lesson/screenrecord.h"

#include <QString>

// Fills the record of screen n (0 to 54) from its screen file: sets m_index,
// and sets m_text to the file's text with the directives applied, or to
// an empty text when the file cannot be opened. m_completed is left alone.
// The file is read afresh on every call.
void loadScreen(ScreenRecord &rec, int n);

// The heading of screen n: the first line of its screen text, without the
// spaces around it ("Scaling Exercise 1"); empty when the file cannot be read
// or its text is empty.
QString screenTitle(int n);

// The full path of screen n's file: the program folder's Data/Screens/, or,
// when the program folder has no such folder, the installed
// ../share/plotwise/Data/Screens/ beside it.
QString screenFilePath(int n);

// The folder of the screen files for a program in programFolder (which ends
// with '/'); the result ends with '/'.
QString screenFolder(const QString &programFolder);

// The screen text of the screen file at path: its text with the directives
// applied, or an empty text when the file cannot be opened. Anything but a
// regular file in its place (a named pipe, a device) is refused at once and
// named on standard error.
QString readScreenFile(const QString &path);

// Applies the directives of a screen file's text, word by word, and returns
// the screen text: the words between "!Start" and the next "!End",
// "!AskQuestion", "!ReviewAnswer", "!IfAskQuestions" or "!IfReviewAnswers",
// each followed by one space, with "!N" a line break (CR LF) and "!T" a tab.
QString parseScreenText(const QString &fileText);
