// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// Polygons as spans: where each edge crosses a row, kept as an exact fraction and stepped from
// row to row (TEdgeStart, TEdgeStepper), and the spans of a whole polygon by the alternate rule
// (ForEachPolygonSpan). The batch's held polygons (HeldPolygons.h) and the sweep's side-by-side
// edges (PolygonPutDown.h) start their edges here too, so that all agree to the pixel.

#include "Spans.h"

#include <QRect>
#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace Orvel::Internal {

// Where a polygon edge crosses a row, rounded up: the first column whose top-left corner lies
// on or right of the edge. The crossing is kept as an exact fraction, C - E / Dy (0 <= E < Dy),
// with the step from one row to the next as StepQ - StepE / Dy (0 <= StepE < Dy), so that the
// steppers built on it (TEdgeStepper here, the side-by-side arrays of PolygonPutDown.h) agree on
// every edge two polygons share, to the pixel, at the cost of a few additions per row.
struct TEdgeStart {
    std::int64_t Dy = 1, C = 0, E = 0, StepQ = 0, StepE = 0;

    // The edge from Upper down to Lower (Upper.Y < Lower.Y), at row Y, at or below Upper.Y.
    [[nodiscard]] static TEdgeStart At(TPoint Upper, TPoint Lower, std::int32_t Y) noexcept
    {
        TEdgeStart Start;
        Start.Dy = std::int64_t{Lower.Y} - Upper.Y;
        const std::int64_t Dx = std::int64_t{Lower.X} - Upper.X;
        Start.StepQ = CeilDiv(Dx, Start.Dy);
        Start.StepE = Start.StepQ * Start.Dy - Dx;
        // The crossing Rows rows below Upper is Upper.X + Rows * StepQ - Rows * StepE / Dy.
        // Rows and StepE are both below Dy < 2^32, so their product fits in 64 unsigned bits,
        // and Rows * StepQ, within Rows + |Dx| of zero, in 64 signed bits: 64-bit arithmetic
        // is exact here, where the crossing's plain numerator Upper.X * Dy + Rows * Dx needs
        // 66 bits.
        Start.C = Upper.X;
        if (const std::int64_t Rows = std::int64_t{Y} - Upper.Y; Rows > 0) {
            const std::uint64_t Owed =
                static_cast<std::uint64_t>(Rows) * static_cast<std::uint64_t>(Start.StepE);
            const auto Dy = static_cast<std::uint64_t>(Start.Dy);
            Start.C += Rows * Start.StepQ - static_cast<std::int64_t>(Owed / Dy);
            Start.E = static_cast<std::int64_t>(Owed % Dy);
        }
        return Start;
    }

private:
    static std::int64_t CeilDiv(std::int64_t N, std::int64_t D) noexcept
    {
        const std::int64_t Q = N / D;
        return (N % D != 0 && N > 0) ? Q + 1 : Q;
    }
};

// Where a polygon edge crosses successive rows, as TEdgeStart keeps it, stepped a row at a time.
class TEdgeStepper {
public:
    TEdgeStepper() = default;

    // The edge A-B, from the row of its upper end up to, not including, that of its lower end;
    // horizontal edges cover no row. Stepping starts at row First, or at the edge's top.
    TEdgeStepper(TPoint A, TPoint B, std::int32_t First)
    {
        if (A.Y > B.Y)
            std::swap(A, B);
        FTop = std::max(A.Y, First);
        FBottom = B.Y;
        if (FTop >= FBottom)
            return;
        F = TEdgeStart::At(A, B, FTop);
    }

    [[nodiscard]] bool Covers(std::int32_t Y) const noexcept { return FTop <= Y && Y < FBottom; }

    // The crossing of the current row; then moves to the next row.
    std::int64_t Next() noexcept
    {
        const std::int64_t Crossing = F.C;
        F.C += F.StepQ;
        F.E += F.StepE;
        // A remainder of Dy or more borrows a column back, without a branch: for most slopes
        // it comes at no pattern the processor could learn.
        const std::int64_t Borrow = F.E >= F.Dy ? 1 : 0;
        F.C -= Borrow;
        F.E -= F.Dy & -Borrow;
        return Crossing;
    }

private:
    std::int32_t FTop = 0;
    std::int32_t FBottom = 0;
    TEdgeStart F;
};

// Spans of the polygon by the alternate (even-odd) rule. An edge covers the rows from its upper
// end up to, not including, its lower end; a span runs from one crossing up to, not including,
// the next.
template <typename TEmit>
void ForEachPolygonSpan(std::span<const TPoint> Points, const QRect &Clip, TEmit &&Emit)
{
    const std::size_t N = Points.size();
    if (N < 3)
        return;
    auto [MinIt, MaxIt] = std::minmax_element(Points.begin(), Points.end(),
                                              [](TPoint A, TPoint B) { return A.Y < B.Y; });
    const std::int32_t Y0 = std::max(MinIt->Y, Clip.top());
    const std::int32_t Y1 = std::min<std::int64_t>(MaxIt->Y, Clip.bottom() + 1LL);

    // A polygon has as many edges, and crossings per row, as it has points.
    constexpr std::size_t InlineEdges = 16;
    TEdgeStepper InlineSteppers[InlineEdges];
    std::int64_t InlineCrossings[InlineEdges];
    std::vector<TEdgeStepper> HeapSteppers;
    std::vector<std::int64_t> HeapCrossings;
    TEdgeStepper *Edges = InlineSteppers;
    std::int64_t *Crossings = InlineCrossings;
    if (N > InlineEdges) {
        HeapSteppers.resize(N);
        HeapCrossings.resize(N);
        Edges = HeapSteppers.data();
        Crossings = HeapCrossings.data();
    }
    for (std::size_t I = 0; I < N; ++I)
        Edges[I] = TEdgeStepper(Points[I], Points[(I + 1) % N], Y0);

    TRunMerger Runs(Emit);
    for (std::int32_t Y = Y0; Y < Y1; ++Y) {
        std::size_t Count = 0;
        for (std::size_t I = 0; I < N; ++I)
            if (Edges[I].Covers(Y))
                Crossings[Count++] = Edges[I].Next();
        std::sort(Crossings, Crossings + Count);
        if (Count == 2) {
            // A crossing lies between the ends of its edge, so it fits 32 bits.
            const TSpan Span{static_cast<std::int32_t>(Crossings[0]),
                             static_cast<std::int32_t>(Crossings[1])};
            Runs.Add(Y, ClipSpan(Span, Clip));
            continue;
        }
        // A row cut into several spans is handed out span by span.
        Runs.Flush();
        for (std::size_t I = 0; I + 1 < Count; I += 2) {
            const TSpan Span = ClipSpan({static_cast<std::int32_t>(Crossings[I]),
                                         static_cast<std::int32_t>(Crossings[I + 1])},
                                        Clip);
            if (!Span.IsEmpty())
                Emit(Y, Y + 1, Span);
        }
    }
}

} // namespace Orvel::Internal
