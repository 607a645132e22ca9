// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "Random.h"

#include <chrono>

TRandom &TRandom::Global()
{
    static TRandom Generator;
    return Generator;
}

void TRandom::Randomize()
{
    const auto Ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Two clicks within one clock tick still get different seeds.
    ++FReseeds;
    SetSeed(static_cast<std::uint64_t>(Ticks) ^ (FReseeds * 0x9E3779B97F4A7C15ull));
}

void TRandom::SetSeed(std::uint64_t Value)
{
    FSeed = Value;
    FEngine.seed(Value);
}

int TRandom::Random(int Range)
{
    if (Range <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, Range - 1)(FEngine);
}
