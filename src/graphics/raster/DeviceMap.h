#pragma once

#include "Raster.h"

#include <QRect>
#include <QTransform>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace Orvel::Internal {

// Where canvas coordinates land on a device whose pixels are Scale times smaller than canvas
// units (a screen's device pixel ratio): at x * Scale + Dx, rounded to the nearest pixel
// boundary, halves up. Every figure is mapped corner by corner and vertex by vertex and then
// rasterised at the device's own resolution, so that outlines and slanted edges are stepped at
// device pixels. The same canvas coordinate always lands on the same boundary, so figures that
// share an edge share it on the device too, and a box keeps at least one device pixel for each
// canvas unit (Scale >= 1). At Scale 1 with a whole-pixel shift the map is that shift.
class TDeviceMap {
public:
    TDeviceMap() = default;
    TDeviceMap(double Scale, double Dx, double Dy) : FScale(Scale), FDx(Dx), FDy(Dy) {}

    // The map of a painter's device transform, if it only scales, both axes alike, and shifts.
    [[nodiscard]] static std::optional<TDeviceMap> Of(const QTransform &T)
    {
        if (T.type() > QTransform::TxScale || !(T.m11() > 0) || T.m11() != T.m22())
            return std::nullopt;
        return TDeviceMap(T.m11(), T.dx(), T.dy());
    }

    [[nodiscard]] double Scale() const noexcept { return FScale; }

    // A plain shift by whole pixels, which needs no mapping figure by figure.
    [[nodiscard]] bool IsShift() const noexcept
    {
        return FScale == 1 && FDx == std::floor(FDx) && FDy == std::floor(FDy);
    }

    [[nodiscard]] std::int32_t X(std::int64_t X) const noexcept { return Land(X * FScale + FDx); }
    [[nodiscard]] std::int32_t Y(std::int64_t Y) const noexcept { return Land(Y * FScale + FDy); }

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
    static std::int32_t Land(double Value) noexcept
    {
        constexpr double Limit = std::numeric_limits<std::int32_t>::max() / 2;
        return static_cast<std::int32_t>(std::clamp(std::floor(Value + 0.5), -Limit, Limit));
    }

    double FScale = 1;
    double FDx = 0, FDy = 0;
};

} // namespace Orvel::Internal
