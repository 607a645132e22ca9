// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Round figures nested one in another, as the bands of a round gradient are, put down by the
// row composer of a TRasterBatch: the spans of all of them on a row worked out at once by the
// kernels of RasterKernels.h, and written from the outermost in.

#include "RowComposer.h"

#include <cstdint>
#include <type_traits>

namespace Orvel::Internal {

static_assert(std::is_same_v<QRgb, std::uint32_t>, "pixels go to the kernels as 32-bit words");

// Round figures (boxes count as round ones with square corners) each inside the box of the
// figure added before, as the bands of a round gradient are: the figures on any row are then
// the first ones added. Their spans are worked out for all of them at once, row by row, with
// the same arithmetic as TRoundShape::CornerSpanAt, and written from the outermost in. False
// for any other figures.
bool TRowComposer::TakeNested()
{
    const TBatchFigure *const Figures = FFigures;
    for (int I = 0; I < FFigureCount; ++I) {
        const TBatchFigure &F = Figures[I];
        if (std::holds_alternative<TBatchFigure::TFrame>(F.Kind))
            return false;
        if (I > 0 && (F.Top < Figures[I - 1].Top || F.Bottom > Figures[I - 1].Bottom ||
                      F.Left < Figures[I - 1].Left || F.Right > Figures[I - 1].Right))
            return false;
        // Where spans start and end, and the two edges added, are worked out in 32 bits.
        const auto *Round = std::get_if<TBatchFigure::TRound>(&F.Kind);
        const TRect &Box = Round != nullptr ? Round->Shape.Box() : TRect{F.Left, 0, F.Right, 0};
        if (Box.Left < -NestedLimit || Box.Right > NestedLimit)
            return false;
    }
    TNestedRounds &R = FRounds;
    for (int I = 0; I < FFigureCount; ++I) {
        const TBatchFigure &F = Figures[I];
        TRect Box{F.Left, F.Top, F.Right, F.Bottom};
        double Rx = 0, Ry = 0;
        if (const auto *Round = std::get_if<TBatchFigure::TRound>(&F.Kind)) {
            Box = Round->Shape.Box();
            Rx = Round->Shape.Rx();
            Ry = Round->Shape.Ry();
        }
        // Rows as far from the top and bottom as Ry or further span the whole box, and so does
        // every row when either radius is 0: the arithmetic gives that on its own once the
        // distance is held to Ry, and a box is a figure with corners 0 x 1.
        if (Rx == 0 || Ry == 0) {
            Rx = 0;
            Ry = 1;
        }
        R.Left[I] = Box.Left;
        R.Rx[I] = Rx;
        R.Ry[I] = Ry;
        R.Top[I] = Box.Top;
        R.LastRow[I] = std::int64_t{Box.Bottom} - 1;
        R.Sides[I] = Box.Left + Box.Right;
        R.Pixel[I] = F.Pixel;
    }
    R.Count = 0;
    R.Cut = false;
    for (int I = 0; I < FFigureCount; ++I)
        R.Cut = R.Cut || R.Left[I] < FClip.left() || R.Sides[I] - R.Left[I] > FClip.right() + 1;
    return true;
}

// The spans of the figures on row Y, as TRoundShape::CornerSpanAt gives them, cut to the clip;
// empty ones as 0, 0. True when they are not those of the row composed last.
bool TRowComposer::NestedSpans(std::int32_t Y)
{
    TNestedRounds &R = FRounds;
    const TNestedRow Row{.Left = R.Left,
                         .Rx = R.Rx,
                         .Ry = R.Ry,
                         .Top = R.Top,
                         .LastRow = R.LastRow,
                         .Sides = R.Sides,
                         .SpanLeft = R.SpanLeft,
                         .SpanRight = R.SpanRight,
                         .Count = FActiveCount,
                         .Row = static_cast<double>(Y),
                         .ClipLeft = FClip.left(),
                         .ClipRight = FClip.right() + 1,
                         .Cut = R.Cut};
    return FKernels->NestedSpans(Row, 0);
}

// Row Y of nested figures (see TakeNested). A row whose spans are those of the row above is a
// copy of it.
void TRowComposer::ComposeNestedRow(std::int32_t Y)
{
    TNestedRounds &R = FRounds;
    const int Count = FActiveCount;
    Q_ASSERT(Count > 0 && FActive[Count - 1] == Count - 1);
    const bool FollowsRow = FComposed && FLastRow == std::int64_t{Y} - 1 && R.Count == Count;
    const bool Changed = NestedSpans(Y);
    R.Count = Count;
    if (FollowsRow && !Changed) {
        RepeatRow(Y);
        return;
    }
    if (!WriteNestedSpans(Y)) {
        PutNestedInRowSpans();
        WriteSpans(Y);
    }
}

// Writes the spans of nested figures on row Y (see ComposeNestedRow) from the outermost in (see
// TRasterKernels::NestedPieces). False when a figure sticks out of the one before it; what was
// written then lies inside the spans of the row.
bool TRowComposer::WriteNestedSpans(std::int32_t Y)
{
    const TNestedRounds &R = FRounds;
    // Spans lie inside the clip's columns: cut to them, or inside them all along (see R.Cut).
    const int Shown = FKernels->NestedPieces({.Row = FRows.At(Y) + FRows.Origin.x(),
                                              .SpanLeft = R.SpanLeft,
                                              .SpanRight = R.SpanRight,
                                              .Pixel = R.Pixel,
                                              .Count = FActiveCount,
                                              .Low = FClip.left(),
                                              .High = FClip.right() + 1});
    if (Shown < 0)
        return false;
    FCoverage.Reset(Shown == 0 ? TSpan{} : TSpan{R.SpanLeft[0], R.SpanRight[0]});
    FRowInOneColour = Shown == 1;
    FRowPixel = R.Pixel[0];
    return true;
}

// The spans of the row as WriteSpans takes them, from the topmost figure down.
void TRowComposer::PutNestedInRowSpans()
{
    const TNestedRounds &R = FRounds;
    for (int J = FActiveCount - 1, K = 0; J >= 0; --J, ++K)
        FRowSpans[K] = {{{R.SpanLeft[J], R.SpanRight[J]}, {}}, R.Pixel[J]};
}

} // namespace Orvel::Internal
