// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Polygons held back until they are put down together, and handed to the put-down the kernels'
// table chooses.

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

THeldPolygons::TFit THeldPolygons::Fit(std::span<const TPoint> Points, const QRect &Clip,
                                       TOutline &Outline)
{
    if (Points.size() < 3)
        return TFit::Empty;
    int TopIndex = 0, BottomIndex = 0;
    if (!FindSides(Points, TopIndex, BottomIndex))
        return TFit::Refused;
    const std::int32_t Top = std::max(Points[TopIndex].Y, Clip.top());
    const std::int32_t Bottom = std::min<std::int64_t>(Points[BottomIndex].Y, Clip.bottom() + 1LL);
    if (Top >= Bottom)
        return TFit::Empty;
    Outline = {Points, TopIndex, Top, Bottom};
    return TFit::Fits;
}

THeldPolygons::THeldPolygons() = default;
THeldPolygons::~THeldPolygons() = default;

void THeldPolygons::Hold(const TOutline &Outline, QRgb Pixel, const TPolygonTarget &Target)
{
    const std::span<const TPoint> Points = Outline.Points;
    const int N = static_cast<int>(Points.size());
    const int TopIndex = Outline.TopIndex;
    if (N > MaxPoints) {
        // Too long an outline to keep a copy of: it is put down by itself, from the caller's
        // points, after those held.
        PutDown(Target);
        THeldPolygon Alone{Outline.Top,
                           Outline.Bottom,
                           Pixel,
                           true,
                           {{Points, TopIndex, 1}, {Points, TopIndex, N - 1}}};
        RasterKernels().ClearUpperHalves();
        PaintPolygonRows<true>(Target, Alone, Outline.Top, Outline.Bottom);
        Target.RowsPutDown(Outline.Top, Outline.Bottom);
        return;
    }
    if (!FStore)
        FStore = std::make_unique_for_overwrite<TStore>();
    if (FCount == MaxPolygons || FPointCount + N > MaxPoints)
        PutDown(Target);
    // Crossings lie between the ends of their edges: inside the clip's columns they need no
    // cutting.
    const auto [MinX, MaxX] = std::minmax_element(Points.begin(), Points.end(),
                                                  [](TPoint A, TPoint B) { return A.X < B.X; });
    const bool Cut = MinX->X < Target.Clip.left() || MaxX->X > Target.Clip.right() + 1;
    TPoint *const Kept = FStore->Points + FPointCount;
    std::copy(Points.begin(), Points.end(), Kept);
    const std::span<const TPoint> Copy(Kept, Points.size());
    FStore->Polygons[FCount++] = {
        Outline.Top, Outline.Bottom, Pixel, Cut, {{Copy, TopIndex, 1}, {Copy, TopIndex, N - 1}}};
    FPointCount += N;
}

void TPolygonTarget::RowsPutDown(std::int32_t Top, std::int32_t Bottom) const noexcept
{
    if (Painted != nullptr)
        Painted->AddRows(Top + Rows.Origin.y(), Bottom + Rows.Origin.y());
}

void THeldPolygons::PutDown(const TPolygonTarget &Target)
{
    if (FCount == 0)
        return;
    const bool Sweep = SweepFits();
    const std::span<THeldPolygon> Polygons(FStore->Polygons, static_cast<std::size_t>(FCount));
    FCount = 0;
    FPointCount = 0;
    const TRasterKernels &Kernels = RasterKernels();
    // Qt's AVX fills leave the upper halves of the vector registers in use; see RasterKernels.h.
    Kernels.ClearUpperHalves();
    (Sweep ? Kernels.SweepPolygons : Kernels.PutDownPolygons)(Polygons, Target);
}

} // namespace Orvel::Internal
