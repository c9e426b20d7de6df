// SPDX-License-Identifier: MIT
#pragma once

// The numbers of the axis edit boxes.

constexpr int IDC_X_EDIT_FIRST = 6144; // horizontal axis edit box i is 6144 + i
constexpr int IDC_Y_EDIT_FIRST = 6208; // vertical axis edit box i is 6208 + i
