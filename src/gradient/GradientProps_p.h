// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// The settings as the painter reads them: a plain struct with the stored values, and the ranges
// and shape classes the rules and the painter share. TGradientSettings is the public form.

#include "AutotestExport_p.h"
#include "GradientSettings.h"
#include "GradientTypes.h"

#include <cstdint>

class TGradient;

// The last shape: a TGrdShapeType above it is out of range, and the settings ignore it.
inline constexpr TGrdShapeType LastShape = gsEllipse;
// The last style: a TGradientType above it is out of range, and the settings ignore it.
inline constexpr TGradientType LastStyle = gtBiLinear;

// Degrees, 0..179: 0 draws horizontal stripes, 90 vertical ones.
using TGradientAngle = std::uint8_t;
// The largest angle the settings take; they ignore a larger one, and a negative one.
inline constexpr int MaxAngle = 179;

// The shapes drawn in the largest square centred in the control.
[[nodiscard]] constexpr bool IsSquareShape(TGrdShapeType Shape) noexcept
{
    return Shape == gsSquare || Shape == gsRoundSquare || Shape == gsCircle;
}

// The shapes that honour the straight styles.
[[nodiscard]] constexpr bool IsStraightShape(TGrdShapeType Shape) noexcept
{
    return Shape == gsRectangle || Shape == gsSquare;
}

// The stored settings, with their defaults. Each field is the setting of TGradientSettings of
// the same name; nothing here checks them, so a painter test may also hand it values that the
// settings' rules never store.
struct TGradientProps {
    TGrdShapeType Shape = gsRectangle;
    TColor Color1 = clBlue;
    TColor Color2 = clBlack;
    std::int32_t Border1 = 0; // 0 or more
    std::int32_t Border2 = 0; // 0 or more
    std::uint8_t PortionFactor = 50;
    std::uint8_t RoundFactor = 70;
    TGradientType Style = gtLinear;
    TGradientAngle Angle = 0; // 0..179
    bool PaletteLock = false;
    bool FillBackground = false;

    friend constexpr bool operator==(const TGradientProps &A, const TGradientProps &B) noexcept
    {
        return A.Shape == B.Shape && A.Color1 == B.Color1 && A.Color2 == B.Color2 &&
               A.Border1 == B.Border1 && A.Border2 == B.Border2 &&
               A.PortionFactor == B.PortionFactor && A.RoundFactor == B.RoundFactor &&
               A.Style == B.Style && A.Angle == B.Angle && A.PaletteLock == B.PaletteLock &&
               A.FillBackground == B.FillBackground;
    }
    friend constexpr bool operator!=(const TGradientProps &A, const TGradientProps &B) noexcept
    {
        return !(A == B);
    }
};

namespace Orvel::Internal {

// The settings' stored values, for the painter.
[[nodiscard]] ORVEL_AUTOTEST_EXPORT TGradientProps PropsOf(const TGradientSettings &Settings);
// A control's settings' stored values.
[[nodiscard]] ORVEL_AUTOTEST_EXPORT TGradientProps PropsOf(const TGradient &Control);

} // namespace Orvel::Internal
