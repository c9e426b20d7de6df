// SPDX-License-Identifier: MIT
#include "platform/random.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace platform {

namespace {

struct RandState
{
    std::mt19937 engine;
    bool seedDue = true; // the clock seeds the generator at the first draw
    std::function<int()> source;
};

RandState &State()
{
    static RandState state;
    return state;
}

} // namespace

int nextRandom()
{
    RandState &state = State();
    if (state.source)
        return std::clamp(state.source(), 0, kRandMax);
    if (state.seedDue) {
        const auto now = std::chrono::system_clock::now().time_since_epoch().count();
        state.engine.seed(std::mt19937::result_type(now ^ (now >> 32)));
        state.seedDue = false;
    }
    // The top 15 of the engine's 32 uniform bits: uniform over 0 to 32767.
    return int(state.engine() >> 17);
}

void seedRand(unsigned int seed)
{
    RandState &state = State();
    state.engine.seed(seed);
    state.seedDue = false;
}

void setRandSource(std::function<int()> source)
{
    State().source = std::move(source);
}

} // namespace platform
