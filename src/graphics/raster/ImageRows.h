// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// The rows of the 32-bit image a TRasterBatch paints, as canvas rows: where each starts, how far
// apart they lie, and which image pixel canvas point (0, 0) is. The figures' row composer and
// the polygon put-downs write through it alike; nothing here owns the pixels.

#include <QPoint>
#include <QRgb>
#include <QtGlobal>

#include <cstdint>

namespace Orvel::Internal {

// Canvas rows as rows of the image.
struct TImageRows {
    uchar *Bits;
    qsizetype Stride;
    QPoint Origin;
    // The first pixel of the image row that holds canvas row Y; canvas column X is pixel
    // X + Origin.x() of it.
    [[nodiscard]] QRgb *At(std::int32_t Y) const noexcept
    {
        return reinterpret_cast<QRgb *>(Bits + (qsizetype{Y} + Origin.y()) * Stride);
    }
};

} // namespace Orvel::Internal
