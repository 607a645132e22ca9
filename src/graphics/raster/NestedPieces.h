// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// The pixels of nested round figures on one row, written from the outermost figure in, for the
// sets whose widest store takes four pixels: built by each of them with its own way of storing
// eight (Eight(Dest, Pixel)), with internal linkage, as RoundLanes.h explains.

#include "RasterKernels.h"
#include "SpanFill.h"

#include <QtGlobal>
#include <cstring>

namespace Orvel::Internal {

namespace {

// Eight pixels of Row from column Left on, which must all lie in the columns Low to High.
template <auto Eight>
[[gnu::always_inline]] inline void FillEight(std::uint32_t *Row, std::int32_t Left,
                                             std::uint32_t Pixel, [[maybe_unused]] std::int32_t Low,
                                             [[maybe_unused]] std::int32_t High) noexcept
{
    Q_ASSERT(Left >= Low && std::int64_t{Left} + 8 <= High);
    Eight(Row + Left, Pixel);
}

// Eight pixels in two stores of four, which the compiler builds of the set's own registers.
[[gnu::always_inline]] inline void EightByQuads(std::uint32_t *Dest, std::uint32_t Pixel) noexcept
{
    const std::uint32_t Quad[4] = {Pixel, Pixel, Pixel, Pixel};
    std::memcpy(Dest, Quad, sizeof Quad);
    std::memcpy(Dest + 4, Quad, sizeof Quad);
}

// Of each figure the columns left and right of the next one, and then the innermost whole. A
// piece of up to eight pixels is written as eight from its outer end: what that writes too much
// lies inside the figure and is written again by the figures inside it. The fields are read
// once: a store of pixels could be to any of them, for all the compiler knows.
template <auto Eight> int NestedPiecesByQuads(const TNestedPieces &P) noexcept
{
    std::uint32_t *const Row = P.Row;
    const std::int32_t *const SpanLeft = P.SpanLeft, *const SpanRight = P.SpanRight;
    const std::uint32_t *const Pixel = P.Pixel;
    const int Count = P.Count;
    const std::int32_t Low = P.Low, High = P.High;
    // Figures inside an empty span are empty too, when they are nested.
    int Shown = 0;
    while (Shown < Count && SpanLeft[Shown] < SpanRight[Shown])
        ++Shown;
    for (int I = Shown; I < Count; ++I)
        if (SpanLeft[I] < SpanRight[I])
            return -1;
    if (Shown == 0)
        return 0;
    const int Inner = Shown - 1;
    for (int I = 0; I < Inner; ++I) {
        const std::int32_t L = SpanLeft[I], Rt = SpanRight[I];
        const std::int32_t InnerL = SpanLeft[I + 1], InnerR = SpanRight[I + 1];
        if (InnerL < L || InnerR > Rt)
            return -1;
        const std::uint32_t Ink = Pixel[I];
        if (Rt - L >= 8 && InnerL - L <= 8 && Rt - InnerR <= 8) {
            FillEight<Eight>(Row, L, Ink, Low, High);
            FillEight<Eight>(Row, Rt - 8, Ink, Low, High);
            continue;
        }
        FillPixels(Row + L, InnerL - L, Ink);
        FillPixels(Row + InnerR, Rt - InnerR, Ink);
    }
    FillPixels(Row + SpanLeft[Inner], SpanRight[Inner] - SpanLeft[Inner], Pixel[Inner]);
    return Shown;
}

} // namespace

} // namespace Orvel::Internal
