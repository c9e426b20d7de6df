// SPDX-License-Identifier: MIT
#pragma once

// The program's control numbers.

constexpr int IDC_BACK = 4107;
constexpr int IDC_FORWARD = 4174;
constexpr int IDC_SCREEN_TEXT = 4273;
constexpr int IDC_X_EDIT_FIRST = 6144; // horizontal axis edit box i is 6144 + i
constexpr int IDC_Y_EDIT_FIRST = 6208; // vertical axis edit box i is 6208 + i
