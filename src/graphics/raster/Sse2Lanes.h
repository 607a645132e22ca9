// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

// Two figures at a time in the packed doubles that every x86-64 processor has, for the lanes
// of RoundLanes.h: the SSE2 set's, and what the AVX2 set leaves over. Internal linkage, as
// there: the AVX2 file builds its own copy with its own flags.

#include <cstdint>
#include <emmintrin.h>

namespace Orvel::Internal {

namespace {

// Two doubles worked on alike, for TRoundShape::CornerStartLanes.
struct TDoublePair {
    __m128d V;
    TDoublePair(__m128d Value) noexcept : V(Value) {}
    explicit TDoublePair(double Both) noexcept : V(_mm_set1_pd(Both)) {}
    friend TDoublePair operator+(TDoublePair A, TDoublePair B) noexcept
    {
        return _mm_add_pd(A.V, B.V);
    }
    friend TDoublePair operator-(TDoublePair A, TDoublePair B) noexcept
    {
        return _mm_sub_pd(A.V, B.V);
    }
    friend TDoublePair operator*(TDoublePair A, TDoublePair B) noexcept
    {
        return _mm_mul_pd(A.V, B.V);
    }
    friend TDoublePair operator/(TDoublePair A, TDoublePair B) noexcept
    {
        return _mm_div_pd(A.V, B.V);
    }
    friend TDoublePair sqrt(TDoublePair A) noexcept { return _mm_sqrt_pd(A.V); }
};

// 32-bit integers in the low Lanes lanes (2 or 4) of one register; SSE2 has no instruction for
// their greater and lesser.
template <int Lanes> struct TSse2Ints {
    static_assert(Lanes == 2 || Lanes == 4);
    using TInt = __m128i;

    static TInt LoadInt(const std::int32_t *From) noexcept
    {
        const auto *Bits = reinterpret_cast<const __m128i *>(From);
        if constexpr (Lanes == 4)
            return _mm_loadu_si128(Bits);
        else
            return _mm_loadl_epi64(Bits);
    }
    static void StoreInt(std::int32_t *To, TInt Value) noexcept
    {
        auto *Bits = reinterpret_cast<__m128i *>(To);
        if constexpr (Lanes == 4)
            _mm_storeu_si128(Bits, Value);
        else
            _mm_storel_epi64(Bits, Value);
    }
    static TInt SplatInt(std::int32_t Value) noexcept { return _mm_set1_epi32(Value); }
    static TInt Zero() noexcept { return _mm_setzero_si128(); }
    static TInt Sub(TInt A, TInt B) noexcept { return _mm_sub_epi32(A, B); }
    static TInt MaxInt(TInt A, TInt B) noexcept
    {
        const __m128i Greater = _mm_cmpgt_epi32(A, B);
        return _mm_or_si128(_mm_and_si128(Greater, A), _mm_andnot_si128(Greater, B));
    }
    static TInt MinInt(TInt A, TInt B) noexcept
    {
        const __m128i Greater = _mm_cmpgt_epi32(A, B);
        return _mm_or_si128(_mm_and_si128(Greater, B), _mm_andnot_si128(Greater, A));
    }
    static TInt And(TInt A, TInt B) noexcept { return _mm_and_si128(A, B); }
    static TInt Or(TInt A, TInt B) noexcept { return _mm_or_si128(A, B); }
    static TInt Xor(TInt A, TInt B) noexcept { return _mm_xor_si128(A, B); }
    static TInt Greater(TInt A, TInt B) noexcept { return _mm_cmpgt_epi32(A, B); }
    // Only the low lanes count; the others hold what the loads left there.
    static bool Any(TInt A) noexcept
    {
        constexpr int Bytes = (1 << (4 * Lanes)) - 1;
        return (_mm_movemask_epi8(_mm_cmpeq_epi32(A, _mm_setzero_si128())) & Bytes) != Bytes;
    }
};

struct TSse2Lanes : TSse2Ints<2> {
    static constexpr int Width = 2;
    using TReal = TDoublePair;

    static TReal Load(const double *From) noexcept { return _mm_loadu_pd(From); }
    static void Store(double *To, TReal Value) noexcept { _mm_storeu_pd(To, Value.V); }
    static TReal MinReal(TReal A, TReal B) noexcept { return _mm_min_pd(A.V, B.V); }
    static bool AnyBelow(TReal A, TReal B) noexcept
    {
        return _mm_movemask_pd(_mm_cmplt_pd(A.V, B.V)) != 0;
    }
    // Truncated, and one more where that lies below.
    static TInt CeilInt(TReal A) noexcept
    {
        const __m128i Truncated = _mm_cvttpd_epi32(A.V);
        const __m128i Below =
            _mm_shuffle_epi32(_mm_castpd_si128(_mm_cmplt_pd(_mm_cvtepi32_pd(Truncated), A.V)),
                              _MM_SHUFFLE(3, 3, 2, 0));
        return _mm_sub_epi32(Truncated, Below);
    }
};

// Sixteen pixels from Dest on, in 16-byte stores.
[[gnu::always_inline]] inline void FillSixteenSse2(std::uint32_t *Dest,
                                                   std::uint32_t Pixel) noexcept
{
    const __m128i Pixels = _mm_set1_epi32(static_cast<int>(Pixel));
    auto *To = reinterpret_cast<__m128i *>(Dest);
    _mm_storeu_si128(To, Pixels);
    _mm_storeu_si128(To + 1, Pixels);
    _mm_storeu_si128(To + 2, Pixels);
    _mm_storeu_si128(To + 3, Pixels);
}

} // namespace

} // namespace Orvel::Internal
