// Polygons held back and put down together, in blocks of rows small enough to stay in the
// processor's caches.

#include "HeldPolygons.h"
#include "FinishedRows.h"

#include "RoundKernels.h"
#include "SpanFill.h"

#include <algorithm>

namespace Orvel::Internal {

namespace {

// From the top point the outline of a polygon goes down on one side to a bottom point and comes
// back up on the other: then no row is crossed more than twice. False when it does not.
bool FindSides(std::span<const TPoint> Points, int &TopIndex, int &BottomIndex)
{
    const int N = static_cast<int>(Points.size());
    TopIndex = 0;
    for (int I = 1; I < N; ++I)
        if (Points[I].Y < Points[TopIndex].Y)
            TopIndex = I;
    const auto Next = [N](int I) { return (I + 1) % N; };
    BottomIndex = TopIndex;
    while (Next(BottomIndex) != TopIndex && Points[Next(BottomIndex)].Y >= Points[BottomIndex].Y)
        BottomIndex = Next(BottomIndex);
    for (int I = BottomIndex; Next(I) != TopIndex; I = Next(I))
        if (Points[Next(I)].Y > Points[I].Y)
            return false;
    return true;
}

} // namespace

bool TRasterBatch::PaintPolygon(std::span<const TPoint> Points, QRgb Pixel)
{
    // Polygons are put down apart from the figures whose columns a record reports.
    if (FPainted != nullptr)
        FPainted->AddPolygon();
    const int N = static_cast<int>(Points.size());
    if (N < 3)
        return true;
    int TopIndex = 0, BottomIndex = 0;
    if (!FindSides(Points, TopIndex, BottomIndex))
        return false;
    const std::int32_t Top = std::max(Points[TopIndex].Y, FClip.top());
    const std::int32_t Bottom = std::min<std::int64_t>(Points[BottomIndex].Y, FClip.bottom() + 1LL);
    if (Top >= Bottom)
        return true;
    // Figures and polygons are never held together.
    if (FFigureCount != 0)
        Flush();
    if (N > MaxPolygonPoints) {
        // Too long an outline to keep a copy of: it is put down by itself, from the caller's
        // points, after those held.
        PutDownPolygons();
        THeldPolygon Alone{
            Top, Bottom, Pixel, true, {{Points, TopIndex, 1}, {Points, TopIndex, N - 1}}};
        ClearVectorUpperHalves();
        PaintPolygonRows<true>(Alone, Top, Bottom);
        RowsPutDown(Top, Bottom);
        return true;
    }
    if (!FPolygons)
        FPolygons = std::make_unique_for_overwrite<TPolygonStore>();
    if (FPolygonCount == MaxPolygons || FPolygonPointCount + N > MaxPolygonPoints)
        PutDownPolygons();
    // Crossings lie between the ends of their edges: inside the clip's columns they need no
    // cutting.
    const auto [MinX, MaxX] = std::minmax_element(Points.begin(), Points.end(),
                                                  [](TPoint A, TPoint B) { return A.X < B.X; });
    const bool Cut = MinX->X < FClip.left() || MaxX->X > FClip.right() + 1;
    TPoint *const Kept = FPolygons->Points + FPolygonPointCount;
    std::copy(Points.begin(), Points.end(), Kept);
    const std::span<const TPoint> Outline(Kept, Points.size());
    FPolygons->Polygons[FPolygonCount++] = {
        Top, Bottom, Pixel, Cut, {{Outline, TopIndex, 1}, {Outline, TopIndex, N - 1}}};
    FPolygonPointCount += N;
    return true;
}

// Rows Top to Bottom are put down; a record takes them while they are in the caches.
void TRasterBatch::RowsPutDown(std::int32_t Top, std::int32_t Bottom) const noexcept
{
    if (FPainted != nullptr)
        FPainted->AddRows(Top + FRows.Origin.y(), Bottom + FRows.Origin.y());
}

void TRasterBatch::PutDownPolygons()
{
    if (FPolygonCount == 0)
        return;
    const bool Sweep = SweepFits();
#if defined(ORVEL_RASTER_AVX2)
    // With the round figures' kernels, so that a test choosing a set chooses this too.
    if (RoundKernels().Set == TKernelSet::Avx2) {
        if (Sweep)
            SweepPolygonsAvx2();
        else
            PutDownPolygonsAvx2();
        return;
    }
#endif
    if (Sweep)
        SweepPolygonsPlain();
    else
        PutDownPolygonsPlain();
}

// Built for AVX2 too, whose three-operand instructions take the edge steps and the short runs
// of the bands in fewer instructions: slanted gradients paint about 5 % quicker.
ORVEL_PLAIN_AND_AVX2(PutDownPolygonsPlain, PutDownPolygonsAvx2, PutDownHeldPolygons)

// Inlined into each build of PutDownPolygons above, with the polygon loops it calls.
[[gnu::always_inline]] inline void TRasterBatch::PutDownHeldPolygons()
{
    const int Count = TakeHeldPolygons();
    THeldPolygon *const Polygons = FPolygons->Polygons;
    std::int32_t First = INT32_MAX, End = INT32_MIN;
    for (int I = 0; I < Count; ++I) {
        First = std::min(First, Polygons[I].Top);
        End = std::max(End, Polygons[I].Bottom);
    }
    // Each block of rows is written by every polygon that crosses it before the next block is
    // begun, so that its rows are still in the caches from one polygon to the next; within the
    // block the polygons go as they came, and every pixel ends as if each had been put down
    // whole over the ones before. A block is a quarter of the second-level cache of today's
    // processors, and a few rows at least, so that a polygon's edges are not taken up again
    // for every row of a very wide image.
    constexpr qsizetype BlockBytes = 256 * 1024;
    const std::int32_t BlockRows = static_cast<std::int32_t>(
        std::clamp<qsizetype>(BlockBytes / std::max<qsizetype>(FRows.Stride, 1), 8, 256));
    for (std::int32_t Y = First; Y < End;) {
        const std::int32_t Until =
            static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{Y} + BlockRows, End));
        for (int I = 0; I < Count; ++I) {
            THeldPolygon &P = Polygons[I];
            const std::int32_t Top = std::max(P.Top, Y);
            const std::int32_t Bottom = std::min(P.Bottom, Until);
            if (Top >= Bottom)
                continue;
            if (P.Cut)
                PaintPolygonRows<true>(P, Top, Bottom);
            else
                PaintPolygonRows<false>(P, Top, Bottom);
        }
        RowsPutDown(Y, Until);
        Y = Until;
    }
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
