// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// Two pictures compared pixel for pixel, as the tests compare what one path paints with what
// another paints.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <string>

// How Actual differs from Expected: in size, or in how many pixels, the first of them in
// reading order.
struct TImageDifference {
    bool SizesDiffer = false;
    std::int64_t Count = 0;
    QPoint First{-1, -1};
    [[nodiscard]] bool Same() const noexcept { return !SizesDiffer && Count == 0; }
};

[[nodiscard]] TImageDifference CompareImages(const QImage &Actual, const QImage &Expected);

// Nothing when the images have the same size and pixels; otherwise what differs, for a failure
// message: the sizes, or how many pixels and the first of them with both its values.
[[nodiscard]] std::string ImageDifference(const QImage &Actual, const QImage &Expected);

// How many pixels of Image outside Inside are not Backdrop: what a paint meant for Inside
// wrote elsewhere.
[[nodiscard]] std::int64_t PixelsOutside(const QImage &Image, const QRect &Inside, QRgb Backdrop);
