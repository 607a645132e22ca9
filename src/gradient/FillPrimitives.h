// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// The routines that put one band of a gradient onto a canvas. Each draws nothing, and leaves
// the canvas untouched, when its box or its range of sweep positions is empty. They set the
// brush style and colour and the pen colour and width as far as their outline needs; the pen
// mode, the brush bitmap and the pen style are the caller's.

#include "AutotestExport_p.h"
#include "Canvas.h"
#include "GradientProps_p.h"

#include <cstdint>

namespace Orvel::Internal {

// A rounded rectangle whose corner ellipse is Round(shorter side x RoundFactor / 255) across.
ORVEL_AUTOTEST_EXPORT void DrawRoundRect(TCanvas &Canvas, std::int32_t Left, std::int32_t Top,
                                         std::int32_t Right, std::int32_t Bottom,
                                         std::uint8_t RoundFactor);

// The inscribed ellipse, or a rectangle when the box is under 2 pixels wide or high.
ORVEL_AUTOTEST_EXPORT void DrawEllipse(TCanvas &Canvas, std::int32_t Left, std::int32_t Top,
                                       std::int32_t Right, std::int32_t Bottom);

// One solid band of the outline.
ORVEL_AUTOTEST_EXPORT void FillShape(TCanvas &Canvas, TGrdShapeType Shape, std::int32_t Left,
                                     std::int32_t Top, std::int32_t Right, std::int32_t Bottom,
                                     std::uint8_t RoundFactor, TColor Color);

// A ring of RingWidth pixels along the inside of the box for the rectangular shapes (drawn
// at least 2 wide); the whole filled outline for the others.
ORVEL_AUTOTEST_EXPORT void DrawRing(TCanvas &Canvas, TGrdShapeType Shape, std::int32_t Left,
                                    std::int32_t Top, std::int32_t Right, std::int32_t Bottom,
                                    std::int32_t RingWidth, std::uint8_t RoundFactor, TColor Color);

// The sweep of stripe edges over a box: edges numbered 0 to Total - 1 from the corner
// (Left, Bottom) to the corner (Right, Top), every edge rising towards the left.
struct TSlantedSweep {
    std::int32_t Left, Top, Right, Bottom;
    std::int32_t CornerSpan, MiddleSpan;
    long double Tangent;
    bool HorzSweep;
    [[nodiscard]] std::int64_t Total() const noexcept
    {
        return 2 * std::int64_t{CornerSpan} + MiddleSpan;
    }
};

// The two end points of the edge at sweep position Pos.
ORVEL_AUTOTEST_EXPORT void SlantedBandEdge(const TSlantedSweep &Sweep, std::int32_t Pos,
                                           TPoint &First, TPoint &Second);

// One band of slanted stripes: the polygon from the edge at FromPos up to the edge at
// ToPos + 1, mirrored top to bottom when Angle is above 90.
ORVEL_AUTOTEST_EXPORT void FillSlantedBand(TCanvas &Canvas, std::int32_t Left, std::int32_t Top,
                                           std::int32_t Right, std::int32_t Bottom,
                                           std::int32_t CornerSpan, std::int32_t MiddleSpan,
                                           std::int32_t FromPos, std::int32_t ToPos,
                                           long double Tangent, TColor Color, bool HorzSweep,
                                           TGradientAngle Angle);

} // namespace Orvel::Internal
