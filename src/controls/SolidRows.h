// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "AutotestExport_p.h"
#include "raster/Raster.h"

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <vector>

class QImage;
class QPainter;

namespace Orvel::Internal {

class TPaintedRows;

// A premultiplied 32-bit picture whose every row is transparent, then opaque, then transparent
// again (any part may be empty), as a kept picture is when its outermost figure covers
// all it paints. Such a picture goes onto a target by copying the opaque run of each row:
// source-over would give the same pixels at the cost of a blend of every pixel.
class ORVEL_AUTOTEST_EXPORT TSolidRows {
public:
    // Finds the opaque run of every row; false, and nothing kept, when some row has another
    // pixel that is neither transparent nor opaque, or two runs.
    bool Scan(const QImage &Picture);
    // Keeps the runs of Painted, which is not lost, as those of a picture of its area that holds
    // what was painted there and is transparent elsewhere; a row noted as a copy of another
    // (TPaintedRows::LeaveCopies) is copied from that row of the picture.
    void Take(const TPaintedRows &Painted);
    void Clear()
    {
        FRuns.clear();
        FCopyOf.clear();
    }
    // Makes Picture (the one of these runs, taken as it was painted) the whole picture: every
    // row noted as a copy holds its run, and every pixel outside the runs is transparent.
    void Complete(QImage &Picture);
    [[nodiscard]] bool IsEmpty() const noexcept { return FRuns.empty(); }

    // Copies the part Source of Picture (the one scanned) into the image behind Painter, device
    // pixel for device pixel, its pixel (0, 0) onto the device pixel Origin; false, with nothing
    // done, when Painter's pixels cannot be written straight into an image (see DirectImage).
    bool CopyTo(QPainter &Painter, const QImage &Picture, const QRect &Source, QPoint Origin) const;

private:
    std::vector<TSpan> FRuns; // each row's opaque run, right exclusive
    // The row of the picture that holds each row's run, where that is not the row itself;
    // empty when every row holds its own.
    std::vector<std::int32_t> FCopyOf;
};

} // namespace Orvel::Internal
