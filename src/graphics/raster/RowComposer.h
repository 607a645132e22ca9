// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// How TRasterBatch puts down held figures: row by row, from the topmost figure down, each pixel
// written once, rows that no figure changes on copied from the row above, and the lower half
// copied from the upper one where every figure is the same upside down. RowComposer.cpp holds
// the run over the rows and which figures are on each, RowSpans.cpp how a row's spans are
// worked out and written, NestedRounds.cpp the quicker way for round figures nested one in
// another.

#include "BatchFigure.h"
#include "ImageRows.h"
#include "RasterKernels.h"
#include "SpanCoverage.h"

#include <QRect>
#include <cstdint>
#include <cstring>

namespace Orvel::Internal {

class TFinishedRows;

// Figures are counted and indexed in 16 bits.
static_assert(MaxFigures <= 65536);
// A row of figures has at most two spans each, and the columns a row composer keeps while it
// reworks part of a row are those of the row above, cut once, and those of this row inside the
// cut: the coverage never runs out of room.
static_assert(TSpanCoverage::Capacity >= 4 * MaxFigures + 2);

// Nested round figures have their columns inside this, either way.
inline constexpr std::int32_t NestedLimit = 1 << 29;

// The columns from the leftmost to the rightmost of both; empty spans add nothing.
[[nodiscard]] inline TSpan Hull(TSpan A, TSpan B) noexcept
{
    if (A.IsEmpty())
        return B.IsEmpty() ? TSpan{} : B;
    if (B.IsEmpty())
        return A;
    return {std::min(A.Left, B.Left), std::max(A.Right, B.Right)};
}

// A figure's spans on the row being composed, in its colour.
struct TRowSpans {
    TFigureSpans Spans;
    QRgb Pixel;
};

// Puts down held figures row by row. Everything here lives for one Run; the storage is kept
// between runs.
class TRowComposer {
public:
    // Painted, when not nullptr, gets the columns of every row written.
    void Run(const TImageRows &Rows, const QRect &Clip, const TBatchFigure *Figures, int Count,
             TFinishedRows *Painted);

private:
    // The round figures of the row being composed whose corners cross it: what their spans
    // are worked out from, all together, and where the spans go.
    struct TCornerRows {
        double Left[MaxFigures], Rx[MaxFigures], Ry[MaxFigures], Edge[MaxFigures];
        double Start[MaxFigures];
        std::uint16_t Figure[MaxFigures];
        std::uint16_t Slot[MaxFigures]; // in RowSpans
    };

    // Round figures each inside the one added before it, as the bands of a round gradient are:
    // what their spans on a row are worked out from, by figure, and the columns each started
    // at on the row composed last.
    struct TNestedRounds {
        double Left[MaxFigures], Rx[MaxFigures], Ry[MaxFigures];
        double Top[MaxFigures], LastRow[MaxFigures]; // of the box
        std::int32_t Sides[MaxFigures];              // the box's left and right edge added
        QRgb Pixel[MaxFigures];
        std::int32_t SpanLeft[MaxFigures], SpanRight[MaxFigures];
        int Count = 0;    // figures on the row composed last
        bool Cut = false; // whether the clip cuts off columns of any
    };

    void SortByTop();
    [[nodiscard]] bool TakeNested();
    void Activate(int Index);
    void ChangesAfresh();
    void ChangeAt(int Index, std::int32_t Row);
    [[nodiscard]] bool TakeChange(std::int32_t Y, int &Index);
    [[nodiscard]] std::int32_t FirstChange();
    void Retire(std::int32_t Y);
    [[nodiscard]] std::int64_t MirrorAxis() const;
    std::int32_t ComposeRow(std::int32_t Y);
    void ComposeNestedRow(std::int32_t Y);
    [[nodiscard]] bool NestedSpans(std::int32_t Y);
    bool WriteNestedSpans(std::int32_t Y);
    void PutNestedInRowSpans();
    bool ComposeChanges(std::int32_t Y, std::int32_t &Until);
    std::int32_t ComposeWholeRow(std::int32_t Y);
    void WriteSpans(std::int32_t Y);
    void RepeatRow(std::int32_t Y);
    void CopyRow(std::int32_t From, std::int32_t To);
    void ReportRow(std::int32_t Y, std::int32_t CopyOf);
    // Copies Count pixels through the copy chosen for this run. A copy of unknown length up to
    // some hundred pixels would be built in as a string instruction, slow to start: only the
    // shortest are copied here.
    void CopyRun(QRgb *Dest, const QRgb *Source, std::ptrdiff_t Count) const noexcept
    {
        if (Count >= 8) {
            FCopyLongRun(Dest, Source, Count);
        } else if (Count >= 4) {
            QRgb Head[4], Tail[4];
            std::memcpy(Head, Source, sizeof Head);
            std::memcpy(Tail, Source + Count - 4, sizeof Tail);
            std::memcpy(Dest, Head, sizeof Head);
            std::memcpy(Dest + Count - 4, Tail, sizeof Tail);
        } else if (Count > 0) {
            // The first, the middle and the last, which coincide for fewer.
            const QRgb First = Source[0], Middle = Source[Count >> 1], Last = Source[Count - 1];
            Dest[0] = First;
            Dest[Count >> 1] = Middle;
            Dest[Count - 1] = Last;
        }
    }

    TImageRows FRows{};
    const TRasterKernels *FKernels = nullptr;
    decltype(TRasterKernels::CopyLongRun) FCopyLongRun = nullptr;
    QRect FClip;
    const TBatchFigure *FFigures = nullptr;
    int FFigureCount = 0;
    TFinishedRows *FPainted = nullptr;

    std::uint16_t FOrder[MaxFigures];  // by first row, then as added
    std::uint16_t FActive[MaxFigures]; // figures on the current row, as added
    int FActiveCount = 0;
    // The first row on which an active figure ends.
    std::int32_t FActiveBottom = 0;
    // By figure: its spans on the last row worked out, and the first row on which they may
    // differ.
    TFigureSpans FLast[MaxFigures];
    std::int32_t FChange[MaxFigures];
    // The active figures by FChange, earliest first, as a heap: an entry is outdated, and left
    // for the heap to drop when it comes up, once its figure's FChange is no longer its row.
    // Every active figure whose FChange is a row the run composes has an entry that is not; the
    // others have none, so that figures changing only on rows copied from their mirror images
    // or past the end, as every ring of a rectangular gradient does, cost the heap nothing.
    struct TChangeAt {
        std::int32_t Row;
        std::uint16_t Figure;
        friend bool operator>(TChangeAt A, TChangeAt B) noexcept { return A.Row > B.Row; }
    };
    static constexpr int MaxChanges = 4 * MaxFigures;
    TChangeAt FChanges[MaxChanges];
    int FChangeCount = 0;
    // Rows from FSkipFrom up to FSkipTo are copies of their mirror images, and the run ends before
    // FEnd.
    std::int64_t FSkipFrom = 0, FSkipTo = 0;
    std::int32_t FEnd = 0;
    [[nodiscard]] bool Composes(std::int32_t Row) const noexcept
    {
        return Row < FEnd && (Row < FSkipFrom || Row >= FSkipTo);
    }
    std::uint16_t FChanged[MaxFigures]; // the figures changing on the row being composed
    TRowSpans FRowSpans[MaxFigures];    // from the topmost figure down
    TCornerRows FCorners;
    // Whether the figures of this run are nested round ones (see TakeNested).
    bool FNested = false;
    TNestedRounds FRounds;

    // Whether a row has been composed, which one was painted last, and the columns of figures
    // gone since.
    bool FComposed = false;
    std::int32_t FLastRow = 0;
    TSpan FGone;
    // What the last row composed covers, and whether that is one span in one colour.
    TSpanCoverage FCoverage;
    TSpanCoverage FChangeCoverage;
    bool FRowInOneColour = false;
    QRgb FRowPixel = 0;
};

} // namespace Orvel::Internal
