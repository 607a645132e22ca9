// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Raster.h"

#include <QRgb>
#include <cstdint>

namespace Orvel::Internal {

// Where the rasteriser says, as it writes the rows of an image, what it has written there: the
// columns of a row, a block of whole rows, and anything it writes in a way it cannot say that of.
// A caller that wants a picture of what a paint wrote takes those pixels out of the image here,
// while they are still in the processor's caches; the rasteriser neither knows nor cares what the
// picture is for. Rows and columns are image pixels, right and bottom edges excluded.
//
// Reports come in the order the pixels are written: a row reported again has been written over
// since its last report.
class TFinishedRows {
public:
    TFinishedRows() = default;
    virtual ~TFinishedRows() = default;
    TFinishedRows(const TFinishedRows &) = delete;
    TFinishedRows &operator=(const TFinishedRows &) = delete;

    // Pixels of this value are about to be written by the next figures.
    virtual void AddInk(QRgb Pixel) noexcept = 0;
    // The columns Span of image row Row are written, and nothing else on that row since its
    // last report.
    virtual void Add(std::int32_t Row, TSpan Span) noexcept = 0;
    // The columns Span of image row Row are written as a copy of the same columns of row Of,
    // which were the last reported there.
    virtual void AddCopy(std::int32_t Row, std::int32_t Of, TSpan Span) noexcept = 0;
    // Row Row of the image is written in more than one run.
    virtual void AddApart(std::int32_t Row) noexcept = 0;
    // A polygon is to be written; its columns are not reported, its rows are (AddRows).
    virtual void AddPolygon() noexcept = 0;
    // Rows Top to Bottom (exclusive) of the image have just been written, in any columns.
    virtual void AddRows(std::int32_t Top, std::int32_t Bottom) noexcept = 0;
    // Something is written that reports neither its rows nor its columns (a pattern, a figure
    // QPainter fills).
    virtual void AddUnreported() noexcept = 0;
};

} // namespace Orvel::Internal
