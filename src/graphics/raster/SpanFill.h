// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QRgb>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <cwchar>

namespace Orvel::Internal {

// The largest image, in bytes, that stays in a large processor's last-level cache beside another
// of its size, the target it is copied from: above it, pixels written go out to memory, and
// stores that do not read the lines they overwrite (string copies, stores that bypass the
// caches) win. Below it those stores would push both images out of the cache for nothing.
inline constexpr std::size_t CachedImageBytes = std::size_t{16} << 20;

// Writes Count copies of Pixel from Dest on; nothing when Count is 0 or less.
inline void FillPixels(QRgb *Dest, std::ptrdiff_t Count, QRgb Pixel) noexcept
{
    if (Count <= 4) {
        // One to four pixels without a loop or a branch on the count: the first, the two
        // middle ones and the last, which coincide for fewer.
        if (Count > 0) {
            Dest[0] = Pixel;
            Dest[(Count - 1) >> 1] = Pixel;
            Dest[Count >> 1] = Pixel;
            Dest[Count - 1] = Pixel;
        }
        return;
    }
    // Up to LongRun pixels go four at a time, eight to a round, and end with four or eight that
    // may overlap the ones before.
    const QRgb Quad[4] = {Pixel, Pixel, Pixel, Pixel};
    if (Count <= 8) {
        std::memcpy(Dest, Quad, sizeof Quad);
        std::memcpy(Dest + Count - 4, Quad, sizeof Quad);
        return;
    }
    constexpr std::ptrdiff_t LongRun = 48;
    if (Count <= LongRun) {
        for (std::ptrdiff_t I = 0; I < Count - 8; I += 8) {
            std::memcpy(Dest + I, Quad, sizeof Quad);
            std::memcpy(Dest + I + 4, Quad, sizeof Quad);
        }
        std::memcpy(Dest + Count - 8, Quad, sizeof Quad);
        std::memcpy(Dest + Count - 4, Quad, sizeof Quad);
        return;
    }
    // The C library's wide fill picks the widest stores the processor offers, which a build
    // for the baseline instruction set cannot; where wchar_t is another size it is no use.
    if constexpr (sizeof(wchar_t) == sizeof(QRgb))
        std::wmemset(reinterpret_cast<wchar_t *>(Dest), static_cast<wchar_t>(Pixel),
                     static_cast<std::size_t>(Count));
    else
        std::fill_n(Dest, Count, Pixel);
}

// Copies Count pixels from Source to Dest; the ranges do not overlap.
inline void CopyPixels(QRgb *Dest, const QRgb *Source, std::ptrdiff_t Count) noexcept
{
    if (Count > 0)
        std::memcpy(Dest, Source, static_cast<std::size_t>(Count) * sizeof(QRgb));
}

} // namespace Orvel::Internal
