// SPDX-License-Identifier: MIT
#pragma once

// What a modal dialog's DoModal returns.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
