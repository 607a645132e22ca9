// The pixels of nested round figures on one row for processors with AVX2: the figures whose
// pieces are short found eight at a time, and each piece of up to eight pixels one 32-byte
// store. The functions carry their instruction set as an attribute, as in RoundKernelsAvx2.cpp.

#include "RoundKernels.h"

#if defined(ORVEL_RASTER_AVX2)

#include "SpanFill.h"

#include <QtGlobal>
#include <bit>
#include <immintrin.h>

namespace Orvel::Internal {

namespace {

[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Load(const std::int32_t *From) noexcept
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(From));
}

// Which of the eight spans from From on are not empty, a bit each.
[[gnu::target("avx2"), gnu::always_inline]] inline unsigned
ShownOfEight(const std::int32_t *SpanLeft, const std::int32_t *SpanRight, int From) noexcept
{
    const __m256i Shown = _mm256_cmpgt_epi32(Load(SpanRight + From), Load(SpanLeft + From));
    return static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(Shown)));
}

// The pixels of one row, and the bounds every store lies in.
struct TRowOut {
    std::uint32_t *Row;
    std::int32_t Low, High;

    // Eight pixels from column Left on, which must all lie in the columns Low to High.
    [[gnu::target("avx2"), gnu::always_inline]] void Eight(std::int32_t Left,
                                                           __m256i Pixels) const noexcept
    {
        Q_ASSERT(Left >= Low && std::int64_t{Left} + 8 <= High);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(Row + Left), Pixels);
    }
};

// Both pieces of figure I of a span L to Rt eight or wider, each at most eight pixels: eight
// from the outer end of each.
[[gnu::target("avx2"), gnu::always_inline]] inline void
ShortPieces(const TRowOut &Out, std::int32_t L, std::int32_t Rt, std::uint32_t Pixel) noexcept
{
    const __m256i Ink = _mm256_set1_epi32(static_cast<int>(Pixel));
    Out.Eight(L, Ink);
    Out.Eight(Rt - 8, Ink);
}

// Both pieces of a figure of span L to Rt around the span InnerL to InnerR, of any length; a
// piece of eight pixels or more is written exactly, in stores of eight that end at its inner
// end. False when the inner span sticks out.
[[gnu::target("avx2"), gnu::always_inline]] inline bool
AnyPieces(const TRowOut &Out, std::int32_t L, std::int32_t Rt, std::int32_t InnerL,
          std::int32_t InnerR, std::uint32_t Pixel) noexcept
{
    if (InnerL < L || InnerR > Rt)
        return false;
    if (Rt - L < 8) {
        FillPixels(Out.Row + L, InnerL - L, Pixel);
        FillPixels(Out.Row + InnerR, Rt - InnerR, Pixel);
        return true;
    }
    const __m256i Ink = _mm256_set1_epi32(static_cast<int>(Pixel));
    if (InnerL - L <= 8) {
        if (InnerL > L)
            Out.Eight(L, Ink);
    } else {
        for (std::int32_t X = L; X < InnerL - 8; X += 8)
            Out.Eight(X, Ink);
        Out.Eight(InnerL - 8, Ink);
    }
    if (Rt - InnerR <= 8) {
        if (Rt > InnerR)
            Out.Eight(Rt - 8, Ink);
    } else {
        for (std::int32_t X = Rt - 8; X > InnerR; X -= 8)
            Out.Eight(X, Ink);
        Out.Eight(InnerR, Ink);
    }
    return true;
}

} // namespace

// As NestedPiecesPlain, with the same pixels in the end. The fields are read once: a store of
// pixels could be to any of them, for all the compiler knows.
[[gnu::target("avx2")]] int NestedPiecesAvx2(const TNestedPieces &P) noexcept
{
    const TRowOut Out{P.Row, P.Low, P.High};
    const std::int32_t *const SpanLeft = P.SpanLeft, *const SpanRight = P.SpanRight;
    const std::uint32_t *const Pixel = P.Pixel;
    const int Count = P.Count;
    // Figures inside an empty span are empty too, when they are nested.
    int Shown = 0;
    for (;;) {
        if (Shown + 8 > Count) {
            while (Shown < Count && SpanLeft[Shown] < SpanRight[Shown])
                ++Shown;
            break;
        }
        const unsigned Mask = ShownOfEight(SpanLeft, SpanRight, Shown);
        if (Mask != 0xFF) {
            Shown += std::countr_one(Mask);
            break;
        }
        Shown += 8;
    }
    int Rest = Shown;
    for (; Rest + 8 <= Count; Rest += 8)
        if (ShownOfEight(SpanLeft, SpanRight, Rest) != 0)
            return -1;
    for (; Rest < Count; ++Rest)
        if (SpanLeft[Rest] < SpanRight[Rest])
            return -1;
    if (Shown == 0)
        return 0;

    const int Inner = Shown - 1;
    const __m256i Eight = _mm256_set1_epi32(8), Seven = _mm256_set1_epi32(7);
    int I = 0;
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
        if (Mask == 0xFF) {
            for (int K = I; K < I + 8; ++K)
                ShortPieces(Out, SpanLeft[K], SpanRight[K], Pixel[K]);
            continue;
        }
        for (int K = I; K < I + 8; ++K) {
            if ((Mask >> (K - I) & 1) != 0)
                ShortPieces(Out, SpanLeft[K], SpanRight[K], Pixel[K]);
            else if (!AnyPieces(Out, SpanLeft[K], SpanRight[K], SpanLeft[K + 1], SpanRight[K + 1],
                                Pixel[K]))
                return -1;
        }
    }
    for (; I < Inner; ++I)
        if (!AnyPieces(Out, SpanLeft[I], SpanRight[I], SpanLeft[I + 1], SpanRight[I + 1], Pixel[I]))
            return -1;
    FillPixels(Out.Row + SpanLeft[Inner], SpanRight[Inner] - SpanLeft[Inner], Pixel[Inner]);
    return Shown;
}

} // namespace Orvel::Internal

#endif
