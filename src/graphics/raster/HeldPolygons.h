// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// Polygons held back to be put down together: their rows and colour, their two sides as they
// are stepped down from one block of rows to the next, the image rows they are put down on
// (TPolygonTarget), and the store that holds them until then (THeldPolygons). The inline
// functions here are built into each set's put-down (PolygonPutDown.h) and always inlined there,
// so that no set's build of them is called by another.

#include "ImageRows.h"
#include "Raster.h"
#include "SpanFill.h"

#include <QRect>
#include <QRgb>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <span>

namespace Orvel::Internal {

class TFinishedRows;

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
        MoveOnTo(Y);
        Stepper = TEdgeStepper(FPoints[FIndex], FPoints[Following()], Y);
    }

    // Moves to the edge that crosses row Y, as MoveTo does, and leaves the stepper as it was,
    // for a caller that steps the edge elsewhere: EdgeFrom lies on or above row Y, EdgeTo below.
    [[gnu::always_inline]] void MoveOnTo(std::int32_t Y)
    {
        while (FPoints[Following()].Y <= Y)
            FIndex = Following();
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
// in 32 bits, as the row sweep of PolygonPutDown.h works them out.
inline constexpr std::int32_t SmallCoordinate = 1 << 28;

// Where held polygons are put down: the image's rows, the clip, in canvas coordinates and inside
// the image, and a record that takes the rows as they are finished, or nullptr.
struct TPolygonTarget {
    TImageRows Rows;
    QRect Clip;
    TFinishedRows *Painted;

    // Rows Top to Bottom are put down; a record takes them while they are in the caches.
    void RowsPutDown(std::int32_t Top, std::int32_t Bottom) const noexcept;
};

// Rows Top to Bottom of the polygon, which follow the rows it has been put down on so far.
template <bool Cut>
[[gnu::always_inline]] inline void PaintPolygonRows(const TPolygonTarget &Target,
                                                    THeldPolygon &Polygon, std::int32_t Top,
                                                    std::int32_t Bottom)
{
    TPolygonSide *const Sides = Polygon.Sides;
    const QRgb Pixel = Polygon.Pixel;
    const int Shift = Target.Rows.Origin.x();
    const std::int32_t ClipLeft = Target.Clip.left();
    const std::int32_t ClipRight = Target.Clip.right() + 1;
    const qsizetype Stride = Target.Rows.Stride;
    uchar *Line = reinterpret_cast<uchar *>(Target.Rows.At(Top));
    for (std::int32_t Y = Top; Y < Bottom;) {
        for (int S = 0; S < 2; ++S)
            if (Sides[S].End <= Y)
                Sides[S].MoveTo(Y);
        const std::int32_t Stop = std::min({Sides[0].End, Sides[1].End, Bottom});
        // Both edges stepped in locals, which the compiler can keep in registers.
        TEdgeStepper A = Sides[0].Stepper, B = Sides[1].Stepper;
        for (; Y < Stop; ++Y, Line += Stride) {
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

// Polygons whose rows are each crossed by their outline twice at most (every convex one), held
// with copies of their points until they are put down together, through the kernels' table
// (RasterKernels.h): in blocks of rows small enough to stay in the processor's caches, within
// a block each polygon writing its spans over the ones before it, as it came; or, for polygons
// that mostly follow each other on shared edges, as the bands of a slanted gradient do, a row
// at a time across all of them. The store is made at the first polygon and has a fixed size.
class THeldPolygons {
public:
    // How many polygons, and how many of their points, are held at most; a polygon that would
    // go beyond either puts down those held first.
    static constexpr int MaxPolygons = 512;
    static constexpr int MaxPoints = 8192;

    // An outline that may be held, as Fit finds it: its points, the first of them on its top
    // row, and its rows inside the clip.
    struct TOutline {
        std::span<const TPoint> Points;
        int TopIndex;
        std::int32_t Top, Bottom;
    };
    enum class TFit {
        Empty,   // nothing of it lies inside the clip's rows
        Refused, // some row is crossed more than twice
        Fits,
    };
    // Whether the polygon may be held, and if so its outline.
    [[nodiscard]] static TFit Fit(std::span<const TPoint> Points, const QRect &Clip,
                                  TOutline &Outline);

    THeldPolygons();
    ~THeldPolygons();
    THeldPolygons(const THeldPolygons &) = delete;
    THeldPolygons &operator=(const THeldPolygons &) = delete;

    [[nodiscard]] bool IsEmpty() const noexcept { return FCount == 0; }
    // Holds the outline, which Fit allowed, to be put down on Target; one with too many points
    // to copy is put down at once, from the caller's points, after those held.
    void Hold(const TOutline &Outline, QRgb Pixel, const TPolygonTarget &Target);
    // Puts down every polygon held, in order, and empties the store.
    void PutDown(const TPolygonTarget &Target);

private:
    // Whether the polygons held follow each other on shared edges, and are put down a row at a
    // time across all of them (PolygonSweep.cpp).
    [[nodiscard]] bool SweepFits() const;

    struct TStore {
        THeldPolygon Polygons[MaxPolygons];
        TPoint Points[MaxPoints];
    };
    std::unique_ptr<TStore> FStore;
    int FCount = 0;
    int FPointCount = 0;
};

} // namespace Orvel::Internal
