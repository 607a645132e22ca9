// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "GradientPlan.h"

#include "BandColors.h"

#include <algorithm>
#include <numbers>

namespace Orvel::Internal {

namespace {

// When the spare length is odd, the extra pixel falls on the right or bottom: 100 by 65 gives Left
// 17 and Right 82, with 18 pixels beyond.
TRect PlanArea(TGrdShapeType Shape, std::int32_t Width, std::int32_t Height)
{
    if (!IsSquareShape(Shape))
        return {0, 0, Width, Height};
    const std::int32_t Side = std::min(Width, Height);
    const std::int32_t Left = (Width - Side) / 2;
    const std::int32_t Top = (Height - Side) / 2;
    return {Left, Top, Left + Side, Top + Side};
}

std::uint8_t ColourSteps(const TGradientPlan &Plan, std::uint8_t PortionFactor)
{
    const int Largest =
        std::max({std::abs(Plan.Red1 - Plan.Red2), std::abs(Plan.Green1 - Plan.Green2),
                  std::abs(Plan.Blue1 - Plan.Blue2)});
    return static_cast<std::uint8_t>(std::min<int>(Largest, PortionFactor));
}

// Sets the sweep fields and returns the usable length of slanted stripes.
std::int64_t PlanSweep(TGradientPlan &Plan, TGradientAngle Angle)
{
    const std::int64_t W = std::int64_t{Plan.Area.Right} - Plan.Area.Left + 1;
    const std::int64_t H = std::int64_t{Plan.Area.Bottom} - Plan.Area.Top + 1;
    // Angles 0 and 90 have branches of their own in the caller, so Theta is 1..89 here and T stays
    // finite and above 0.
    const int Theta = Angle < 90 ? 90 - Angle : Angle - 90;
    const long double T = std::tan(Theta * std::numbers::pi_v<long double> / 180);
    Plan.Tangent = T;
    // The sweep runs horizontally when an edge's sideways run over the height fits in the width.
    // At 45 degrees an area of 100 by 50 has W 101 and H 51, so CornerSpan is 51, MiddleSpan 50,
    // LastPos 151 and the usable length 149.
    Plan.HorzSweep = T > 1.0L ? H < Round(W / T) : W > Round(H * T);
    if (Plan.HorzSweep) {
        Plan.CornerSpan = Low32(Round(H * T));
        Plan.MiddleSpan = Low32(W - Plan.CornerSpan);
        Plan.StartTip = Low32(Round(T * 2.0L) - 1);
        Plan.EndTip = 1;
    } else {
        Plan.CornerSpan = Low32(Round(W / T));
        Plan.MiddleSpan = Low32(H - Plan.CornerSpan);
        Plan.StartTip = 1;
        Plan.EndTip = Low32(Round(2.0L / T) - 1);
    }
    Plan.LastPos = Low32(2 * std::int64_t{Plan.CornerSpan} + Plan.MiddleSpan - 1);
    return std::int64_t{Plan.LastPos} - Plan.StartTip - Plan.EndTip;
}

// Border1 is served first, Border2 next, and the gradient gets what is left.
void DealLength(TGradientPlan &Plan, std::int64_t Length, const TGradientProps &Props)
{
    Plan.Border1Size = 0;
    Plan.GradSize = 0;
    Plan.Border2Size = 0;
    // Equality ends the dealing too, so GradSize is above 0 only when Length exceeds both borders
    // together. Length 32 with borders 10 and 30 gives 10, 22 and no gradient.
    if (Length <= Props.Border1) {
        Plan.Border1Size = Low32(Length);
        return;
    }
    Plan.Border1Size = Props.Border1;
    Length -= Props.Border1;
    if (Length <= Props.Border2) {
        Plan.Border2Size = Low32(Length);
        return;
    }
    Plan.Border2Size = Props.Border2;
    Plan.GradSize = Low32(Length - Props.Border2);
}

// Color1 and Color2 come resolved.
void PlanResolved(const TGradientProps &Props, std::int32_t Width, std::int32_t Height,
                  TGradientPlan &Plan, TColor Color1, TColor Color2)
{
    Plan.Area = PlanArea(Props.Shape, Width, Height);
    SplitColor(Plan.Red1, Plan.Green1, Plan.Blue1, Color1);
    SplitColor(Plan.Red2, Plan.Green2, Plan.Blue2, Color2);
    Plan.Steps = ColourSteps(Plan, Props.PortionFactor);

    std::int64_t Length;
    if (IsStraightShape(Props.Shape) && Props.Style != gtRadial) {
        if (Props.Angle == 0) {
            Plan.Kind = pkVertical;
            Length = std::int64_t{Plan.Area.Bottom} - Plan.Area.Top;
        } else if (Props.Angle == 90) {
            Plan.Kind = pkHorizontal;
            Length = std::int64_t{Plan.Area.Right} - Plan.Area.Left;
        } else {
            Plan.Kind = pkSlanted;
            Length = PlanSweep(Plan, Props.Angle);
        }
        if (Props.Style == gtBiLinear)
            Length = HalfUp(Low32(Length));
    } else {
        Plan.Kind = pkConcentric;
        Length = HalfUp(std::min(Width, Height));
    }

    DealLength(Plan, Length, Props);

    // The bands never outnumber the pixels of the gradient.
    if (Plan.GradSize <= 0)
        Plan.Steps = 0;
    else if (Plan.Steps > Plan.GradSize - 1)
        Plan.Steps = static_cast<std::uint8_t>(Plan.GradSize - 1);
}

} // namespace

void CalcGradientPlan(const TGradientProps &Props, std::int32_t Width, std::int32_t Height,
                      TGradientPlan &Plan)
{
    PlanResolved(Props, Width, Height, Plan, Orvel::ColorToRGB(Props.Color1),
                 Orvel::ColorToRGB(Props.Color2));
}

void CalcGradientPlan(const TGradientProps &Props, std::int32_t Width, std::int32_t Height,
                      TGradientPlan &Plan, const QPalette &SystemColors)
{
    PlanResolved(Props, Width, Height, Plan, Orvel::ColorToRGB(Props.Color1, SystemColors),
                 Orvel::ColorToRGB(Props.Color2, SystemColors));
}

} // namespace Orvel::Internal
