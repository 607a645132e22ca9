// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// Copies into pictures too large to stay in the caches beside the image they are taken from.

#include "SpanFill.h"

#include <QRgb>
#include <cstddef>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Orvel::Internal {

// Copies Count pixels from Source to Dest as CopyPixels does, with stores that bypass the caches
// where the processor has them; StreamFence makes them visible like any other store.
inline void StreamPixels(QRgb *Dest, const QRgb *Source, std::ptrdiff_t Count) noexcept
{
#if defined(__SSE2__)
    // Up to the first 16-byte boundary of Dest and after the last one, plain stores.
    std::ptrdiff_t Head = static_cast<std::ptrdiff_t>(
        ((16 - (reinterpret_cast<std::uintptr_t>(Dest) & 15)) & 15) / sizeof(QRgb));
    if (Count < Head + 16 || (reinterpret_cast<std::uintptr_t>(Dest) & 3) != 0) {
        CopyPixels(Dest, Source, Count);
        return;
    }
    CopyPixels(Dest, Source, Head);
    std::ptrdiff_t I = Head;
    for (; I + 16 <= Count; I += 16) {
        const auto *From = reinterpret_cast<const __m128i *>(Source + I);
        auto *To = reinterpret_cast<__m128i *>(Dest + I);
        const __m128i A = _mm_loadu_si128(From), B = _mm_loadu_si128(From + 1);
        const __m128i C = _mm_loadu_si128(From + 2), D = _mm_loadu_si128(From + 3);
        _mm_stream_si128(To, A);
        _mm_stream_si128(To + 1, B);
        _mm_stream_si128(To + 2, C);
        _mm_stream_si128(To + 3, D);
    }
    CopyPixels(Dest + I, Source + I, Count - I);
#else
    CopyPixels(Dest, Source, Count);
#endif
}

// Orders the streamed stores before every later one.
inline void StreamFence() noexcept
{
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

} // namespace Orvel::Internal
