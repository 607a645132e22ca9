// Round figures' arithmetic four figures at a time, and long copies of pixels, for processors
// with AVX2. The functions here carry their instruction set as an attribute, so that the rest of
// the library stays runnable on any x86-64 processor; RoundKernels.cpp calls them only where the
// processor has it.

#include "RoundKernels.h"

#if defined(ORVEL_RASTER_AVX2)

#include "Sse2Lanes.h"

#include <immintrin.h>

namespace Orvel::Internal {

namespace {

// The same operations in the same order as TRoundShape::CornerStart and the two-lane kernel,
// and an exact rounding up. Returns how many figures it did, a multiple of four; the bits in
// which a span changed go into Differ.
template <bool Cut>
[[gnu::target("avx2")]] int NestedByFour(const TNestedRow &R, int From, bool &Differ) noexcept
{
    const __m256d Rows = _mm256_set1_pd(R.Row), Half = _mm256_set1_pd(0.5),
                  One = _mm256_set1_pd(1.0);
    const __m128i Low = _mm_set1_epi32(R.ClipLeft), High = _mm_set1_epi32(R.ClipRight);
    __m128i Changed = _mm_setzero_si128();
    int J = From;
    for (; J + 4 <= R.Count; J += 4) {
        const __m256d Ry = _mm256_loadu_pd(R.Ry + J);
        const __m256d Edge = _mm256_min_pd(
            _mm256_add_pd(_mm256_min_pd(_mm256_sub_pd(Rows, _mm256_loadu_pd(R.Top + J)),
                                        _mm256_sub_pd(_mm256_loadu_pd(R.LastRow + J), Rows)),
                          Half),
            Ry);
        const __m256d Left0 = _mm256_loadu_pd(R.Left + J);
        // Rows Ry or further from the top and bottom span the whole box: there D is 0, the
        // arithmetic below gives Left - 0.5 to the bit, and the division and square root are
        // most of what it costs. Round rectangles have such rows in most figures.
        const __m256d Curved = _mm256_cmp_pd(Edge, Ry, _CMP_LT_OQ);
        __m256d Start = _mm256_sub_pd(Left0, Half);
        if (!_mm256_testz_pd(Curved, Curved)) {
            const __m256d D = _mm256_div_pd(_mm256_sub_pd(Ry, Edge), Ry);
            const __m256d Inside =
                _mm256_sub_pd(One, _mm256_sqrt_pd(_mm256_sub_pd(One, _mm256_mul_pd(D, D))));
            Start = _mm256_sub_pd(
                _mm256_add_pd(Left0, _mm256_mul_pd(_mm256_loadu_pd(R.Rx + J), Inside)), Half);
        }
        const __m128i Left = _mm256_cvttpd_epi32(_mm256_ceil_pd(Start));
        const __m128i Right =
            _mm_sub_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(R.Sides + J)), Left);
        StoreSpans<Cut, 4>(Left, Right, Low, High, R.SpanLeft + J, R.SpanRight + J, Changed);
    }
    Differ = !_mm_testz_si128(Changed, Changed);
    return J;
}

} // namespace

bool NestedSpansAvx2(const TNestedRow &R, int From) noexcept
{
    bool Changed = false;
    const int J =
        R.Cut ? NestedByFour<true>(R, From, Changed) : NestedByFour<false>(R, From, Changed);
    return NestedSpansSse2(R, J) || Changed;
}

// The first and last eight pixels in stores of their own, which may overlap the others, and
// the rest from the first 32-byte boundary of Dest on, so that no other store splits a cache
// line.
[[gnu::target("avx2")]] void CopyLongRunAvx2(std::uint32_t *Dest, const std::uint32_t *Source,
                                             std::ptrdiff_t Count) noexcept
{
    const auto *From = reinterpret_cast<const __m256i *>(Source);
    const __m256i Last = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(Source + Count - 8));
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(Dest), _mm256_loadu_si256(From));
    const auto Skip = (-reinterpret_cast<std::uintptr_t>(Dest) & 31) / sizeof *Dest;
    std::ptrdiff_t I = static_cast<std::ptrdiff_t>(Skip);
    for (; I + 32 <= Count; I += 32) {
        From = reinterpret_cast<const __m256i *>(Source + I);
        auto *To = reinterpret_cast<__m256i *>(Dest + I);
        const __m256i A = _mm256_loadu_si256(From), B = _mm256_loadu_si256(From + 1),
                      C = _mm256_loadu_si256(From + 2), D = _mm256_loadu_si256(From + 3);
        _mm256_storeu_si256(To, A);
        _mm256_storeu_si256(To + 1, B);
        _mm256_storeu_si256(To + 2, C);
        _mm256_storeu_si256(To + 3, D);
    }
    for (; I + 8 <= Count; I += 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(Dest + I),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i *>(Source + I)));
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(Dest + Count - 8), Last);
}

[[gnu::target("avx")]] void ZeroUpperHalves() noexcept
{
    _mm256_zeroupper();
}

} // namespace Orvel::Internal

#endif
