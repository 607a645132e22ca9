// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// A figure as TRasterBatch holds it until it is put down: a box, a frame or a round figure,
// already cut to the clip, with what its kind needs to give its spans on any row (SpansAt), and
// where the rows it is the same upside down about lie. The figure of each kind is made here
// (MakeBoxFigure, MakeFrameFigure, MakeRoundFigure); the batch keeps them in the order they
// came, and the row composer (RowComposer.h) reads them and nothing else of the batch.

#include "Raster.h"

#include <QRect>
#include <QRgb>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <variant>

namespace Orvel::Internal {

// How many figures a batch holds at most, and a row composer puts down at once.
inline constexpr int MaxFigures = 512;

// Marks a figure that is not the same upside down.
inline constexpr std::int64_t NoAxis = INT64_MIN;

// Up to two spans of a figure on one row; Second is empty but for frames.
struct TFigureSpans {
    TSpan First, Second;
};

// A figure: its colour, the rows and columns it takes, and what its kind adds to them.
struct TBatchFigure {
    // Every row spans the columns.
    struct TBox {};
    // The rows of the hole span the columns less the hole's.
    struct TFrame {
        // Cut to the figure.
        std::int32_t HoleLeft, HoleRight, HoleTop, HoleBottom;
    };
    // The rows from WholeTop to WholeBottom span the columns; the others are the shape's.
    struct TRound {
        TRoundShape Shape;
        std::int32_t WholeTop, WholeBottom;
    };

    QRgb Pixel;
    // Rows and columns, inside the clip and never empty.
    std::int32_t Top, Bottom;
    std::int32_t Left, Right;
    // Rows Y and Axis - 1 - Y of the figure are alike, or NoAxis.
    std::int64_t Axis;
    std::variant<TBox, TFrame, TRound> Kind;

    // The spans on row Y, cut to the clip; lowers Until to the first row after Y on which they
    // may differ.
    TFigureSpans SpansAt(std::int32_t Y, std::int32_t &Until, const QRect &Clip) const;
};

// The helpers of the row loops are inline: the library is built position independent, and
// without it the compiler must keep every call in case another definition replaces the one
// here at load time.
inline TFigureSpans TBatchFigure::SpansAt(std::int32_t Y, std::int32_t &Until,
                                          const QRect &Clip) const
{
    if (const TFrame *Frame = std::get_if<TFrame>(&Kind)) {
        if (Y >= Frame->HoleTop && Y < Frame->HoleBottom) {
            Until = std::min(Until, Frame->HoleBottom);
            return {{Left, Frame->HoleLeft}, {Frame->HoleRight, Right}};
        }
        Until = std::min(Until, Y < Frame->HoleTop ? Frame->HoleTop : Bottom);
        return {{Left, Right}, {}};
    }
    if (const TRound *Round = std::get_if<TRound>(&Kind)) {
        if (Y >= Round->WholeTop && Y < Round->WholeBottom) {
            Until = std::min(Until, Round->WholeBottom);
            return {{Left, Right}, {}};
        }
        Until = Y + 1;
        return {ClipSpan(Round->Shape.CornerSpanAt(Y), Clip), {}};
    }
    Until = std::min(Until, Bottom);
    return {{Left, Right}, {}};
}

// A figure's colour, rows, columns and axis, for the box cut to Clip, in Figure, whose kind is
// left to the caller; false, with Figure as it was, when nothing of the box lies inside the clip.
[[nodiscard]] inline bool CutFigure(TBatchFigure &Figure, const TRect &Box, QRgb Pixel,
                                    const QRect &Clip)
{
    const QRect Cut = ClipBox(Clip, Box.Left, Box.Top, Box.Right, Box.Bottom);
    if (Cut.isEmpty())
        return false;
    Figure.Pixel = Pixel;
    Figure.Top = Cut.top();
    Figure.Bottom = Cut.bottom() + 1;
    Figure.Left = Cut.left();
    Figure.Right = Cut.right() + 1;
    Figure.Axis = std::int64_t{Box.Top} + Box.Bottom;
    return true;
}

// The figure of the box, right and bottom edges excluded, cut to Clip, in Figure; false, with
// Figure as it was, when nothing of the box lies inside the clip.
[[nodiscard]] inline bool MakeBoxFigure(TBatchFigure &Figure, const TRect &Box, QRgb Pixel,
                                        const QRect &Clip)
{
    if (!CutFigure(Figure, Box, Pixel, Clip))
        return false;
    Figure.Kind = TBatchFigure::TBox{};
    return true;
}

// The figure of the box less the hole, as MakeBoxFigure makes that of a box; a frame whose hole
// is not centred on the box's middle row is not the same upside down.
[[nodiscard]] inline bool MakeFrameFigure(TBatchFigure &Figure, const TRect &Box, const TRect &Hole,
                                          QRgb Pixel, const QRect &Clip)
{
    if (Hole.IsEmpty())
        return MakeBoxFigure(Figure, Box, Pixel, Clip);
    if (!CutFigure(Figure, Box, Pixel, Clip))
        return false;
    if (std::int64_t{Hole.Top} + Hole.Bottom != Figure.Axis)
        Figure.Axis = NoAxis;
    TBatchFigure::TFrame Frame;
    Frame.HoleLeft = Clamp32(Hole.Left, Figure.Left, Figure.Right);
    Frame.HoleRight = Clamp32(Hole.Right, Frame.HoleLeft, Figure.Right);
    Frame.HoleTop = Clamp32(Hole.Top, Figure.Top, Figure.Bottom);
    Frame.HoleBottom = Clamp32(Hole.Bottom, Frame.HoleTop, Figure.Bottom);
    Figure.Kind = Frame;
    return true;
}

// The figure of the round shape, as MakeBoxFigure makes that of its box: the rows between its
// corners span the columns.
[[nodiscard]] inline bool MakeRoundFigure(TBatchFigure &Figure, const TRoundShape &Shape,
                                          QRgb Pixel, const QRect &Clip)
{
    const TRect &Box = Shape.Box();
    if (!CutFigure(Figure, Box, Pixel, Clip))
        return false;
    const std::int64_t Corner = Shape.CornerRows();
    TBatchFigure::TRound Round{Shape, 0, 0};
    Round.WholeTop = Clamp32(Box.Top + Corner, Figure.Top, Figure.Bottom);
    Round.WholeBottom = Clamp32(Box.Bottom - Corner, Round.WholeTop, Figure.Bottom);
    Figure.Kind = Round;
    return true;
}

} // namespace Orvel::Internal
