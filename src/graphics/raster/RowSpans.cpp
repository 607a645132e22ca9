// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// How the row composer of a TRasterBatch works out the spans of a row and writes them: the
// whole row from the topmost figure down, or only the columns of the figures that change on it.

#include "RowComposer.h"

#include "SpanFill.h"

#include <algorithm>

namespace Orvel::Internal {

namespace {

// Widens the covered columns [Low, High) of a row (Low = High: none yet) by S, writing in Pixel
// what it adds; false, with nothing done, when S lies apart from them.
[[gnu::always_inline]] inline bool Extend(TSpan S, QRgb Pixel, QRgb *Row, int Shift,
                                          std::int32_t &Low, std::int32_t &High, int &Writes)
{
    if (S.Left >= S.Right)
        return true;
    if (Low == High) {
        FillPixels(Row + (S.Left + Shift), S.Right - S.Left, Pixel);
        Low = S.Left;
        High = S.Right;
        ++Writes;
        return true;
    }
    if (S.Right < Low || S.Left > High)
        return false;
    if (S.Left < Low) {
        FillPixels(Row + (S.Left + Shift), Low - S.Left, Pixel);
        Low = S.Left;
        ++Writes;
    }
    if (S.Right > High) {
        FillPixels(Row + (High + Shift), S.Right - High, Pixel);
        High = S.Right;
        ++Writes;
    }
    return true;
}

} // namespace

// Row Y from the row above where few figures change on it: only the columns their old and new
// spans take, and those of figures gone since, are worked out again; the rest is copied. False,
// with nothing written, when that does not pay.
bool TRowComposer::ComposeChanges(std::int32_t Y, std::int32_t &Until)
{
    const TBatchFigure *const Figures = FFigures;
    const int Limit = std::max(4, FActiveCount / 8);
    // A figure taken is marked so that no other entry of it comes up; ComposeWholeRow sets
    // every figure's row again when this gives up.
    int Changed = 0;
    for (int Index = 0; TakeChange(Y, Index);) {
        if (Changed == Limit)
            return false;
        FChange[Index] = INT32_MAX;
        FChanged[Changed++] = static_cast<std::uint16_t>(Index);
    }
    TSpan Dirty = FGone;
    for (int I = 0; I < Changed; ++I) {
        const int Index = FChanged[I];
        TFigureSpans &Last = FLast[Index];
        Dirty = Hull(Hull(Dirty, Last.First), Last.Second);
        std::int32_t Next = INT32_MAX;
        Last = Figures[Index].SpansAt(Y, Next, FClip);
        ChangeAt(Index, Next);
        Dirty = Hull(Hull(Dirty, Last.First), Last.Second);
    }
    Until = std::min(Until, FirstChange());
    if (Dirty.IsEmpty())
        Dirty = {INT32_MAX, INT32_MAX};

    // What lies outside the changed columns stays as the row above has it. The coverages have
    // room for every piece (see Capacity), so no Add below fails.
    QRgb *const Row = FRows.At(Y);
    const QRgb *const Above = FRows.At(Y - 1);
    const int Shift = FRows.Origin.x();
    TSpanCoverage &Covered = FChangeCoverage;
    Covered.Reset({});
    const auto Ignore = [](std::int32_t, std::int32_t) {};
    bool Copied = false;
    for (const TSpan S : FCoverage.Intervals())
        for (const TSpan Part : {TSpan{S.Left, std::min(S.Right, Dirty.Left)},
                                 TSpan{std::max(S.Left, Dirty.Right), S.Right}})
            if (!Part.IsEmpty()) {
                CopyRun(Row + (Part.Left + Shift), Above + (Part.Left + Shift),
                        Part.Right - Part.Left);
                Copied = true;
                Covered.Add(Part, Ignore);
            }

    // The changed columns from the topmost figure down, until they are all covered.
    TSpanCoverage &Inside = FCoverage;
    Inside.Reset({});
    QRgb Pixel = 0;
    int Writes = 0;
    const auto Write = [&](std::int32_t Left, std::int32_t Right) {
        FillPixels(Row + (Left + Shift), Right - Left, Pixel);
        FRowPixel = Pixel;
        ++Writes;
    };
    for (int I = FActiveCount - 1; I >= 0; --I) {
        const int Index = FActive[I];
        Pixel = Figures[Index].Pixel;
        for (const TSpan S : {FLast[Index].First, FLast[Index].Second})
            Inside.Add({std::max(S.Left, Dirty.Left), std::min(S.Right, Dirty.Right)}, Write);
        const auto Done = Inside.Intervals();
        if (Done.size() == 1 && Done[0] == Dirty)
            break;
    }
    for (const TSpan S : Inside.Intervals())
        Covered.Add(S, Ignore);
    Inside.Reset({});
    for (const TSpan S : Covered.Intervals())
        Inside.Add(S, Ignore);
    FRowInOneColour = !Copied && Writes == 1;
    return true;
}

std::int32_t TRowComposer::ComposeWholeRow(std::int32_t Y)
{
    // The spans first, for all figures from the topmost down, and then the pixels: the
    // arithmetic of one figure does not wait for the writing of the one before.
    TRowSpans *const Spans = FRowSpans;
    TCornerRows &Corners = FCorners;
    const TBatchFigure *const Figures = FFigures;
    const QRect Clip = FClip;
    std::int32_t Until = INT32_MAX;
    int CornerCount = 0;
    for (int I = FActiveCount - 1, K = 0; I >= 0; --I, ++K) {
        const int Index = FActive[I];
        const TBatchFigure &F = Figures[Index];
        const auto *Round = std::get_if<TBatchFigure::TRound>(&F.Kind);
        if (Round != nullptr && (Y < Round->WholeTop || Y >= Round->WholeBottom)) {
            const int J = CornerCount++;
            Corners.Left[J] = Round->Shape.Box().Left;
            Corners.Rx[J] = Round->Shape.Rx();
            Corners.Ry[J] = Round->Shape.Ry();
            Corners.Edge[J] = Round->Shape.EdgeDistance(Y);
            Corners.Figure[J] = static_cast<std::uint16_t>(Index);
            Corners.Slot[J] = static_cast<std::uint16_t>(K);
            Spans[K].Pixel = F.Pixel;
            FChange[Index] = Y + 1;
            Until = Y + 1;
            continue;
        }
        FChange[Index] = INT32_MAX;
        FLast[Index] = F.SpansAt(Y, FChange[Index], Clip);
        Until = std::min(Until, FChange[Index]);
        Spans[K] = {FLast[Index], F.Pixel};
    }
    // The square roots and divisions of round figures are most of their cost: the kernels do
    // several figures at a time.
    FKernels->CornerStarts(
        {Corners.Left, Corners.Rx, Corners.Ry, Corners.Edge, Corners.Start, CornerCount}, 0);
    for (int J = 0; J < CornerCount; ++J) {
        const int Index = Corners.Figure[J];
        const auto &Round = *std::get_if<TBatchFigure::TRound>(&Figures[Index].Kind);
        FLast[Index] = {ClipSpan(Round.Shape.CornerSpan(Corners.Start[J]), Clip), {}};
        Spans[Corners.Slot[J]].Spans = FLast[Index];
    }
    ChangesAfresh();
    WriteSpans(Y);
    return Until;
}

// Writes the spans of row Y from the topmost figure down, each pixel once. While the covered
// columns stay in one piece, as they do for nested figures and for figures side by side, they
// are two numbers; from the first span that lies apart they are kept as intervals.
void TRowComposer::WriteSpans(std::int32_t Y)
{
    QRgb *const Row = FRows.At(Y);
    const int Shift = FRows.Origin.x();
    const TRowSpans *const Spans = FRowSpans;
    std::int32_t Low = 0, High = 0;
    int Writes = 0;
    QRgb Pixel = 0;
    int K = 0;
    bool SecondLeft = false; // the span that lies apart is the figure's second
    for (; K < FActiveCount; ++K) {
        const TRowSpans &S = Spans[K];
        const TSpan First = S.Spans.First;
        if (Low < High && S.Spans.Second.IsEmpty() && First.Left <= Low && First.Right >= High) {
            // Around what is covered, as every figure of a nested gradient is: the two ends.
            const int Before = Writes;
            Writes += (First.Left < Low) + (First.Right > High);
            if (Writes != Before)
                Pixel = S.Pixel;
            FillPixels(Row + (First.Left + Shift), Low - First.Left, S.Pixel);
            FillPixels(Row + (High + Shift), First.Right - High, S.Pixel);
            Low = First.Left;
            High = First.Right;
            continue;
        }
        const int Before = Writes;
        if (!Extend(First, S.Pixel, Row, Shift, Low, High, Writes))
            break;
        if (!Extend(S.Spans.Second, S.Pixel, Row, Shift, Low, High, Writes)) {
            SecondLeft = true;
            break;
        }
        if (Writes != Before)
            Pixel = S.Pixel;
    }
    FCoverage.Reset({Low, High});
    if (K == FActiveCount) {
        FRowInOneColour = Writes == 1;
        FRowPixel = Pixel;
        return;
    }
    // The rest in pieces; the coverage has room for them all (see Capacity).
    FRowInOneColour = false;
    const auto Write = [&](std::int32_t Left, std::int32_t Right) {
        FillPixels(Row + (Left + Shift), Right - Left, Pixel);
    };
    for (; K < FActiveCount; ++K, SecondLeft = false) {
        const TRowSpans &S = Spans[K];
        Pixel = S.Pixel;
        if (!SecondLeft)
            FCoverage.Add(S.Spans.First, Write);
        FCoverage.Add(S.Spans.Second, Write);
    }
}

// Row Y as the row above, which was composed or repeated with the same figures.
void TRowComposer::RepeatRow(std::int32_t Y)
{
    if (FRowInOneColour) {
        const TSpan S = FCoverage.Intervals()[0];
        FillPixels(FRows.At(Y) + (S.Left + FRows.Origin.x()), S.Right - S.Left, FRowPixel);
        return;
    }
    CopyRow(Y - 1, Y);
}

// What the last row composed covers, from row From to row To.
void TRowComposer::CopyRow(std::int32_t From, std::int32_t To)
{
    const QRgb *const Source = FRows.At(From);
    QRgb *const Dest = FRows.At(To);
    const int Shift = FRows.Origin.x();
    for (const TSpan S : FCoverage.Intervals())
        CopyRun(Dest + (S.Left + Shift), Source + (S.Left + Shift), S.Right - S.Left);
}

} // namespace Orvel::Internal
