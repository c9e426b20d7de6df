// SPDX-License-Identifier: MIT
#pragma once

#include "lesson/plotwisedoc.h"

// The screen files, by screen number, in the program's Data/Screens/ folder.
extern const char16_t *const kScreenFiles[kScreenCount];
