// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// The AVX2 set: round figures' arithmetic four figures at a time, the pixels of nested figures
// in 32-byte stores, eight figures' pieces looked at at once, the polygons' loops in the
// three-operand instructions, which take the edge steps and the short runs of the bands in
// fewer instructions, and long copies of pixels. The build compiles this file alone for AVX2;
// RasterKernels.cpp takes its entries only where the processor has it.

#include "PolygonPutDown.h"
#include "RasterKernels.h"
#include "RoundLanes.h"
#include "SpanFill.h"
#include "Sse2Lanes.h"

#include <QtGlobal>
#include <bit>
#include <cstring>
#include <immintrin.h>

namespace Orvel::Internal {

namespace {

// Four doubles worked on alike, for TRoundShape::CornerStartLanes.
struct TDoubleQuad {
    __m256d V;
    TDoubleQuad(__m256d Value) noexcept : V(Value) {}
    explicit TDoubleQuad(double All) noexcept : V(_mm256_set1_pd(All)) {}
    friend TDoubleQuad operator+(TDoubleQuad A, TDoubleQuad B) noexcept
    {
        return _mm256_add_pd(A.V, B.V);
    }
    friend TDoubleQuad operator-(TDoubleQuad A, TDoubleQuad B) noexcept
    {
        return _mm256_sub_pd(A.V, B.V);
    }
    friend TDoubleQuad operator*(TDoubleQuad A, TDoubleQuad B) noexcept
    {
        return _mm256_mul_pd(A.V, B.V);
    }
    friend TDoubleQuad operator/(TDoubleQuad A, TDoubleQuad B) noexcept
    {
        return _mm256_div_pd(A.V, B.V);
    }
    friend TDoubleQuad sqrt(TDoubleQuad A) noexcept { return _mm256_sqrt_pd(A.V); }
};

// Four figures' doubles in one register, their columns in one of half the width, whose greater
// and lesser have instructions of their own here.
struct TAvx2Lanes : TSse2Ints<4> {
    static constexpr int Width = 4;
    using TReal = TDoubleQuad;

    static TReal Load(const double *From) noexcept { return _mm256_loadu_pd(From); }
    static void Store(double *To, TReal Value) noexcept { _mm256_storeu_pd(To, Value.V); }
    static TReal MinReal(TReal A, TReal B) noexcept { return _mm256_min_pd(A.V, B.V); }
    static bool AnyBelow(TReal A, TReal B) noexcept
    {
        const __m256d Below = _mm256_cmp_pd(A.V, B.V, _CMP_LT_OQ);
        return !_mm256_testz_pd(Below, Below);
    }
    static TInt CeilInt(TReal A) noexcept { return _mm256_cvttpd_epi32(_mm256_ceil_pd(A.V)); }
    static TInt MaxInt(TInt A, TInt B) noexcept { return _mm_max_epi32(A, B); }
    static TInt MinInt(TInt A, TInt B) noexcept { return _mm_min_epi32(A, B); }
    static bool Any(TInt A) noexcept { return !_mm_testz_si128(A, A); }
};

struct TAvx2Set {
    [[gnu::always_inline]] static void FillSixteen(QRgb *Dest, QRgb Pixel) noexcept
    {
        // A vector type, not the intrinsics: with these GCC copied the broadcast pixel into
        // another register at every call in the sweep's loop.
        typedef std::uint32_t TEight __attribute__((vector_size(32)));
        const TEight Pixels = TEight{} + Pixel;
        std::memcpy(Dest, &Pixels, sizeof Pixels);
        std::memcpy(Dest + 8, &Pixels, sizeof Pixels);
    }
};

bool NestedSpans(const TNestedRow &R, int From) noexcept
{
    return NestedSpansWith<TAvx2Lanes, TSse2Lanes, TScalarLanes>(R, From);
}

[[gnu::always_inline]] inline __m256i Load(const std::int32_t *From) noexcept
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(From));
}

// Which of the eight spans from From on are not empty, a bit each.
[[gnu::always_inline]] inline unsigned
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
    [[gnu::always_inline]] void Eight(std::int32_t Left, __m256i Pixels) const noexcept
    {
        Q_ASSERT(Left >= Low && std::int64_t{Left} + 8 <= High);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(Row + Left), Pixels);
    }
};

// Both pieces of figure I of a span L to Rt eight or wider, each at most eight pixels: eight
// from the outer end of each.
[[gnu::always_inline]] inline void ShortPieces(const TRowOut &Out, std::int32_t L, std::int32_t Rt,
                                               std::uint32_t Pixel) noexcept
{
    const __m256i Ink = _mm256_set1_epi32(static_cast<int>(Pixel));
    Out.Eight(L, Ink);
    Out.Eight(Rt - 8, Ink);
}

// Both pieces of a figure of span L to Rt around the span InnerL to InnerR, of any length; a
// piece of eight pixels or more is written exactly, in stores of eight that end at its inner
// end. False when the inner span sticks out.
[[gnu::always_inline]] inline bool AnyPieces(const TRowOut &Out, std::int32_t L, std::int32_t Rt,
                                             std::int32_t InnerL, std::int32_t InnerR,
                                             std::uint32_t Pixel) noexcept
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

// As the scalar set's, with the same pixels in the end. The fields are read once: a store of
// pixels could be to any of them, for all the compiler knows.
int NestedPieces(const TNestedPieces &P) noexcept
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

// The first and last eight pixels in stores of their own, which may overlap the others, and
// the rest from the first 32-byte boundary of Dest on, so that no other store splits a cache
// line.
void CopyLongRun(std::uint32_t *Dest, const std::uint32_t *Source, std::ptrdiff_t Count) noexcept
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

} // namespace

void FillAvx2Kernels(TRasterKernels &K) noexcept
{
    // Corner starts are few on a row, and the row path keeps the two-lane loop for them.
    K.NestedSpans = NestedSpans;
    K.NestedPieces = NestedPieces;
    K.PutDownPolygons = TPolygonPutDown<TAvx2Set>::Blocks;
    K.SweepPolygons = TPolygonPutDown<TAvx2Set>::Sweep;
    K.CopyLongRun = CopyLongRun;
}

// Taken by every set on a processor with AVX, which this needs and no more.
void ClearUpperHalvesAvx() noexcept
{
    _mm256_zeroupper();
}

} // namespace Orvel::Internal
