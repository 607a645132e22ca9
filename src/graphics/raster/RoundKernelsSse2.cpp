// Round figures' arithmetic two figures at a time, in the packed doubles that every x86-64
// processor has.

#include "RoundKernels.h"

#if defined(__SSE2__)

#include "Raster.h"
#include "Sse2Lanes.h"

namespace Orvel::Internal {

namespace {

template <bool Cut> bool NestedPairs(const TNestedRow &R, int From) noexcept
{
    const TDoublePair Rows(R.Row), Half(0.5);
    const __m128i Low = _mm_set1_epi32(R.ClipLeft), High = _mm_set1_epi32(R.ClipRight);
    __m128i Differ = _mm_setzero_si128();
    int J = From;
    for (; J + 2 <= R.Count; J += 2) {
        const TDoublePair Ry = _mm_loadu_pd(R.Ry + J);
        const TDoublePair Edge = min(min(Rows - TDoublePair(_mm_loadu_pd(R.Top + J)),
                                         TDoublePair(_mm_loadu_pd(R.LastRow + J)) - Rows) +
                                         Half,
                                     Ry);
        const __m128d Left0 = _mm_loadu_pd(R.Left + J);
        // Past the corners, as in the four-lane kernel: D is 0, and this is the bits of it.
        const __m128d Start = _mm_movemask_pd(_mm_cmplt_pd(Edge.V, Ry.V)) == 0
                                  ? _mm_sub_pd(Left0, Half.V)
                                  : TRoundShape::CornerStartLanes<TDoublePair>(
                                        Left0, _mm_loadu_pd(R.Rx + J), Ry, Edge)
                                        .V;
        // Rounded up as TRoundShape::Ceil does: truncated, and one more where that lies below.
        const __m128i Truncated = _mm_cvttpd_epi32(Start);
        const __m128i Below =
            _mm_shuffle_epi32(_mm_castpd_si128(_mm_cmplt_pd(_mm_cvtepi32_pd(Truncated), Start)),
                              _MM_SHUFFLE(3, 3, 2, 0));
        const __m128i Left = _mm_sub_epi32(Truncated, Below);
        const __m128i Right =
            _mm_sub_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(R.Sides + J)), Left);
        StoreSpans<Cut, 2>(Left, Right, Low, High, R.SpanLeft + J, R.SpanRight + J, Differ);
    }
    // Only the low two lanes hold spans.
    const bool Changed =
        (_mm_movemask_epi8(_mm_cmpeq_epi32(Differ, _mm_setzero_si128())) & 0xFF) != 0xFF;
    return NestedSpansScalar(R, J) || Changed;
}

} // namespace

void CornerStartsSse2(const TCornerColumns &C, int From) noexcept
{
    int J = From;
    for (; J + 2 <= C.Count; J += 2) {
        const TDoublePair Start = TRoundShape::CornerStartLanes<TDoublePair>(
            _mm_loadu_pd(C.Left + J), _mm_loadu_pd(C.Rx + J), _mm_loadu_pd(C.Ry + J),
            _mm_loadu_pd(C.Edge + J));
        _mm_storeu_pd(C.Start + J, Start.V);
    }
    CornerStartsScalar(C, J);
}

bool NestedSpansSse2(const TNestedRow &R, int From) noexcept
{
    return R.Cut ? NestedPairs<true>(R, From) : NestedPairs<false>(R, From);
}

} // namespace Orvel::Internal

#endif
