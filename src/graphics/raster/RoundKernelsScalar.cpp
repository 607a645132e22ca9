// Round figures' arithmetic one figure at a time: the reference the vector kernels agree with,
// and what they leave over when the figures do not fill their lanes; and the short pieces of
// nested figures written in the 16-byte stores that every x86-64 processor has.

#include "Raster.h"
#include "RoundKernels.h"

#include <QtGlobal>
#include <algorithm>
#include <cstring>

namespace Orvel::Internal {

void CornerStartsScalar(const TCornerColumns &C, int From) noexcept
{
    for (int J = From; J < C.Count; ++J)
        C.Start[J] = TRoundShape::CornerStart(C.Left[J], C.Rx[J], C.Ry[J], C.Edge[J]);
}

bool NestedSpansScalar(const TNestedRow &R, int From) noexcept
{
    const double Row = R.Row;
    std::int32_t Changed = 0;
    for (int J = From; J < R.Count; ++J) {
        const double Edge = std::min(std::min(Row - R.Top[J], R.LastRow[J] - Row) + 0.5, R.Ry[J]);
        const std::int64_t Left =
            TRoundShape::Ceil(TRoundShape::CornerStart(R.Left[J], R.Rx[J], R.Ry[J], Edge));
        std::int32_t L = Clamp32(Left, R.ClipLeft, R.ClipRight);
        std::int32_t Rt = Clamp32(R.Sides[J] - Left, R.ClipLeft, R.ClipRight);
        if (L >= Rt)
            L = Rt = 0;
        Changed |= (L ^ R.SpanLeft[J]) | (Rt ^ R.SpanRight[J]);
        R.SpanLeft[J] = L;
        R.SpanRight[J] = Rt;
    }
    return Changed != 0;
}

namespace {

// Eight pixels of Row from column Left on, which must all lie in the columns Low to High.
[[gnu::always_inline]] inline void FillEight(std::uint32_t *Row, std::int32_t Left,
                                             std::uint32_t Pixel, [[maybe_unused]] std::int32_t Low,
                                             [[maybe_unused]] std::int32_t High) noexcept
{
    Q_ASSERT(Left >= Low && std::int64_t{Left} + 8 <= High);
    const std::uint32_t Quad[4] = {Pixel, Pixel, Pixel, Pixel};
    std::memcpy(Row + Left, Quad, sizeof Quad);
    std::memcpy(Row + Left + 4, Quad, sizeof Quad);
}

} // namespace

// The fields are read once: a store of pixels could be to any of them, for all the compiler knows.
int ShortPiecesPlain(const TNestedPieces &P, int From) noexcept
{
    std::uint32_t *const Row = P.Row;
    const std::int32_t *const SpanLeft = P.SpanLeft, *const SpanRight = P.SpanRight;
    const std::int32_t Low = P.Low, High = P.High;
    int I = From;
    for (const int Inner = P.Inner; I < Inner; ++I) {
        const std::int32_t L = SpanLeft[I], Rt = SpanRight[I];
        // Taken unsigned, a piece of an inner figure that sticks out is a long one.
        const auto Left = static_cast<std::uint32_t>(SpanLeft[I + 1] - L);
        const auto Right = static_cast<std::uint32_t>(Rt - SpanRight[I + 1]);
        if ((Left > 8) | (Right > 8) | (Rt - L < 8))
            break;
        const std::uint32_t Ink = P.Pixel[I];
        FillEight(Row, L, Ink, Low, High);
        FillEight(Row, Rt - 8, Ink, Low, High);
    }
    return I;
}

} // namespace Orvel::Internal
