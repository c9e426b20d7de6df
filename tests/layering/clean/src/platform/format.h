/*
 * Declares a number-to-number conversion: the result is the value plus kIdFrame, not text.
 */
#pragma once

int formatNumber(int value);
