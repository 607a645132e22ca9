// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Raster.h"

#include <QPoint>
#include <QRect>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace Orvel::Internal {

// Where canvas coordinates land on a device whose pixels are Scale times smaller than canvas
// units (a screen's device pixel ratio). The canvas origin is snapped to a device pixel once,
// halves up, and every coordinate lands relative to it, at x * Scale rounded to the nearest
// pixel boundary, halves up: a figure takes the same device pixels, shifted whole, wherever the
// origin lies, so a picture painted at a device's origin and copied to the snapped place shows
// exactly what painting there directly shows. Every figure is mapped corner by corner and vertex
// by vertex and then rasterised at the device's own resolution, so that outlines and slanted
// edges are stepped at device pixels. The same canvas coordinate always lands on the same
// boundary, so figures that share an edge share it on the device too, and a box keeps at least
// one device pixel for each canvas unit (Scale >= 1). At Scale 1 the map is a shift.
class TDeviceMap {
public:
    TDeviceMap() = default;
    TDeviceMap(double Scale, std::int32_t Dx, std::int32_t Dy) : FScale(Scale), FDx(Dx), FDy(Dy) {}

    // The map of a painter's device transform, if it only scales, both axes alike, and shifts.
    // This is the one test of whether figures, and pictures of them, can be put down device
    // pixel for device pixel; the scales of the two axes may differ by rounding alone.
    [[nodiscard]] static std::optional<TDeviceMap> Of(const QTransform &T)
    {
        if (T.type() > QTransform::TxScale || !(T.m11() > 0) || !qFuzzyCompare(T.m11(), T.m22()))
            return std::nullopt;
        return TDeviceMap(T.m11(), Land(T.dx()), Land(T.dy()));
    }

    [[nodiscard]] double Scale() const noexcept { return FScale; }
    // The device pixel that the canvas origin lands on.
    [[nodiscard]] QPoint Origin() const noexcept { return {FDx, FDy}; }

    // A plain shift by whole pixels, which needs no mapping figure by figure.
    [[nodiscard]] bool IsShift() const noexcept { return FScale == 1; }

    [[nodiscard]] std::int32_t X(std::int64_t X) const noexcept { return Shift(FDx, X); }
    [[nodiscard]] std::int32_t Y(std::int64_t Y) const noexcept { return Shift(FDy, Y); }

    [[nodiscard]] TRect Box(const TRect &B) const noexcept
    {
        return {X(B.Left), Y(B.Top), X(B.Right), Y(B.Bottom)};
    }
    [[nodiscard]] TPoint Point(const TPoint &P) const noexcept { return {X(P.X), Y(P.Y)}; }

    // The same figure on the device: its box mapped, its corner ellipse scaled.
    [[nodiscard]] TRoundShape Round(const TRoundShape &Shape) const noexcept
    {
        return TRoundShape(Box(Shape.Box()), std::llround(2 * Shape.Rx() * FScale),
                           std::llround(2 * Shape.Ry() * FScale));
    }

    // The device pixels of a canvas rectangle (inclusive QRect edges).
    [[nodiscard]] QRect Rect(const QRect &R) const noexcept
    {
        if (R.isEmpty())
            return {};
        const std::int32_t L = X(R.left()), T = Y(R.top());
        const std::int32_t Rt = X(std::int64_t{R.right()} + 1), B = Y(std::int64_t{R.bottom()} + 1);
        return L < Rt && T < B ? QRect(L, T, Rt - L, B - T) : QRect();
    }

private:
    // Kept inside the int range with room to spare, as the rasteriser expects of coordinates.
    static constexpr double Limit = std::numeric_limits<std::int32_t>::max() / 2;

    static std::int32_t Land(double Value) noexcept
    {
        return static_cast<std::int32_t>(std::clamp(std::floor(Value + 0.5), -Limit, Limit));
    }

    // The coordinate scaled and rounded on its own, then moved to the origin's pixel.
    std::int32_t Shift(std::int32_t Origin, std::int64_t Value) const noexcept
    {
        const double Landed = std::floor(static_cast<double>(Value) * FScale + 0.5) + Origin;
        return static_cast<std::int32_t>(std::clamp(Landed, -Limit, Limit));
    }

    double FScale = 1;
    std::int32_t FDx = 0, FDy = 0;
};

} // namespace Orvel::Internal
