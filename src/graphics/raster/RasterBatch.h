#pragma once

#include "Raster.h"
#include "SpanCoverage.h"

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <cstdint>
#include <memory>
#include <span>

// Solid figures for the rows of a 32-bit image, held back and then put down together row by
// row, each pixel written once: on every row the figures are taken from the last one added to
// the first, and each writes only what no later figure covers. The image ends up exactly as if
// every figure had been painted over the ones before it as it came. A row on which no figure
// changes its columns is copied from the row above, and when every figure is the same upside
// down about one middle line, the lower half is copied from the upper one.
//
// Figures are held until Flush, or until there are too many of them; the storage is made at
// the first figure and has a fixed size.
class TRasterBatch {
public:
    // The rows of the image start at Bits, Stride bytes apart; canvas point (0, 0) is image
    // pixel Origin. Only Clip, in canvas coordinates and inside the image, is painted.
    TRasterBatch(uchar *Bits, qsizetype Stride, QPoint Origin, const QRect &Clip);
    ~TRasterBatch();
    TRasterBatch(const TRasterBatch &) = delete;
    TRasterBatch &operator=(const TRasterBatch &) = delete;

    // The box, right and bottom edges excluded.
    void AddRect(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom,
                 QRgb Pixel);
    // The box less the hole.
    void AddFrame(const TRect &Box, const TRect &Hole, QRgb Pixel);
    void AddRound(const TRoundShape &Shape, QRgb Pixel);

    // Puts down the figures held and then, at once, a polygon whose rows are each crossed by
    // its outline twice at most (every convex one), by the rules of ForEachPolygonSpan; false,
    // with nothing done, for any other polygon.
    bool PaintPolygon(std::span<const TPoint> Points, QRgb Pixel);

    // Puts down every figure held and empties the batch.
    void Flush();

private:
    struct TFigure;
    struct TRowSpans;
    struct TCornerRows;
    struct TStore;
    // Up to two spans of a figure on one row; Second is empty but for frames.
    struct TFigureSpans {
        TSpan First, Second;
    };

    TFigure &NewFigure();

    template <bool Cut>
    void PaintPolygonRows(std::span<const TPoint> Points, int TopIndex, std::int32_t Top,
                          std::int32_t Bottom, QRgb Pixel);
    static TFigureSpans SpansAt(const TFigure &F, std::int32_t Y, std::int32_t &Until,
                                const QRect &Clip);

    [[nodiscard]] QRgb *RowAt(std::int32_t Y) const noexcept;
    void SortByTop();
    void Activate(int Index);
    void Retire(std::int32_t Y);
    [[nodiscard]] std::int64_t MirrorAxis() const;
    static void CornerStarts(TCornerRows &C, int Count);
    std::int32_t ComposeRow(std::int32_t Y);
    bool ComposeChanges(std::int32_t Y, std::int32_t &Until);
    std::int32_t ComposeWholeRow(std::int32_t Y);
    bool ComposeInOnePiece(std::int32_t Y);
    bool ComposeInPieces(std::int32_t Y);
    void PaintRowInOrder(std::int32_t Y);
    void RepeatRow(std::int32_t Y);
    void CopyRow(std::int32_t From, std::int32_t To);

    uchar *FBits;
    qsizetype FStride;
    QPoint FOrigin;
    QRect FClip;
    std::unique_ptr<TStore> FStore;
    int FFigureCount = 0;

    // While flushing: the figures on the current row, and the first row on which one ends.
    int FActiveCount = 0;
    std::int32_t FActiveBottom = 0;
    // What the last row composed covers, unless it was painted in order, and whether that is
    // one span in one colour; the last row painted, and the columns of figures gone since.
    bool FRowCovered = false;
    TSpanCoverage FCoverage;
    TSpanCoverage FChangeCoverage;
    std::int32_t FLastRow = 0;
    TSpan FGone;
    bool FRowInOneColour = false;
    QRgb FRowPixel = 0;
};
