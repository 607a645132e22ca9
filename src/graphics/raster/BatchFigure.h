#pragma once

// A figure as TRasterBatch holds it until it is put down: a box, a frame or a round figure,
// already cut to the clip, with what its kind needs to give its spans on any row (SpansAt), and
// where the rows it is the same upside down about lie. The batch takes figures in as these
// (RasterBatch.cpp) and keeps them in the order they came; the row composer (RowComposer.h)
// reads them and nothing else of the batch.

#include "Raster.h"

#include <QRect>
#include <QRgb>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <variant>

namespace Orvel::Internal {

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

} // namespace Orvel::Internal
