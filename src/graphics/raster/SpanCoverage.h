// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Raster.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace Orvel::Internal {

// The columns of one row already painted, as sorted intervals that neither overlap nor touch.
// Figures laid down from the topmost to the bottommost hand in their spans; only what no
// earlier span covered gets written, so each pixel is written once however often it is painted
// over. Nested and side-by-side figures keep a single interval, which has its own short path.
class TSpanCoverage {
public:
    // Room for every piece of the busiest row a TRasterBatch composes: two spans for each of
    // its figures, twice over while part of a row is reworked, and two more.
    static constexpr int Capacity = 4 * 512 + 2;

    // Covers Span alone (nothing when it is empty).
    void Reset(TSpan Span) noexcept
    {
        FIntervals[0] = Span;
        FCount = Span.IsEmpty() ? 0 : 1;
    }

    [[nodiscard]] std::span<const TSpan> Intervals() const noexcept
    {
        return {FIntervals, static_cast<std::size_t>(FCount)};
    }

    // Hands the parts of Span not yet covered to Write(Left, Right) and covers Span. False,
    // with nothing written, when Span would need more intervals than there is room for.
    template <typename TWrite> bool Add(TSpan Span, TWrite &&Write)
    {
        if (Span.IsEmpty())
            return true;
        if (FCount == 1) {
            TSpan &Only = FIntervals[0];
            if (Span.Right >= Only.Left && Span.Left <= Only.Right) {
                if (Span.Left < Only.Left)
                    Write(Span.Left, Only.Left);
                if (Span.Right > Only.Right)
                    Write(Only.Right, Span.Right);
                Only = {std::min(Span.Left, Only.Left), std::max(Span.Right, Only.Right)};
                return true;
            }
        }
        return AddAnywhere(Span, Write);
    }

private:
    template <typename TWrite> bool AddAnywhere(TSpan Span, TWrite &Write)
    {
        // The intervals from First to Last (exclusive) overlap or touch Span.
        int First = 0;
        while (First < FCount && FIntervals[First].Right < Span.Left)
            ++First;
        int Last = First;
        while (Last < FCount && FIntervals[Last].Left <= Span.Right)
            ++Last;
        if (First == Last && FCount == Capacity)
            return false;
        std::int32_t From = Span.Left;
        for (int I = First; I < Last; ++I) {
            if (FIntervals[I].Left > From)
                Write(From, FIntervals[I].Left);
            From = std::max(From, FIntervals[I].Right);
        }
        if (From < Span.Right)
            Write(From, Span.Right);
        if (First == Last) {
            // Shifted by a loop, which moves nothing unless First < FCount: GCC 14 does not
            // see that First never passes FCount and warns of std::copy_backward's memmove.
            for (int I = FCount; I > First; --I)
                FIntervals[I] = FIntervals[I - 1];
            FIntervals[First] = Span;
            ++FCount;
            return true;
        }
        const TSpan Merged{std::min(Span.Left, FIntervals[First].Left),
                           std::max(Span.Right, FIntervals[Last - 1].Right)};
        FIntervals[First] = Merged;
        std::copy(FIntervals + Last, FIntervals + FCount, FIntervals + First + 1);
        FCount -= Last - First - 1;
        return true;
    }

    TSpan FIntervals[Capacity];
    int FCount = 0;
};

} // namespace Orvel::Internal
