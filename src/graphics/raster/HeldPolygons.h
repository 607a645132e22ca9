#pragma once

// Polygons as TRasterBatch holds them: their rows and colour, and their two sides as they are
// stepped down from one block of rows to the next. The inline functions here are built into
// each set's polygon kernels (PolygonKernels.h) and always inlined there, so that no set's
// build of them is called by another.

#include "RasterBatch.h"
#include "RasterKernels.h"
#include "SpanFill.h"

#include <algorithm>

#include <climits>
#include <cstdint>
#include <span>

namespace Orvel::Internal {

// One side of a polygon whose outline goes down on one side from its top point to a bottom point
// and comes back up on the other, from its top point down, and the edge of it that crosses the
// current row.
class TPolygonSide {
public:
    TPolygonSide() = default;
    TPolygonSide(std::span<const TPoint> Points, int TopIndex, int Step)
        : FPoints(Points), FIndex(TopIndex), FStep(Step)
    {
    }

    // Moves to the edge that crosses row Y, which lies between the top and the bottom point,
    // and starts stepping it there.
    [[gnu::always_inline]] void MoveTo(std::int32_t Y)
    {
        while (FPoints[Following()].Y <= Y)
            FIndex = Following();
        Stepper = TEdgeStepper(FPoints[FIndex], FPoints[Following()], Y);
        End = FPoints[Following()].Y;
    }

    // The ends of the edge being stepped, and the whole outline.
    [[nodiscard]] TPoint EdgeFrom() const { return FPoints[FIndex]; }
    [[nodiscard]] TPoint EdgeTo() const { return FPoints[Following()]; }
    [[nodiscard]] std::span<const TPoint> Outline() const { return FPoints; }

    TEdgeStepper Stepper;
    std::int32_t End = INT32_MIN; // the row the edge ends on

private:
    [[nodiscard]] int Following() const
    {
        return (FIndex + FStep) % static_cast<int>(FPoints.size());
    }

    std::span<const TPoint> FPoints;
    int FIndex = 0;
    int FStep = 1;
};

// A polygon held: its rows, its colour, and its two sides (over its points, kept in the store)
// as they are stepped down from block to block.
struct THeldPolygon {
    // Rows, inside the clip and never empty.
    std::int32_t Top, Bottom;
    QRgb Pixel;
    // Whether the polygon reaches out of the clip's columns.
    bool Cut;
    TPolygonSide Sides[2];
};

// Coordinates within this many of the origin keep every crossing, step and remainder of an edge
// in 32 bits, as the row sweep of PolygonKernels.h works them out.
inline constexpr std::int32_t SmallCoordinate = 1 << 28;

// The polygons held and their points, made at the first polygon, with a fixed size.
struct THeldPolygonStore {
    THeldPolygon Polygons[TRasterBatch::MaxPolygons];
    TPoint Points[TRasterBatch::MaxPolygonPoints];
};

[[gnu::always_inline]] inline int TRasterBatch::TakeHeldPolygons()
{
    const int Count = FPolygonCount;
    FPolygonCount = 0;
    FPolygonPointCount = 0;
    return Count;
}

// Rows Top to Bottom of the polygon, which follow the rows it has been put down on so far.
template <bool Cut>
[[gnu::always_inline]] inline void
TRasterBatch::PaintPolygonRows(THeldPolygon &Polygon, std::int32_t Top, std::int32_t Bottom) const
{
    TPolygonSide *const Sides = Polygon.Sides;
    const QRgb Pixel = Polygon.Pixel;
    const int Shift = FRows.Origin.x();
    const std::int32_t ClipLeft = FClip.left();
    const std::int32_t ClipRight = FClip.right() + 1;
    uchar *Line = reinterpret_cast<uchar *>(FRows.At(Top));
    for (std::int32_t Y = Top; Y < Bottom;) {
        for (int S = 0; S < 2; ++S)
            if (Sides[S].End <= Y)
                Sides[S].MoveTo(Y);
        const std::int32_t Stop = std::min({Sides[0].End, Sides[1].End, Bottom});
        // Both edges stepped in locals, which the compiler can keep in registers.
        TEdgeStepper A = Sides[0].Stepper, B = Sides[1].Stepper;
        for (; Y < Stop; ++Y, Line += FRows.Stride) {
            const std::int64_t OnA = A.Next();
            const std::int64_t OnB = B.Next();
            std::int64_t Left = std::min(OnA, OnB);
            std::int64_t Right = std::max(OnA, OnB);
            if constexpr (Cut) {
                Left = std::clamp<std::int64_t>(Left, ClipLeft, ClipRight);
                Right = std::clamp<std::int64_t>(Right, Left, ClipRight);
            }
            FillPixels(reinterpret_cast<QRgb *>(Line) + (Left + Shift), Right - Left, Pixel);
        }
        Sides[0].Stepper = A;
        Sides[1].Stepper = B;
    }
}

} // namespace Orvel::Internal
