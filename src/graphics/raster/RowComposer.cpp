// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// The run of a TRasterBatch's row composer over the rows: which figures are on each row, when
// their spans may change, and which rows are copies of others.

#include "RowComposer.h"

#include "FinishedRows.h"
#include "SpanFill.h"

#include <algorithm>
#include <functional>

namespace Orvel::Internal {

void TRowComposer::SortByTop()
{
    for (int I = 0; I < FFigureCount; ++I)
        FOrder[I] = static_cast<std::uint16_t>(I);
    const TBatchFigure *const Figures = FFigures;
    const auto Earlier = [Figures](std::uint16_t A, std::uint16_t B) {
        return Figures[A].Top < Figures[B].Top;
    };
    if (!std::is_sorted(FOrder, FOrder + FFigureCount, Earlier))
        std::stable_sort(FOrder, FOrder + FFigureCount, Earlier);
}

void TRowComposer::Activate(int Index)
{
    int Pos = FActiveCount++;
    for (; Pos > 0 && FActive[Pos - 1] > Index; --Pos)
        FActive[Pos] = FActive[Pos - 1];
    FActive[Pos] = static_cast<std::uint16_t>(Index);
    FLast[Index] = {};
    FActiveBottom = std::min(FActiveBottom, FFigures[Index].Bottom);
    if (!FNested)
        ChangeAt(Index, INT32_MIN);
}

// The heap of changes made anew from the active figures.
void TRowComposer::ChangesAfresh()
{
    FChangeCount = 0;
    for (int I = 0; I < FActiveCount; ++I)
        if (Composes(FChange[FActive[I]]))
            FChanges[FChangeCount++] = {FChange[FActive[I]], FActive[I]};
    std::make_heap(FChanges, FChanges + FChangeCount, std::greater<>());
}

// Sets the first row on which the spans of figure Index may change.
void TRowComposer::ChangeAt(int Index, std::int32_t Row)
{
    FChange[Index] = Row;
    if (!Composes(Row))
        return;
    if (FChangeCount == MaxChanges) {
        ChangesAfresh();
        return;
    }
    FChanges[FChangeCount++] = {Row, static_cast<std::uint16_t>(Index)};
    std::push_heap(FChanges, FChanges + FChangeCount, std::greater<>());
}

// Takes from the heap the next figure whose spans may change on row Y, if any.
bool TRowComposer::TakeChange(std::int32_t Y, int &Index)
{
    while (FChangeCount > 0 && FChanges[0].Row <= Y) {
        const TChangeAt Next = FChanges[0];
        std::pop_heap(FChanges, FChanges + FChangeCount--, std::greater<>());
        if (FChange[Next.Figure] == Next.Row) {
            Index = Next.Figure;
            return true;
        }
    }
    return false;
}

// The first row on which the spans of an active figure may change.
std::int32_t TRowComposer::FirstChange()
{
    while (FChangeCount > 0 && FChange[FChanges[0].Figure] != FChanges[0].Row)
        std::pop_heap(FChanges, FChanges + FChangeCount--, std::greater<>());
    return FChangeCount > 0 ? FChanges[0].Row : INT32_MAX;
}

void TRowComposer::Retire(std::int32_t Y)
{
    if (Y < FActiveBottom)
        return;
    int Kept = 0;
    FActiveBottom = INT32_MAX;
    for (int I = 0; I < FActiveCount; ++I) {
        const int Index = FActive[I];
        const TBatchFigure &F = FFigures[Index];
        if (F.Bottom <= Y) {
            FGone = Hull(Hull(FGone, FLast[Index].First), FLast[Index].Second);
            FChange[Index] = INT32_MAX; // no entry of the heap stands for it any more
            continue;
        }
        FActive[Kept++] = FActive[I];
        FActiveBottom = std::min(FActiveBottom, F.Bottom);
    }
    FActiveCount = Kept;
}

// The axis that every figure shares, or NoAxis.
std::int64_t TRowComposer::MirrorAxis() const
{
    const std::int64_t Axis = FFigures[0].Axis;
    for (int I = 1; I < FFigureCount && Axis != NoAxis; ++I)
        if (FFigures[I].Axis != Axis)
            return NoAxis;
    return Axis;
}

// Row Y covers what the row composed last covers, as a copy of row CopyOf unless that is Y;
// reported in image pixels.
void TRowComposer::ReportRow(std::int32_t Y, std::int32_t CopyOf)
{
    const auto Covered = FCoverage.Intervals();
    if (Covered.size() > 1) {
        FPainted->AddApart(Y + FRows.Origin.y());
        return;
    }
    if (Covered.empty())
        return;
    const std::int32_t Shift = FRows.Origin.x();
    const TSpan Span{Covered[0].Left + Shift, Covered[0].Right + Shift};
    if (CopyOf != Y)
        FPainted->AddCopy(Y + FRows.Origin.y(), CopyOf + FRows.Origin.y(), Span);
    else
        FPainted->Add(Y + FRows.Origin.y(), Span);
}

void TRowComposer::Run(const TImageRows &Rows, const QRect &Clip, const TBatchFigure *Figures,
                       int Count, TFinishedRows *Painted)
{
    FKernels = &RasterKernels();
    FKernels->ClearUpperHalves();
    // Which of the set's copies suits a target this large; see TRasterKernels::CopyLongRun.
    const std::int64_t Bytes = std::int64_t{Clip.width()} * Clip.height() * 4;
    FCopyLongRun =
        Bytes <= std::int64_t{CachedImageBytes} ? FKernels->CopyLongRun : FKernels->CopyLongRunOut;
    FRows = Rows;
    FClip = Clip;
    FFigures = Figures;
    FFigureCount = Count;
    FPainted = Painted;
    SortByTop();
    FNested = TakeNested();
    const std::int32_t First = Figures[FOrder[0]].Top;
    std::int32_t End = INT32_MIN;
    for (int I = 0; I < Count; ++I)
        End = std::max(End, Figures[I].Bottom);
    // When every figure is the same upside down, row Y is the same as row Axis - 1 - Y: the
    // rows below the middle are copied from the ones above as those are painted.
    const std::int64_t Axis = MirrorAxis();
    const bool Mirrored = Axis != NoAxis;
    const auto Mirror = [Axis](std::int32_t Y) { return Axis - 1 - Y; };
    // The first row that is not above its mirror image.
    const std::int64_t Middle = Mirrored ? Axis >> 1 : INT64_MAX;
    // The rows below their mirror images that are painted with them: the first of them (the
    // ceiling of half the axis) and the row after the last.
    FSkipFrom = Mirrored ? (Axis >> 1) + (Axis & 1) : INT64_MAX;
    FSkipTo = Mirrored ? Axis - First : INT64_MAX;
    FEnd = End;

    int Next = 0;
    FActiveCount = 0;
    FChangeCount = 0;
    FActiveBottom = INT32_MAX;
    FComposed = false;
    FLastRow = INT32_MIN;
    FGone = {};
    std::int32_t Y = First;
    while (Y < End) {
        if (Mirrored && Mirror(Y) < Y && Mirror(Y) >= First) {
            // Painted already, with the row it mirrors; so is every row down to this one.
            Y = static_cast<std::int32_t>(std::min<std::int64_t>(Axis - First, End));
            continue;
        }
        while (Next < Count && Figures[FOrder[Next]].Top <= Y)
            Activate(FOrder[Next++]);
        Retire(Y);
        if (FActiveCount == 0) {
            if (Next == Count)
                break;
            Y = Figures[FOrder[Next]].Top;
            continue;
        }
        std::int64_t Until = ComposeRow(Y);
        if (Next < Count)
            Until = std::min<std::int64_t>(Until, Figures[FOrder[Next]].Top);
        if (Y < Middle)
            Until = std::min(Until, Middle);
        // Changes on those rows, and the figures' ends there, are not looked for.
        if (Y < FSkipFrom)
            Until = std::min(Until, FSkipFrom);
        Until = std::min<std::int64_t>(Until, End);
        for (;;) {
            const bool Mirrors = Mirrored && Mirror(Y) > Y && Mirror(Y) < End;
            if (Mirrors)
                CopyRow(Y, static_cast<std::int32_t>(Mirror(Y)));
            if (FPainted != nullptr) {
                ReportRow(Y, Y);
                if (Mirrors)
                    ReportRow(static_cast<std::int32_t>(Mirror(Y)), Y);
            }
            if (++Y >= Until)
                break;
            RepeatRow(Y);
        }
        FLastRow = Y - 1;
    }
}
// Paints row Y and returns the first row after it that is painted alike.
std::int32_t TRowComposer::ComposeRow(std::int32_t Y)
{
    std::int32_t Until = INT32_MAX;
    const bool FollowsRow = FComposed && FLastRow == std::int64_t{Y} - 1;
    if (FNested) {
        ComposeNestedRow(Y);
        Until = Y + 1;
    } else if (!FollowsRow || !ComposeChanges(Y, Until)) {
        Until = ComposeWholeRow(Y);
    }
    FComposed = true;
    FGone = {};
    return Until;
}

} // namespace Orvel::Internal
