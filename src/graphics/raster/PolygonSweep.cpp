// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Whether held polygons are put down a row at a time across all of them (PolygonPutDown.h),
// which pays for polygons that follow each other on shared edges as the bands of a slanted
// gradient do.

#include "HeldPolygons.h"

#include <span>

namespace Orvel::Internal {

namespace {

// Whether the two outlines have an edge with the same two ends.
bool ShareAnEdge(std::span<const TPoint> A, std::span<const TPoint> B)
{
    const auto Same = [](TPoint P, TPoint Q) { return P.X == Q.X && P.Y == Q.Y; };
    for (std::size_t I = 0; I < A.size(); ++I) {
        const TPoint A0 = A[I], A1 = A[(I + 1) % A.size()];
        for (std::size_t J = 0; J < B.size(); ++J) {
            const TPoint B0 = B[J], B1 = B[(J + 1) % B.size()];
            if ((Same(A0, B0) && Same(A1, B1)) || (Same(A0, B1) && Same(A1, B0)))
                return true;
        }
    }
    return false;
}

} // namespace

bool THeldPolygons::SweepFits() const
{
    // A few polygons are no quicker swept; most must share an edge with the one before.
    constexpr int Fewest = 8;
    const int Count = FCount;
    if (Count < Fewest)
        return false;
    const THeldPolygon *const Polygons = FStore->Polygons;
    for (const TPoint &P : std::span(FStore->Points, FPointCount))
        if (P.X <= -SmallCoordinate || P.X >= SmallCoordinate || P.Y <= -SmallCoordinate ||
            P.Y >= SmallCoordinate)
            return false;
    int Sharing = 0;
    for (int I = 1; I < Count; ++I)
        Sharing +=
            ShareAnEdge(Polygons[I].Sides[0].Outline(), Polygons[I - 1].Sides[0].Outline()) ? 1 : 0;
    return 4 * Sharing >= 3 * (Count - 1);
}

} // namespace Orvel::Internal
