#pragma once

// Pieces of the SSE2 and AVX2 kernels (see RoundKernels.h) that work on the lanes of one
// 128-bit register: spans of two or four figures cut, compared and stored alike, and pairs of
// doubles for TRoundShape::CornerStartLanes.

#if defined(__SSE2__)

#include <cstdint>
#include <emmintrin.h>

namespace Orvel::Internal {

// The greater and the lesser of each pair of 32-bit integers, which SSE2 has no instruction for.
inline __m128i Max32(__m128i A, __m128i B) noexcept
{
    const __m128i Greater = _mm_cmpgt_epi32(A, B);
    return _mm_or_si128(_mm_and_si128(Greater, A), _mm_andnot_si128(Greater, B));
}
inline __m128i Min32(__m128i A, __m128i B) noexcept
{
    const __m128i Greater = _mm_cmpgt_epi32(A, B);
    return _mm_or_si128(_mm_and_si128(Greater, B), _mm_andnot_si128(Greater, A));
}

// Spans of Lanes figures (2 or 4, in the low lanes of Left and Right) cut to the clip Low to
// High when Cut, empty ones as 0, 0, stored at SpanLeft and SpanRight; the bits in which they
// differ from the spans stored there before go into Changed (its other lanes as they come).
template <bool Cut, int Lanes>
[[gnu::always_inline]] inline void StoreSpans(__m128i Left, __m128i Right, __m128i Low,
                                              __m128i High, std::int32_t *SpanLeft,
                                              std::int32_t *SpanRight, __m128i &Changed) noexcept
{
    static_assert(Lanes == 2 || Lanes == 4);
    const auto Load = [](const std::int32_t *From) {
        const auto *Bits = reinterpret_cast<const __m128i *>(From);
        return Lanes == 4 ? _mm_loadu_si128(Bits) : _mm_loadl_epi64(Bits);
    };
    const auto Store = [](std::int32_t *To, __m128i Value) {
        auto *Bits = reinterpret_cast<__m128i *>(To);
        if constexpr (Lanes == 4)
            _mm_storeu_si128(Bits, Value);
        else
            _mm_storel_epi64(Bits, Value);
    };
    // A span starts at or right of its box's left edge and ends as far inside the right.
    __m128i L = Cut ? Min32(Max32(Left, Low), High) : Left;
    __m128i Rt = Cut ? Min32(Max32(Right, Low), High) : Right;
    const __m128i Shown = _mm_cmpgt_epi32(Rt, L);
    L = _mm_and_si128(L, Shown);
    Rt = _mm_and_si128(Rt, Shown);
    Changed = _mm_or_si128(Changed, _mm_xor_si128(L, Load(SpanLeft)));
    Changed = _mm_or_si128(Changed, _mm_xor_si128(Rt, Load(SpanRight)));
    Store(SpanLeft, L);
    Store(SpanRight, Rt);
}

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
    friend TDoublePair min(TDoublePair A, TDoublePair B) noexcept { return _mm_min_pd(A.V, B.V); }
};

} // namespace Orvel::Internal

#endif
