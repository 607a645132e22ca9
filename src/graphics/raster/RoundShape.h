// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// Round figures as spans: a box with corners rounded by quarters of an ellipse, each pixel
// inside when its centre is. TRoundShape holds the pixel-centre rule of a round edge in scalar
// form (CornerStart, CornerSpan, EdgeDistance, CornerRows); RoundLanes.h builds the same rule
// over the kernels' lanes, to the bit.

#include "AutotestExport_p.h"
#include "Spans.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Orvel::Internal {

// A box with corners rounded by quarters of an ellipse CornerWidth x CornerHeight (clamped to
// the box); corners as large as the box give the inscribed ellipse. A pixel belongs to the
// figure when its centre does. Left and right halves are mirror images, and so are the top and
// bottom halves.
class TRoundShape {
public:
    TRoundShape() = default;
    TRoundShape(TRect Box, std::int64_t CornerWidth, std::int64_t CornerHeight)
        : FBox(Box), FCornerWidth(std::clamp<std::int64_t>(CornerWidth, 0,
                                                           std::int64_t{Box.Right} - Box.Left)),
          FCornerHeight(
              std::clamp<std::int64_t>(CornerHeight, 0, std::int64_t{Box.Bottom} - Box.Top)),
          FRx(FCornerWidth / 2.0), FRy(FCornerHeight / 2.0)
    {
    }

    [[nodiscard]] const TRect &Box() const noexcept { return FBox; }

    // How many rows at the top, and as many at the bottom, the corners take; every other row of
    // the box spans its whole width. These are the rows whose centre lies nearer to the top or
    // bottom than Ry (EdgeDistance below Ry): the centre of the D-th row from an edge, D + 0.5,
    // lies below CornerHeight / 2 exactly when D lies below CornerHeight / 2 rounded down.
    [[nodiscard]] std::int64_t CornerRows() const noexcept
    {
        return FCornerWidth == 0 ? 0 : FCornerHeight / 2;
    }

    // The same figure shrunk by Width on every side.
    [[nodiscard]] TRoundShape Inset(std::int32_t Width) const
    {
        const std::int64_t L = std::int64_t{FBox.Left} + Width;
        const std::int64_t T = std::int64_t{FBox.Top} + Width;
        const std::int64_t R = std::max<std::int64_t>(std::int64_t{FBox.Right} - Width, L);
        const std::int64_t B = std::max<std::int64_t>(std::int64_t{FBox.Bottom} - Width, T);
        if (L >= FBox.Right || T >= FBox.Bottom)
            return TRoundShape({FBox.Left, FBox.Top, FBox.Left, FBox.Top}, 0, 0);
        return TRoundShape({static_cast<std::int32_t>(L), static_cast<std::int32_t>(T),
                            static_cast<std::int32_t>(R), static_cast<std::int32_t>(B)},
                           std::max<std::int64_t>(FCornerWidth - 2 * std::int64_t{Width}, 0),
                           std::max<std::int64_t>(FCornerHeight - 2 * std::int64_t{Width}, 0));
    }

    [[nodiscard]] TSpan SpanAt(std::int32_t Y) const
    {
        if (FBox.IsEmpty() || Y < FBox.Top || Y >= FBox.Bottom)
            return {};
        const std::int64_t Corners = CornerRows();
        if (std::int64_t{Y} - FBox.Top >= Corners && std::int64_t{FBox.Bottom} - 1 - Y >= Corners)
            return {FBox.Left, FBox.Right};
        return CornerSpanAt(Y);
    }

    // SpanAt for a row of the box that the corners take (see CornerRows).
    [[nodiscard]] TSpan CornerSpanAt(std::int32_t Y) const
    {
        return CornerSpan(CornerStart(FBox.Left, FRx, FRy, EdgeDistance(Y)));
    }

    // The pieces of CornerSpanAt, for callers that work out many rows or figures at once. On a
    // row Edge away from the top or bottom (see EdgeDistance), the span starts at the first
    // column at or right of CornerStart, and ends as far from the right edge of the box.
    // Compiled in a raster source, which fuses no multiplication and addition into one
    // rounding, so that it gives the kernels' bits to every caller, whatever the caller's own
    // build fuses (an FMA baseline such as -march=x86-64-v3, or aarch64, fuses by default).
    [[nodiscard]] ORVEL_AUTOTEST_EXPORT static double CornerStart(double Left, double Rx, double Ry,
                                                                  double Edge) noexcept;
    // CornerStart's operations in its order, for the raster sources alone: TReal is double, or
    // a type that holds several doubles and does each operation on all of them alike (with its
    // own sqrt found by argument-dependent lookup). They round alike only where nothing is
    // fused, as in every raster source; other code calls CornerStart.
    template <typename TReal>
    [[nodiscard]] static TReal CornerStartLanes(TReal Left, TReal Rx, TReal Ry, TReal Edge) noexcept
    {
        using std::sqrt;
        const TReal One(1.0), Half(0.5);
        const TReal D = (Ry - Edge) / Ry;
        return Left + Rx * (One - sqrt(One - D * D)) - Half;
    }
    [[nodiscard]] TSpan CornerSpan(double Start) const noexcept
    {
        const std::int64_t Left = Ceil(Start);
        const std::int64_t Right = std::int64_t{FBox.Left} + FBox.Right - Left;
        if (Left >= Right)
            return {};
        return {static_cast<std::int32_t>(Left), static_cast<std::int32_t>(Right)};
    }
    // Distance of the row's centre from the nearer of the top and bottom edges.
    [[nodiscard]] double EdgeDistance(std::int32_t Y) const noexcept
    {
        return std::min<std::int64_t>(std::int64_t{Y} - FBox.Top,
                                      std::int64_t{FBox.Bottom} - 1 - Y) +
               0.5;
    }
    // Radii of the corner ellipse.
    [[nodiscard]] double Rx() const noexcept { return FRx; }
    [[nodiscard]] double Ry() const noexcept { return FRy; }

    // std::ceil for values well inside the 64-bit range, without a library call on processors
    // that lack a rounding instruction: how CornerSpan rounds a start.
    static std::int64_t Ceil(double Value) noexcept
    {
        const auto Truncated = static_cast<std::int64_t>(Value);
        return static_cast<double>(Truncated) < Value ? Truncated + 1 : Truncated;
    }

private:
    TRect FBox;
    std::int64_t FCornerWidth = 0;
    std::int64_t FCornerHeight = 0;
    double FRx = 0, FRy = 0; // radii of the corner ellipse
};

template <typename TEmit>
void ForEachRoundSpan(const TRoundShape &Shape, const QRect &Clip, TEmit &&Emit)
{
    const std::int32_t Y0 = std::max(Shape.Box().Top, Clip.top());
    const std::int32_t Y1 = std::min<std::int64_t>(Shape.Box().Bottom, Clip.bottom() + 1LL);
    TRunMerger Runs(Emit);
    for (std::int32_t Y = Y0; Y < Y1; ++Y)
        Runs.Add(Y, ClipSpan(Shape.SpanAt(Y), Clip));
}

} // namespace Orvel::Internal
