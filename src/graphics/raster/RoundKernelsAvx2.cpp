// Round figures' arithmetic four figures at a time, for processors with AVX2. The functions
// here carry their instruction set as an attribute, so that the rest of the library stays
// runnable on any x86-64 processor; RoundKernels.cpp calls them only where the processor has it.

#include "RoundKernels.h"

#if defined(ORVEL_RASTER_AVX2)

#include "Sse2Lanes.h"

#include <QtGlobal>
#include <bit>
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
        const __m256d D = _mm256_div_pd(_mm256_sub_pd(Ry, Edge), Ry);
        const __m256d Inside =
            _mm256_sub_pd(One, _mm256_sqrt_pd(_mm256_sub_pd(One, _mm256_mul_pd(D, D))));
        const __m256d Start =
            _mm256_sub_pd(_mm256_add_pd(_mm256_loadu_pd(R.Left + J),
                                        _mm256_mul_pd(_mm256_loadu_pd(R.Rx + J), Inside)),
                          Half);
        const __m128i Left = _mm256_cvttpd_epi32(_mm256_ceil_pd(Start));
        const __m128i Right =
            _mm_sub_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(R.Sides + J)), Left);
        StoreSpans<Cut, 4>(Left, Right, Low, High, R.SpanLeft + J, R.SpanRight + J, Changed);
    }
    Differ = !_mm_testz_si128(Changed, Changed);
    return J;
}

// Eight pixels of Row from column Left on, which must all lie in the columns Low to High.
[[gnu::target("avx2"), gnu::always_inline]] inline void
FillEight(std::uint32_t *Row, std::int32_t Left, __m256i Pixels, [[maybe_unused]] std::int32_t Low,
          [[maybe_unused]] std::int32_t High) noexcept
{
    Q_ASSERT(Left >= Low && std::int64_t{Left} + 8 <= High);
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(Row + Left), Pixels);
}

[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Load(const std::int32_t *From) noexcept
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(From));
}

// Both pieces of figure I (see ShortPiecesPlain for when that may be done so).
[[gnu::target("avx2"), gnu::always_inline]] inline void
ShortPiecesOf(std::uint32_t *Row, const std::int32_t *SpanLeft, const std::int32_t *SpanRight,
              const std::uint32_t *Pixel, int I, std::int32_t Low, std::int32_t High) noexcept
{
    const __m256i Ink = _mm256_set1_epi32(static_cast<int>(Pixel[I]));
    FillEight(Row, SpanLeft[I], Ink, Low, High);
    FillEight(Row, SpanRight[I] - 8, Ink, Low, High);
}

} // namespace

// Which pieces are short is found for eight figures at a time; each piece is one store. The
// fields are read once: a store of pixels could be to any of them, for all the compiler knows.
[[gnu::target("avx2")]] int ShortPiecesAvx2(const TNestedPieces &P, int From) noexcept
{
    std::uint32_t *const Row = P.Row;
    const std::int32_t *const SpanLeft = P.SpanLeft, *const SpanRight = P.SpanRight;
    const std::uint32_t *const Pixel = P.Pixel;
    const int Inner = P.Inner;
    const std::int32_t Low = P.Low, High = P.High;
    const __m256i Eight = _mm256_set1_epi32(8), Seven = _mm256_set1_epi32(7);
    int I = From;
    for (; I + 8 <= Inner; I += 8) {
        const __m256i L = Load(SpanLeft + I), Rt = Load(SpanRight + I);
        // Taken unsigned, a piece of an inner figure that sticks out is a long one.
        const __m256i Left = _mm256_sub_epi32(Load(SpanLeft + I + 1), L);
        const __m256i Right = _mm256_sub_epi32(Rt, Load(SpanRight + I + 1));
        const __m256i Short = _mm256_and_si256(
            _mm256_and_si256(_mm256_cmpeq_epi32(_mm256_min_epu32(Left, Eight), Left),
                             _mm256_cmpeq_epi32(_mm256_min_epu32(Right, Eight), Right)),
            _mm256_cmpgt_epi32(_mm256_sub_epi32(Rt, L), Seven));
        const auto Mask = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(Short)));
        const int Done = Mask == 0xFF ? 8 : std::countr_one(Mask);
        for (int K = 0; K < Done; ++K)
            ShortPiecesOf(Row, SpanLeft, SpanRight, Pixel, I + K, Low, High);
        if (Done != 8)
            return I + Done;
    }
    for (; I < Inner; ++I) {
        const std::int32_t L = SpanLeft[I], Rt = SpanRight[I];
        const auto Left = static_cast<std::uint32_t>(SpanLeft[I + 1] - L);
        const auto Right = static_cast<std::uint32_t>(Rt - SpanRight[I + 1]);
        if ((Left > 8) | (Right > 8) | (Rt - L < 8))
            break;
        ShortPiecesOf(Row, SpanLeft, SpanRight, Pixel, I, Low, High);
    }
    return I;
}

bool NestedSpansAvx2(const TNestedRow &R, int From) noexcept
{
    bool Changed = false;
    const int J =
        R.Cut ? NestedByFour<true>(R, From, Changed) : NestedByFour<false>(R, From, Changed);
    return NestedSpansSse2(R, J) || Changed;
}

[[gnu::target("avx")]] void ZeroUpperHalves() noexcept
{
    _mm256_zeroupper();
}

} // namespace Orvel::Internal

#endif
