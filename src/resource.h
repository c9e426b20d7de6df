// SPDX-License-Identifier: MIT
#pragma once

// The program's resource and command numbers.

// Commands
constexpr int ID_LESSON_SCALING = 32768;
constexpr int ID_LESSON_BEST_FIT = 32769;
constexpr int ID_LESSON_ERRORS = 32770;
constexpr int ID_LESSON_LEAST_SQUARES = 32771;
constexpr int ID_GO_BACK = 32772;
constexpr int ID_GO_FORWARD = 32773;
constexpr int ID_LESSON_LINE_QUALITY = 32774;
// The progress kept between runs, its report and the graph export
constexpr int ID_FILE_EXPORT_GRAPH = 32784;
constexpr int ID_FILE_PROGRESS_REPORT = 32785;
constexpr int ID_GO_CONTINUE = 32786;
constexpr int ID_GO_START_OVER = 32787;
constexpr int ID_FILE_PRINT_SETUP = 57606;
constexpr int ID_FILE_PRINT = 57607;
constexpr int ID_FILE_PRINT_DIRECT = 57608;
constexpr int ID_FILE_PRINT_PREVIEW = 57609;
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_HELP_FINDER = 57667;
constexpr int ID_HELP = 57670;
constexpr int ID_VIEW_TOOLBAR = 59392;
constexpr int ID_VIEW_STATUS_BAR = 59393;

// The document template, menu, accelerators, toolbar and icon
constexpr int IDR_MAINFRAME = 1024;
// m_nLessonCommand when no lesson item carries the check mark
constexpr int kNoLessonCommand = IDR_MAINFRAME;

// Controls
constexpr int IDC_BACK = 4107;
constexpr int IDC_FORWARD = 4174;
constexpr int IDC_SCREEN_TEXT = 4273;
