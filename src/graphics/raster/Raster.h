#pragma once

// Pixel coverage of the canvas figures, as horizontal spans. Rows that come out alike are
// merged, so that a figure with straight sides costs one fill per run of equal rows.

#include "AutotestExport_p.h"
#include "Canvas.h"

#include <QRect>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace Orvel::Internal {

// The sign of A * B - C * D, exactly, for factors of magnitude below 2^32 such as differences of
// two coordinates: each product's magnitude then fits in 64 unsigned bits, while the signed
// difference of two would need 67.
[[nodiscard]] constexpr int CompareProducts(std::int64_t A, std::int64_t B, std::int64_t C,
                                            std::int64_t D) noexcept
{
    const auto Sign = [](std::int64_t V) { return (V > 0) - (V < 0); };
    const auto Magnitude = [](std::int64_t V) {
        return V < 0 ? 0 - static_cast<std::uint64_t>(V) : static_cast<std::uint64_t>(V);
    };
    // Products of unlike signs, or both zero, are ordered by their signs alone.
    const int Left = Sign(A) * Sign(B), Right = Sign(C) * Sign(D);
    if (Left != Right || Left == 0)
        return (Left > Right) - (Left < Right);
    const std::uint64_t L = Magnitude(A) * Magnitude(B), R = Magnitude(C) * Magnitude(D);
    const int Magnitudes = (L > R) - (L < R);
    return Left > 0 ? Magnitudes : -Magnitudes;
}

// The value held to Low to High, as a coordinate.
[[nodiscard]] inline std::int32_t Clamp32(std::int64_t Value, std::int32_t Low = INT32_MIN,
                                          std::int32_t High = INT32_MAX) noexcept
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(Value, Low, High));
}

// Columns Left to Right, Right exclusive.
struct TSpan {
    std::int32_t Left = 0;
    std::int32_t Right = 0;
    [[nodiscard]] constexpr bool IsEmpty() const noexcept { return Left >= Right; }
    friend constexpr bool operator==(const TSpan &, const TSpan &) = default;
};

// The box (exclusive right and bottom) cut to Clip.
[[nodiscard]] inline QRect ClipBox(const QRect &Clip, std::int64_t Left, std::int64_t Top,
                                   std::int64_t Right, std::int64_t Bottom)
{
    const std::int64_t L = std::max<std::int64_t>(Left, Clip.left());
    const std::int64_t T = std::max<std::int64_t>(Top, Clip.top());
    const std::int64_t R = std::min<std::int64_t>(Right, std::int64_t{Clip.right()} + 1);
    const std::int64_t B = std::min<std::int64_t>(Bottom, std::int64_t{Clip.bottom()} + 1);
    if (L >= R || T >= B)
        return {};
    return QRect(static_cast<int>(L), static_cast<int>(T), static_cast<int>(R - L),
                 static_cast<int>(B - T));
}

// Collects equal spans of consecutive rows into one run and hands each run to Emit as
// (first row, row after the last, span).
template <typename TEmit> class TRunMerger {
public:
    explicit TRunMerger(TEmit &Emit) : FEmit(Emit) {}
    ~TRunMerger() { Flush(); }
    TRunMerger(const TRunMerger &) = delete;
    TRunMerger &operator=(const TRunMerger &) = delete;

    void Add(std::int32_t Y, TSpan Span)
    {
        if (Span.IsEmpty()) {
            Flush();
            return;
        }
        if (FOpen && Span == FSpan && Y == FEnd) {
            ++FEnd;
            return;
        }
        Flush();
        FOpen = true;
        FSpan = Span;
        FStart = Y;
        FEnd = Y + 1;
    }

    void Flush()
    {
        if (FOpen)
            FEmit(FStart, FEnd, FSpan);
        FOpen = false;
    }

private:
    TEmit &FEmit;
    bool FOpen = false;
    TSpan FSpan;
    std::int32_t FStart = 0;
    std::int32_t FEnd = 0;
};

[[nodiscard]] inline TSpan ClipSpan(TSpan Span, const QRect &Clip)
{
    Span.Left = std::max(Span.Left, Clip.left());
    Span.Right = std::min<std::int64_t>(Span.Right, std::int64_t{Clip.right()} + 1);
    return Span;
}

// A box with corners rounded by quarters of an ellipse CornerWidth x CornerHeight (clamped to
// the box); corners as large as the box give the inscribed ellipse. A pixel belongs to the
// figure when its centre does. Left and right halves are mirror images, and so are the top and
// bottom halves.
class TRoundShape {
public:
    TRoundShape() = default;
    TRoundShape(TRect Box, std::int64_t CornerWidth, std::int64_t CornerHeight)
        : FBox(Box), FCornerWidth(std::clamp<std::int64_t>(CornerWidth, 0,
                                                           std::int64_t{Box.Right} - Box.Left)),
          FCornerHeight(
              std::clamp<std::int64_t>(CornerHeight, 0, std::int64_t{Box.Bottom} - Box.Top)),
          FRx(FCornerWidth / 2.0), FRy(FCornerHeight / 2.0)
    {
    }

    [[nodiscard]] const TRect &Box() const noexcept { return FBox; }

    // How many rows at the top, and as many at the bottom, the corners take; every other row of
    // the box spans its whole width. These are the rows whose centre lies nearer to the top or
    // bottom than Ry (EdgeDistance below Ry): the centre of the D-th row from an edge, D + 0.5,
    // lies below CornerHeight / 2 exactly when D lies below CornerHeight / 2 rounded down.
    [[nodiscard]] std::int64_t CornerRows() const noexcept
    {
        return FCornerWidth == 0 ? 0 : FCornerHeight / 2;
    }

    // The same figure shrunk by Width on every side.
    [[nodiscard]] TRoundShape Inset(std::int32_t Width) const
    {
        const std::int64_t L = std::int64_t{FBox.Left} + Width;
        const std::int64_t T = std::int64_t{FBox.Top} + Width;
        const std::int64_t R = std::max<std::int64_t>(std::int64_t{FBox.Right} - Width, L);
        const std::int64_t B = std::max<std::int64_t>(std::int64_t{FBox.Bottom} - Width, T);
        if (L >= FBox.Right || T >= FBox.Bottom)
            return TRoundShape({FBox.Left, FBox.Top, FBox.Left, FBox.Top}, 0, 0);
        return TRoundShape({static_cast<std::int32_t>(L), static_cast<std::int32_t>(T),
                            static_cast<std::int32_t>(R), static_cast<std::int32_t>(B)},
                           std::max<std::int64_t>(FCornerWidth - 2 * std::int64_t{Width}, 0),
                           std::max<std::int64_t>(FCornerHeight - 2 * std::int64_t{Width}, 0));
    }

    [[nodiscard]] TSpan SpanAt(std::int32_t Y) const
    {
        if (FBox.IsEmpty() || Y < FBox.Top || Y >= FBox.Bottom)
            return {};
        const std::int64_t Corners = CornerRows();
        if (std::int64_t{Y} - FBox.Top >= Corners && std::int64_t{FBox.Bottom} - 1 - Y >= Corners)
            return {FBox.Left, FBox.Right};
        return CornerSpanAt(Y);
    }

    // SpanAt for a row of the box that the corners take (see CornerRows).
    [[nodiscard]] TSpan CornerSpanAt(std::int32_t Y) const
    {
        return CornerSpan(CornerStart(FBox.Left, FRx, FRy, EdgeDistance(Y)));
    }

    // The pieces of CornerSpanAt, for callers that work out many rows or figures at once. On a
    // row Edge away from the top or bottom (see EdgeDistance), the span starts at the first
    // column at or right of CornerStart, and ends as far from the right edge of the box.
    // Compiled in a raster source, which fuses no multiplication and addition into one
    // rounding, so that it gives the kernels' bits to every caller, whatever the caller's own
    // build fuses (an FMA baseline such as -march=x86-64-v3, or aarch64, fuses by default).
    [[nodiscard]] ORVEL_AUTOTEST_EXPORT static double CornerStart(double Left, double Rx, double Ry,
                                                                  double Edge) noexcept;
    // CornerStart's operations in its order, for the raster sources alone: TReal is double, or
    // a type that holds several doubles and does each operation on all of them alike (with its
    // own sqrt found by argument-dependent lookup). They round alike only where nothing is
    // fused, as in every raster source; other code calls CornerStart.
    template <typename TReal>
    [[nodiscard]] static TReal CornerStartLanes(TReal Left, TReal Rx, TReal Ry, TReal Edge) noexcept
    {
        using std::sqrt;
        const TReal One(1.0), Half(0.5);
        const TReal D = (Ry - Edge) / Ry;
        return Left + Rx * (One - sqrt(One - D * D)) - Half;
    }
    [[nodiscard]] TSpan CornerSpan(double Start) const noexcept
    {
        const std::int64_t Left = Ceil(Start);
        const std::int64_t Right = std::int64_t{FBox.Left} + FBox.Right - Left;
        if (Left >= Right)
            return {};
        return {static_cast<std::int32_t>(Left), static_cast<std::int32_t>(Right)};
    }
    // Distance of the row's centre from the nearer of the top and bottom edges.
    [[nodiscard]] double EdgeDistance(std::int32_t Y) const noexcept
    {
        return std::min<std::int64_t>(std::int64_t{Y} - FBox.Top,
                                      std::int64_t{FBox.Bottom} - 1 - Y) +
               0.5;
    }
    // Radii of the corner ellipse.
    [[nodiscard]] double Rx() const noexcept { return FRx; }
    [[nodiscard]] double Ry() const noexcept { return FRy; }

    // std::ceil for values well inside the 64-bit range, without a library call on processors
    // that lack a rounding instruction: how CornerSpan rounds a start.
    static std::int64_t Ceil(double Value) noexcept
    {
        const auto Truncated = static_cast<std::int64_t>(Value);
        return static_cast<double>(Truncated) < Value ? Truncated + 1 : Truncated;
    }

private:
    TRect FBox;
    std::int64_t FCornerWidth = 0;
    std::int64_t FCornerHeight = 0;
    double FRx = 0, FRy = 0; // radii of the corner ellipse
};

template <typename TEmit>
void ForEachRoundSpan(const TRoundShape &Shape, const QRect &Clip, TEmit &&Emit)
{
    const std::int32_t Y0 = std::max(Shape.Box().Top, Clip.top());
    const std::int32_t Y1 = std::min<std::int64_t>(Shape.Box().Bottom, Clip.bottom() + 1LL);
    TRunMerger Runs(Emit);
    for (std::int32_t Y = Y0; Y < Y1; ++Y)
        Runs.Add(Y, ClipSpan(Shape.SpanAt(Y), Clip));
}

// Where a polygon edge crosses a row, rounded up: the first column whose top-left corner lies
// on or right of the edge. The crossing is kept as an exact fraction, C - E / Dy (0 <= E < Dy),
// with the step from one row to the next as StepQ - StepE / Dy (0 <= StepE < Dy), so that the
// steppers built on it (TEdgeStepper here, the side-by-side arrays of PolygonKernels.h) agree on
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
