// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "OrvelClassicExport.h"

#include <cstdint>
#include <random>

// A uniform pseudo-random generator that can be re-seeded from the clock.
class ORVEL_CLASSIC_EXPORT TRandom {
public:
    // The generator shared by the user interface.
    [[nodiscard]] static TRandom &Global();

    // Re-seeds from the clock; two calls never give the same seed.
    void Randomize();
    void SetSeed(std::uint64_t Value);
    [[nodiscard]] std::uint64_t Seed() const noexcept { return FSeed; }

    // A uniform integer from 0 to Range - 1; 0 when Range is not positive.
    [[nodiscard]] int Random(int Range);

private:
    std::uint64_t FSeed = 0;
    std::uint64_t FReseeds = 0;
    std::mt19937_64 FEngine;
};
