// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace platform {

constexpr int kRandMax = 32767;

// The program's one pseudo-random generator: integers 0 to 32767 inclusive,
// uniformly distributed. It seeds itself from the clock at the first draw.
int nextRandom();

// Seeds the generator now (tests use a fixed seed for repeatable data).
void seedRand(unsigned int seed);

// Replaces the generator by a script of draws, for tests that need particular
// values (an empty function restores the real generator).
void setRandSource(std::function<int()> source);

} // namespace platform
