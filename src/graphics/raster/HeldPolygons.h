#pragma once

// Polygons as TRasterBatch holds them: their rows and colour, and their two sides as they are
// stepped down from one block of rows to the next.

#include "RasterBatch.h"
#include "RoundKernels.h"

#include <climits>
#include <cstdint>
#include <span>

namespace Orvel::Internal {

// Defines TRasterBatch::Plain and, where the library has AVX2 kernels, TRasterBatch::Avx2, both
// calling the inlined Body, so that each is built of the same code for its own instruction set.
// The AVX2 build carries its instruction set as an attribute, so that the rest of the library
// stays runnable on any x86-64 processor; it is called only where the processor has it.
#if defined(ORVEL_RASTER_AVX2)
#define ORVEL_PLAIN_AND_AVX2(Plain, Avx2, Body)                                                    \
    void TRasterBatch::Plain()                                                                     \
    {                                                                                              \
        Body();                                                                                    \
    }                                                                                              \
    [[gnu::target("avx2")]] void TRasterBatch::Avx2()                                              \
    {                                                                                              \
        Body();                                                                                    \
    }
#else
#define ORVEL_PLAIN_AND_AVX2(Plain, Avx2, Body)                                                    \
    void TRasterBatch::Plain()                                                                     \
    {                                                                                              \
        Body();                                                                                    \
    }
#endif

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
    void MoveTo(std::int32_t Y)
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
struct TRasterBatch::THeldPolygon {
    // Rows, inside the clip and never empty.
    std::int32_t Top, Bottom;
    QRgb Pixel;
    // Whether the polygon reaches out of the clip's columns.
    bool Cut;
    TPolygonSide Sides[2];
};

struct TRasterBatch::TPolygonStore {
    THeldPolygon Polygons[MaxPolygons];
    TPoint Points[MaxPolygonPoints];
};

inline int TRasterBatch::TakeHeldPolygons()
{
    const int Count = FPolygonCount;
    FPolygonCount = 0;
    FPolygonPointCount = 0;
    // Qt's AVX fills leave the upper halves of the vector registers in use; see RoundKernels.h.
    ClearVectorUpperHalves();
    return Count;
}

} // namespace Orvel::Internal
