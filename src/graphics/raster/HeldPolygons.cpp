// Polygons held back and put down together, in blocks of rows small enough to stay in the
// processor's caches.

#include "HeldPolygons.h"
#include "FinishedRows.h"

#include "RasterKernels.h"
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
        RasterKernels().ClearUpperHalves();
        PaintPolygonRows<true>(Alone, Top, Bottom);
        RowsPutDown(Top, Bottom);
        return true;
    }
    if (!FPolygons)
        FPolygons = std::make_unique_for_overwrite<THeldPolygonStore>();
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
    const TRasterKernels &Kernels = RasterKernels();
    // Qt's AVX fills leave the upper halves of the vector registers in use; see RasterKernels.h.
    Kernels.ClearUpperHalves();
    (SweepFits() ? Kernels.SweepPolygons : Kernels.PutDownPolygons)(*this);
}

} // namespace Orvel::Internal
