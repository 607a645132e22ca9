// Round figures' arithmetic one figure at a time: the reference the vector kernels agree with,
// for the kernels and for every caller of TRoundShape::CornerStart, and what they leave over when
// the figures do not fill their lanes; and the plain copy of a long run of pixels.

#include "Raster.h"
#include "RoundKernels.h"

#include <algorithm>
#include <cstring>

namespace Orvel::Internal {

double TRoundShape::CornerStart(double Left, double Rx, double Ry, double Edge) noexcept
{
    return CornerStartLanes(Left, Rx, Ry, Edge);
}

// The kernels here take the inline arithmetic, not the exported function, which a build with
// the internals exported could not inline.
void CornerStartsScalar(const TCornerColumns &C, int From) noexcept
{
    for (int J = From; J < C.Count; ++J)
        C.Start[J] = TRoundShape::CornerStartLanes(C.Left[J], C.Rx[J], C.Ry[J], C.Edge[J]);
}

bool NestedSpansScalar(const TNestedRow &R, int From) noexcept
{
    const double Row = R.Row;
    std::int32_t Changed = 0;
    for (int J = From; J < R.Count; ++J) {
        const double Edge = std::min(std::min(Row - R.Top[J], R.LastRow[J] - Row) + 0.5, R.Ry[J]);
        const std::int64_t Left =
            TRoundShape::Ceil(TRoundShape::CornerStartLanes(R.Left[J], R.Rx[J], R.Ry[J], Edge));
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

void CopyLongRunPlain(std::uint32_t *Dest, const std::uint32_t *Source,
                      std::ptrdiff_t Count) noexcept
{
    std::memcpy(Dest, Source, static_cast<std::size_t>(Count) * sizeof *Dest);
}

} // namespace Orvel::Internal
