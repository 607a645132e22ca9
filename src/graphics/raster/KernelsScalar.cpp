// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// The plain set: round figures' arithmetic one figure at a time, the reference every other set
// agrees with (and, through TRoundShape::CornerStart, every caller's), and the entries no other
// set replaces on a processor that has it. Built for the baseline of the target, in no vector
// type wider than its registers.

#include "NestedPieces.h"
#include "PolygonPutDown.h"
#include "Raster.h"
#include "RasterKernels.h"
#include "RoundLanes.h"

#include <cstring>

namespace Orvel::Internal {

double TRoundShape::CornerStart(double Left, double Rx, double Ry, double Edge) noexcept
{
    return CornerStartLanes(Left, Rx, Ry, Edge);
}

namespace {

struct TScalarSet {
    // Four stores of four pixels, which the compiler makes of the widest registers the
    // baseline has.
    [[gnu::always_inline]] static void FillSixteen(QRgb *Dest, QRgb Pixel) noexcept
    {
        const QRgb Quad[4] = {Pixel, Pixel, Pixel, Pixel};
        for (int I = 0; I < 16; I += 4)
            std::memcpy(Dest + I, Quad, sizeof Quad);
    }
};

// The kernels here take the inline arithmetic, not the exported function, which a build with
// the internals exported could not inline.
void CornerStarts(const TCornerColumns &C, int From) noexcept
{
    CornerStartsWith<TScalarLanes>(C, From);
}

bool NestedSpans(const TNestedRow &R, int From) noexcept
{
    return NestedSpansWith<TScalarLanes>(R, From);
}

int NestedPieces(const TNestedPieces &P) noexcept
{
    return NestedPiecesByQuads<EightByQuads>(P);
}

void CopyLongRun(std::uint32_t *Dest, const std::uint32_t *Source, std::ptrdiff_t Count) noexcept
{
    std::memcpy(Dest, Source, static_cast<std::size_t>(Count) * sizeof *Dest);
}

} // namespace

void FillScalarKernels(TRasterKernels &K) noexcept
{
    K.CornerStarts = CornerStarts;
    K.NestedSpans = NestedSpans;
    K.NestedPieces = NestedPieces;
    K.PutDownPolygons = TPolygonPutDown<TScalarSet>::Blocks;
    K.SweepPolygons = TPolygonPutDown<TScalarSet>::Sweep;
    K.CopyLongRun = CopyLongRun;
    K.CopyLongRunOut = CopyLongRun;
}

} // namespace Orvel::Internal
