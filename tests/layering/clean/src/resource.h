/*
 * Holds the offset FormatNumber adds; changing it also shifts what ScreenOf returns.
 */
#pragma once

constexpr int kIdFrame = 1;
