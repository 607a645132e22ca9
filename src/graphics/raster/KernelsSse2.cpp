// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// The SSE2 set, which every x86-64 processor has: round figures' arithmetic two figures at a
// time in packed doubles, and the sweep of polygons in 16-byte stores. The C library's copy
// writes as fast as 16-byte stores do, and the nested figures' pixels are the scalar set's,
// whose stores are of 16 bytes already.

#include "PolygonPutDown.h"
#include "RasterKernels.h"
#include "RoundLanes.h"
#include "Sse2Lanes.h"

namespace Orvel::Internal {

namespace {

struct TSse2Set {
    [[gnu::always_inline]] static void FillSixteen(QRgb *Dest, QRgb Pixel) noexcept
    {
        FillSixteenSse2(Dest, Pixel);
    }
};

void CornerStarts(const TCornerColumns &C, int From) noexcept
{
    CornerStartsWith<TSse2Lanes, TScalarLanes>(C, From);
}

bool NestedSpans(const TNestedRow &R, int From) noexcept
{
    return NestedSpansWith<TSse2Lanes, TScalarLanes>(R, From);
}

} // namespace

void FillSse2Kernels(TRasterKernels &K) noexcept
{
    K.CornerStarts = CornerStarts;
    K.NestedSpans = NestedSpans;
    K.PutDownPolygons = TPolygonPutDown<TSse2Set>::Blocks;
    K.SweepPolygons = TPolygonPutDown<TSse2Set>::Sweep;
}

} // namespace Orvel::Internal
