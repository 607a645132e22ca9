// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// Pixel coverage as horizontal spans, the form every figure of the rasteriser is turned into
// once: a span of columns on a row, cut to the clip, and rows that come out alike merged into
// runs, so that a figure with straight sides costs one fill per run of equal rows. With the
// exact integer helpers the figures' edges are worked out with.

#include "Canvas.h"

#include <QRect>
#include <algorithm>
#include <climits>
#include <cstdint>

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

} // namespace Orvel::Internal
