// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// The put-down of held polygons (HeldPolygons.h) on their target's rows, built by each set's file
// (see RasterKernels.h) for its own instruction set: a block of rows at a time, or a row at a
// time across all of them for polygons that follow each other on shared edges as the bands of a
// slanted gradient do. There
// the edges of the polygons crossing a row are stepped together, side by side in arrays the
// vector units take eight or four at a time, and the row's spans, when they lie edge to edge,
// are written left to right in stores of a fixed width that may run on into the next span,
// which writes over them. A set TSet gives FillSixteen(Dest, Pixel), sixteen pixels from Dest
// on in its widest stores; everything here has internal linkage, as RoundLanes.h explains.

#include "HeldPolygons.h"

#include "SpanFill.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace Orvel::Internal {

namespace {

// Where the edges of one side of every held polygon cross the current row, as TEdgeStart
// works them out, kept in 32 bits, each field an array over the polygons. The arithmetic wraps,
// so that the entries of polygons not crossing the row may be stepped with the others, to no
// effect on them.
struct TSideEdges {
    std::uint32_t C[THeldPolygons::MaxPolygons], E[THeldPolygons::MaxPolygons],
        StepQ[THeldPolygons::MaxPolygons], StepE[THeldPolygons::MaxPolygons],
        Dy[THeldPolygons::MaxPolygons];

    // Entry K steps the edge from Edge's row on.
    void Start(int K, const TEdgeStart &Edge) noexcept
    {
        C[K] = static_cast<std::uint32_t>(Edge.C);
        E[K] = static_cast<std::uint32_t>(Edge.E);
        StepQ[K] = static_cast<std::uint32_t>(Edge.StepQ);
        StepE[K] = static_cast<std::uint32_t>(Edge.StepE);
        Dy[K] = static_cast<std::uint32_t>(Edge.Dy);
    }

    // Entry K's crossing of the current row; then it moves on to the next row.
    [[gnu::always_inline]] std::int32_t Next(int K) noexcept
    {
        const std::uint32_t Now = C[K];
        const std::uint32_t Remainder = E[K] + StepE[K];
        const std::uint32_t Borrow =
            static_cast<std::int32_t>(Remainder) >= static_cast<std::int32_t>(Dy[K]) ? 1 : 0;
        C[K] = Now + StepQ[K] - Borrow;
        E[K] = Remainder - (Dy[K] & (0u - Borrow));
        return static_cast<std::int32_t>(Now);
    }
};

struct TSweep {
    TSideEdges Sides[2];
    // The polygon after K on the list of the row it waits on, or -1.
    int Then[THeldPolygons::MaxPolygons];
    std::int32_t Left[THeldPolygons::MaxPolygons], Right[THeldPolygons::MaxPolygons];
    QRgb Pixel[THeldPolygons::MaxPolygons];
    bool Crossing[THeldPolygons::MaxPolygons];
};

} // namespace

// The put-downs of one set, as its table holds them: the polygons, in the order they came, each
// stepped on from where it is, onto the target.
template <class TSet> struct TPolygonPutDown {
    static void Blocks(std::span<THeldPolygon> Held, const TPolygonTarget &Target);
    static void Sweep(std::span<THeldPolygon> Held, const TPolygonTarget &Target);
};

template <class TSet>
void TPolygonPutDown<TSet>::Blocks(std::span<THeldPolygon> Held, const TPolygonTarget &Target)
{
    const int Count = static_cast<int>(Held.size());
    THeldPolygon *const Polygons = Held.data();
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
        std::clamp<qsizetype>(BlockBytes / std::max<qsizetype>(Target.Rows.Stride, 1), 8, 256));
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
                PaintPolygonRows<true>(Target, P, Top, Bottom);
            else
                PaintPolygonRows<false>(Target, P, Top, Bottom);
        }
        Target.RowsPutDown(Y, Until);
        Y = Until;
    }
}

// Every row gives each polygon crossing it its span as the blocks of Blocks would,
// and the spans are written so that every pixel ends as if each polygon had been put down whole
// over the ones before: spans edge to edge cover each pixel once, so their order does not
// matter, and any other row is written span by span in the polygons' order.
template <class TSet>
void TPolygonPutDown<TSet>::Sweep(std::span<THeldPolygon> Held, const TPolygonTarget &Target)
{
    const int Count = static_cast<int>(Held.size());
    THeldPolygon *const Polygons = Held.data();
    // Too large for the stack of every thread that may paint.
    const auto Store = std::make_unique<TSweep>();
    TSweep &W = *Store;
    // Each polygon waits on the list of the row of its next change: its first row, then the
    // rows where its sides move on to other edges, then the row after its last.
    std::int32_t First = INT32_MAX, End = INT32_MIN;
    for (int K = 0; K < Count; ++K) {
        First = std::min(First, Polygons[K].Top);
        End = std::max(End, Polygons[K].Bottom);
    }
    std::vector<int> Waiting(static_cast<std::size_t>(End - First), -1);
    const auto Wait = [&](int K, std::int32_t Row) {
        int &Head = Waiting[static_cast<std::size_t>(Row - First)];
        W.Then[K] = Head;
        Head = K;
    };
    for (int K = Count - 1; K >= 0; --K) {
        W.Pixel[K] = Polygons[K].Pixel;
        W.Crossing[K] = false;
        W.Sides[0].Dy[K] = W.Sides[1].Dy[K] = 1;
        Wait(K, Polygons[K].Top);
    }

    const int Shift = Target.Rows.Origin.x();
    const std::int32_t ClipLeft = Target.Clip.left();
    const std::int32_t ClipRight = Target.Clip.right() + 1;
    // The polygons stepped, Lo to Hi: every one crossing the row, and for bands no other.
    int Lo = Count, Hi = 0, Crossing = 0;
    // A record of what is painted takes each row as soon as it is finished, while it is still in
    // the first-level cache; eight rows at a time, or all after the paint, measured slower.
    std::int32_t Reported = First;
    for (std::int32_t Y = First; Y < End; ++Y) {
        Target.RowsPutDown(Reported, Y);
        Reported = Y;
        for (int K = Waiting[static_cast<std::size_t>(Y - First)]; K >= 0;) {
            const int Then = W.Then[K];
            THeldPolygon &P = Polygons[K];
            if (P.Bottom <= Y) {
                W.Crossing[K] = false;
                --Crossing;
            } else {
                if (!W.Crossing[K]) {
                    W.Crossing[K] = true;
                    ++Crossing;
                    Lo = std::min(Lo, K);
                    Hi = std::max(Hi, K + 1);
                }
                for (int Side = 0; Side < 2; ++Side)
                    if (P.Sides[Side].End <= Y) {
                        // The side's own stepper is not used here: the edge is started
                        // once, for the entry that steps it.
                        TPolygonSide &S = P.Sides[Side];
                        S.MoveOnTo(Y);
                        W.Sides[Side].Start(K, TEdgeStart::At(S.EdgeFrom(), S.EdgeTo(), Y));
                    }
                const std::int32_t Next = std::min({P.Sides[0].End, P.Sides[1].End, P.Bottom});
                if (Next < End)
                    Wait(K, Next);
            }
            K = Then;
        }
        while (Lo < Hi && !W.Crossing[Lo])
            ++Lo;
        while (Lo < Hi && !W.Crossing[Hi - 1])
            --Hi;
        if (Lo >= Hi)
            continue;

        // Both sides of every polygon in the range stepped together, eight or four at a time.
        // The clip changes no span of a polygon inside its columns.
        for (int K = Lo; K < Hi; ++K) {
            const std::int32_t A = W.Sides[0].Next(K), B = W.Sides[1].Next(K);
            const std::int32_t Left = std::clamp(std::min(A, B), ClipLeft, ClipRight);
            W.Left[K] = Left;
            W.Right[K] = std::clamp(std::max(A, B), Left, ClipRight);
        }
        int RightwardBreaks = 0, LeftwardBreaks = 0;
        for (int K = Lo + 1; K < Hi; ++K) {
            RightwardBreaks += W.Right[K - 1] != W.Left[K] ? 1 : 0;
            LeftwardBreaks += W.Right[K] != W.Left[K - 1] ? 1 : 0;
        }

        QRgb *const Line = Target.Rows.At(Y) + Shift;
        // A span that ends 16 pixels or more before the row does is written in stores of 16
        // pixels from its start, which run on into the spans after it; those write over them.
        const auto Sixteens = [&](int K) {
            QRgb *const Dest = Line + W.Left[K];
            const std::int32_t Width = W.Right[K] - W.Left[K];
            TSet::FillSixteen(Dest, W.Pixel[K]);
            if (Width > 16) [[unlikely]]
                for (std::int32_t I = 16; I < Width; I += 16)
                    TSet::FillSixteen(Dest + I, W.Pixel[K]);
        };
        const auto Exactly = [&](int K) {
            FillPixels(Line + W.Left[K], W.Right[K] - W.Left[K], W.Pixel[K]);
        };
        if (Crossing != Hi - Lo) {
            // Polygons in the range that do not cross the row: each span exactly, in order.
            for (int K = Lo; K < Hi; ++K)
                if (W.Crossing[K])
                    Exactly(K);
        } else if (RightwardBreaks == 0) {
            const std::int32_t RowEnd = W.Right[Hi - 1];
            int Last = Hi;
            while (Last > Lo && W.Right[Last - 1] > RowEnd - 16)
                --Last;
            for (int K = Lo; K < Last; ++K)
                Sixteens(K);
            for (int K = Last; K < Hi; ++K)
                Exactly(K);
        } else if (LeftwardBreaks == 0) {
            const std::int32_t RowEnd = W.Right[Lo];
            int First = Lo;
            while (First < Hi && W.Right[First] > RowEnd - 16)
                ++First;
            for (int K = Hi - 1; K >= First; --K)
                Sixteens(K);
            for (int K = First - 1; K >= Lo; --K)
                Exactly(K);
        } else {
            // Spans apart or on top of each other: each exactly, in the polygons' order.
            for (int K = Lo; K < Hi; ++K)
                FillPixels(Line + W.Left[K], W.Right[K] - W.Left[K], W.Pixel[K]);
        }
    }
    Target.RowsPutDown(Reported, End);
}

} // namespace Orvel::Internal
