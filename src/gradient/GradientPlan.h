// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "AutotestExport_p.h"
#include "Canvas.h"
#include "GradientProps_p.h"

#include <cmath>
#include <cstdint>

class QPalette;
class TGradient;

namespace Orvel::Internal {

// Rounding to the nearest integer with ties to even, on extended precision (the default
// rounding mode of the floating-point environment, which nothing here changes).
[[nodiscard]] inline std::int64_t Round(long double X) noexcept
{
    return std::llrint(X);
}

// X / D rounded as Round rounds the exact quotient, in integers: ties go to even. D is above 0.
// Where |X| is below 2^32 and D at most 256, as for band shares and channel blends, this is
// Round(X / D) on extended precision too (its quotient is off by far less than the 1 / (2D) that
// keeps a quotient that is no tie from one), without the x87 arithmetic and the library call.
[[nodiscard]] constexpr std::int64_t RoundQuotient(std::int64_t X, std::int64_t D) noexcept
{
    std::int64_t Quotient = X / D;
    std::int64_t Rest = X % D;
    if (Rest < 0) {
        Rest += D;
        --Quotient;
    }
    const std::int64_t Twice = 2 * Rest;
    return Quotient + (Twice > D || (Twice == D && (Quotient & 1) != 0));
}

// The low 32 bits of a 64-bit result, as the plan and the figures keep their coordinates.
[[nodiscard]] constexpr std::int32_t Low32(std::int64_t X) noexcept
{
    return static_cast<std::int32_t>(X);
}

// How the bands are drawn; the values are part of the plan's contract.
enum TPlanKind : std::uint8_t {
    pkConcentric = 1, // outlines of the shape shrinking towards the centre
    pkVertical = 2,   // horizontal stripes, the colour changing along the vertical axis
    pkHorizontal = 3, // vertical stripes, the colour changing along the horizontal axis
    pkSlanted = 4,    // slanted stripes drawn as polygons
};

// Everything one paint or one palette rebuild needs, computed afresh each time.
struct TGradientPlan {
    TRect Area;
    std::uint8_t Red1 = 0, Green1 = 0, Blue1 = 0;
    std::uint8_t Red2 = 0, Green2 = 0, Blue2 = 0;
    std::uint8_t Steps = 0; // the gradient has Steps + 1 bands
    TPlanKind Kind = pkConcentric;
    // Lengths along the gradient's direction, one after the other; their sum is the usable
    // length. Painting deals GradSize out to the bands.
    std::int32_t Border1Size = 0;
    std::int32_t GradSize = 0;
    std::int32_t Border2Size = 0;
    // The sweep of stripe edges; set for pkSlanted only.
    long double Tangent = 0;
    bool HorzSweep = false;
    std::int32_t CornerSpan = 0;
    std::int32_t MiddleSpan = 0;
    std::int32_t StartTip = 0;
    std::int32_t EndTip = 0;
    std::int32_t LastPos = 0;
};

// Fills Plan from the settings and the control's size. Width and Height must be above 0.
// System colours resolve against SystemColors, or the application's palette without it.
ORVEL_AUTOTEST_EXPORT void CalcGradientPlan(const TGradientProps &Props, std::int32_t Width,
                                            std::int32_t Height, TGradientPlan &Plan);
ORVEL_AUTOTEST_EXPORT void CalcGradientPlan(const TGradientProps &Props, std::int32_t Width,
                                            std::int32_t Height, TGradientPlan &Plan,
                                            const QPalette &SystemColors);

// The plan for a control's current settings, size and palette.
ORVEL_AUTOTEST_EXPORT void CalcGradientPlan(const TGradient &Control, TGradientPlan &Plan);

// The ceiling of X / 2, exact for negative X too.
[[nodiscard]] constexpr std::int32_t HalfUp(std::int32_t X) noexcept
{
    const std::int32_t Half = X / 2;
    return X > 2 * Half ? Half + 1 : Half;
}

// The width of the next band when Remaining pixels are left for it and N more bands.
[[nodiscard]] inline std::int32_t BandShare(std::int32_t Remaining, std::uint8_t N) noexcept
{
    return static_cast<std::int32_t>(RoundQuotient(Remaining, std::int64_t{N} + 1));
}

} // namespace Orvel::Internal
