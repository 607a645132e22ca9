// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "AutotestExport_p.h"
#include "BatchFigure.h"
#include "HeldPolygons.h"
#include "ImageRows.h"
#include "Raster.h"

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <cstdint>
#include <memory>
#include <span>

namespace Orvel::Internal {

class TFinishedRows;

// Solid figures for the rows of a 32-bit image, held back and then put down together row by
// row, each pixel written once: on every row the figures are taken from the last one added to
// the first, and each writes only what no later figure covers. Round figures each inside the
// one added before, as the bands of a round gradient are, are written from the outermost in
// instead, each around the next, short pieces eight pixels at a time that the figures inside
// write over. The image ends up exactly as if every figure had been painted over the ones
// before it as it came. A row on which no figure changes its columns is copied from the row
// above, and when every figure is the same upside down about one middle line, the lower half is
// copied from the upper one.
//
// Figures are held until Flush, or until MaxFigures of them are held; the storage is made at
// the first figure and has a fixed size.
//
// Polygons are held apart from the figures (THeldPolygons, HeldPolygons.h), and put down in
// blocks of rows small enough to stay in the processor's caches, or a row at a time across all
// of them where they follow each other on shared edges. Figures and polygons keep their order: a
// figure added while polygons are held puts them down first, and the other way round.
class ORVEL_AUTOTEST_EXPORT TRasterBatch {
public:
    // How many figures are held at most; the next one puts them down first.
    static constexpr int MaxFigures = Internal::MaxFigures;
    // How many polygons, and how many of their points, are held at most; a polygon that would
    // go beyond either puts down those held first.
    static constexpr int MaxPolygons = THeldPolygons::MaxPolygons;
    static constexpr int MaxPolygonPoints = THeldPolygons::MaxPoints;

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

    // Puts down the figures held and holds a polygon whose rows are each crossed by its outline
    // twice at most (every convex one), to be painted by the rules of ForEachPolygonSpan; false,
    // with nothing done, for any other polygon.
    bool PaintPolygon(std::span<const TPoint> Points, QRgb Pixel);

    // Puts down every figure and polygon held and empties the batch.
    void Flush();

    // Reports the columns of the figures put down from now on to Painted, in image pixels, until
    // it is nullptr again. Polygons report only their rows, a block at a time as they are put
    // down.
    void Record(TFinishedRows *Painted) noexcept { FPainted = Painted; }

private:
    struct TStore;

    // Where the next figure is made, and the figure made there taken in after those held.
    [[nodiscard]] TBatchFigure &NextFigure();
    void TakeFigure();

    TImageRows FRows;
    QRect FClip;
    std::unique_ptr<TStore> FStore;
    int FFigureCount = 0;
    TFinishedRows *FPainted = nullptr;

    [[nodiscard]] TPolygonTarget PolygonTarget() const noexcept { return {FRows, FClip, FPainted}; }
    THeldPolygons FPolygons;
};

} // namespace Orvel::Internal
