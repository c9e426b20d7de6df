/*
 * Declares the helper that adds kIdFrame to a number: 4 gives 5.
 */
#pragma once

int FormatNumber(int nValue);
